// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>

class QTextDocument;

namespace SetupCtrls {

// Reads the RTF that this program's rich-text controls show into a QTextDocument, which Qt cannot
// do itself. It understands groups, the font and colour tables, \b \i \ul \cf \highlight \f \fs
// \plain \par \pard \line \tab, a few special characters (\emdash, quotes, bullets), \'hh bytes in
// code page 1252, \uN with \ucN fallbacks, \bin data and ignorable \* destinations; other control
// words are skipped. Malformed input never fails: the document gets whatever text could be read.
class PLATFORM_EXPORT RtfReader
{
public:
    // Groups nested deeper than this keep the formatting of the deepest one read.
    static constexpr int MaxDepth = 128;
    // The largest font size, in points; larger \fs values are read as this. Larger than any
    // heading a window of text needs.
    static constexpr int MaxFontSize = 72;
    // How many characters and paragraph breaks are read; the rest of a longer text is dropped.
    // More than any help text needs, and few enough that the lines of the largest font stay
    // well within the pixel range of Qt's text layout, which a taller document overflows.
    static constexpr int MaxLength = 100000;

    // Replaces the document's content. Read into a document that nothing shows yet and hand it
    // to its view whole (QTextEdit::setDocument): a document on view is laid out again at every
    // insertion.
    static void read(const QByteArray &rtf, QTextDocument *document);
};

} // namespace SetupCtrls

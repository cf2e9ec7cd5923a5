// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>

class QTextDocument;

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

    // Replaces the document's content.
    static void read(const QByteArray &rtf, QTextDocument *document);
};

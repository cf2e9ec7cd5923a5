// SPDX-License-Identifier: MIT
#pragma once

#include "FormTree.h"
#include "PlatformExport.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace SetupCtrls {

// Values written as a text form description spells them, so that the text parser reads them back
// as they were. A value that spans lines is a list of lines: the first follows "Name = ", the
// others continue it (FormTextEditor indents them).
namespace FormValueText {

// Quoted, a quote doubled; line breaks and other control characters as character codes (#13#10),
// every other character as it is, in UTF-8.
PLATFORM_EXPORT QByteArray string(const QString &text);
PLATFORM_EXPORT QByteArray boolean(bool value);
PLATFORM_EXPORT QByteArray integer(qint64 value);
// "$" and eight upper-case digits, as colours are written: $00FF8000.
PLATFORM_EXPORT QByteArray hexInteger(quint32 value);
// [akLeft, akTop]; [] when empty.
PLATFORM_EXPORT QByteArray set(const QList<QByteArray> &words);
// A string list one item a line: "(", then the items, the last closed with ")"; "()" when empty.
PLATFORM_EXPORT QByteArrayList stringList(const QStringList &items);
// "{", then upper-case hex, 64 digits a line, the last line closed with " }"; "{}" when empty.
PLATFORM_EXPORT QByteArrayList binary(const QByteArray &data);
// Any parsed value written back in the form above.
PLATFORM_EXPORT QByteArrayList of(const FormTree::Value &value);

} // namespace FormValueText

} // namespace SetupCtrls

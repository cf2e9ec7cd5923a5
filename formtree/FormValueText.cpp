// SPDX-License-Identifier: MIT
#include "FormValueText.h"

#include <QLocale>

namespace SetupCtrls {

namespace FormValueText {

// Walks the UTF-8 bytes, opening and closing quotes as it switches between plain text and codes:
// It's followed by a line feed becomes 'It''s'#10. Bytes of multi-byte characters are all 0x80 or
// above, so none is mistaken for a quote or a control character.
QByteArray string(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    bool quoted = false;
    for (const char c : bytes) {
        // The cast matters where char is signed: without it every byte from 0x80 up would be
        // negative and be written as a code.
        if (uchar(c) < 0x20 || c == 0x7F) {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + QByteArray::number(uchar(c));
            continue;
        }
        if (!quoted)
            out += '\'';
        quoted = true;
        out += c;
        if (c == '\'')
            out += '\'';
    }
    if (quoted)
        out += '\'';
    // Without the pair of quotes an empty string would leave no value after the "=".
    return out.isEmpty() ? QByteArrayLiteral("''") : out;
}

QByteArray boolean(bool value)
{
    return value ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
}

QByteArray integer(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray hexInteger(quint32 value)
{
    return '$' + QByteArray::number(value, 16).toUpper().rightJustified(8, '0');
}

QByteArray set(const QList<QByteArray> &words)
{
    return '[' + words.join(", ") + ']';
}

QByteArrayList stringList(const QStringList &items)
{
    if (items.isEmpty())
        return {QByteArrayLiteral("()")};
    QByteArrayList lines{QByteArrayLiteral("(")};
    for (const QString &item : items)
        lines.append(string(item));
    lines.last() += ')';
    return lines;
}

QByteArrayList binary(const QByteArray &data)
{
    if (data.isEmpty())
        return {QByteArrayLiteral("{}")};
    const QByteArray hex = data.toHex().toUpper();
    QByteArrayList lines{QByteArrayLiteral("{")};
    // 64 digits are 32 bytes, so no byte is split between lines: 33 bytes give "{", a full line,
    // and a last line of two digits and " }".
    for (qsizetype at = 0; at < hex.size(); at += 64)
        lines.append(hex.mid(at, 64));
    lines.last() += " }";
    return lines;
}

QByteArrayList of(const FormTree::Value &value)
{
    using FormTree::Value;
    switch (value.kind) {
    case Value::Ident:
        return {value.ident};
    case Value::Integer:
        // $FF is written back as $000000FF. A hex value that is negative or wider than 32 bits
        // does not fit eight digits and goes out in decimal, the same number without its hex
        // spelling.
        if (value.hex && value.integer >= 0 && value.integer <= 0xFFFFFFFF)
            return {hexInteger(quint32(value.integer))};
        return {integer(value.integer)};
    case Value::Float: {
        // The shortest digits that read back as the same double: 0.1 stays 0.1, while 2.0 comes
        // out as "2" and gets its ".0" below.
        QByteArray number = QByteArray::number(value.real, 'g', QLocale::FloatingPointShortest);
        // Without a point or an exponent it would read back as an integer.
        if (!number.contains('.') && !number.contains('e'))
            number += ".0";
        return {number};
    }
    case Value::String:
        return {string(value.string)};
    case Value::Set:
        return {set(value.set)};
    case Value::List:
        return stringList(value.list);
    case Value::Binary:
        return binary(value.binary);
    }
    return {};
}

} // namespace FormValueText

} // namespace SetupCtrls

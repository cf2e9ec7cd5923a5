// SPDX-License-Identifier: MIT
#include "FormEmbed.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace FormEmbed {

namespace {

// Nesting that spans lines; while any of it is open, a line is part of a value, so an "end" or
// "object" in it (a collection item, a string list) says nothing about the object tree.
struct ValueState
{
    bool inBinary = false;
    int parens = 0;
    int angles = 0;

    bool open() const { return inBinary || parens > 0 || angles > 0; }
};

// Looks at one line from `from` on and updates the state. The order of the tests matters: inside
// braces only } counts, and inside quotes only a quote, so the > in 'a > b' doesn't lower angles.
void scanValue(const QByteArray &line, qsizetype from, ValueState &state)
{
    // Strings never span lines; a doubled quote closes and reopens, which comes to the same.
    bool inString = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        const char c = line.at(i);
        if (state.inBinary) {
            if (c == '}')
                state.inBinary = false;
        } else if (inString) {
            if (c == '\'')
                inString = false;
        } else if (c == '\'') {
            inString = true;
        } else if (c == '{') {
            state.inBinary = true;
        } else if (c == '(') {
            ++state.parens;
        } else if (c == ')') {
            --state.parens;
        } else if (c == '<') {
            ++state.angles;
        } else if (c == '>') {
            --state.angles;
        }
    }
}

QByteArray leadingSpace(const QByteArray &line)
{
    qsizetype n = 0;
    while (n < line.size() && (line.at(n) == ' ' || line.at(n) == '\t'))
        ++n;
    return line.left(n);
}

// Stops at a blank, a colon or an equals sign, so "Picture.Data = {" gives "picture.data", and a
// line that starts with one of them gives an empty word.
QByteArray firstWord(const QByteArray &trimmed)
{
    qsizetype n = 0;
    while (n < trimmed.size() && trimmed.at(n) != ' ' && trimmed.at(n) != '\t' &&
           trimmed.at(n) != ':' && trimmed.at(n) != '=')
        ++n;
    return trimmed.left(n).toLower();
}

// The name of "object Name: TClass", or nullopt when the line is no object header.
std::optional<QByteArray> objectHeaderName(const QByteArray &trimmed)
{
    const QByteArray word = firstWord(trimmed);
    if (word != "object" && word != "inherited" && word != "inline")
        return std::nullopt;
    const QByteArray rest = trimmed.mid(word.size()).trimmed();
    // "Object = ..." is a property that happens to share the keyword's name.
    if (rest.isEmpty() || rest.startsWith('=') || rest.startsWith(':'))
        return std::nullopt;
    const qsizetype colon = rest.indexOf(':');
    return colon < 0 ? QByteArray() : rest.left(colon).trimmed();
}

struct OpenObject
{
    QByteArray indent;
    bool isTarget = false;
};

// The picture's graphic class, which the data names before its bytes.
const QByteArray JpegClass = QByteArrayLiteral("TJPEGImage");

} // namespace

// jpegOf() reads this layout back, so the two must change together. Even an empty JPEG gives 15
// bytes: 1 for the length, 10 for the name and 4 for the count.
QByteArray pictureData(const QByteArray &jpeg)
{
    QByteArray data;
    data.append(char(JpegClass.size()));
    data.append(JpegClass);
    const quint32 count = quint32(jpeg.size());
    for (int shift = 0; shift < 32; shift += 8)
        data.append(char((count >> shift) & 0xFF));
    data.append(jpeg);
    return data;
}

QByteArray propertyText(const QByteArray &data, const QByteArray &indent, const QByteArray &eol,
                        const QByteArray &propertyName)
{
    const QByteArray hex = data.toHex().toUpper();
    QByteArray text = indent + propertyName + " = {";
    for (qsizetype at = 0; at < hex.size(); at += 64)
        text += eol + indent + "  " + hex.mid(at, 64);
    text += " }";
    return text;
}

namespace {

// Where the property's block lies in the named object of a form split into lines.
struct Location
{
    QByteArray targetIndent;
    // Indent of the first property seen directly in the target, which a new property copies;
    // nullopt when there is none.
    std::optional<QByteArray> propertyIndent;
    // This and the three below are line indexes from 0, with -1 for not found. The lines at
    // blockStart and blockEnd both belong to the block.
    qsizetype firstChild = -1;
    qsizetype targetEnd = -1;
    qsizetype blockStart = -1;
    qsizetype blockEnd = -1;
};

// Callers wrap the text in QT_TRANSLATE_NOOP so that lupdate finds it; the translation happens
// here. An empty name is skipped, so in "unmatched end on line %1" the line number takes %1. It
// never returns, so the code after a call may count on the check.
[[noreturn]] void refuse(const char *text, const QByteArray &name = {}, qsizetype line = 0)
{
    QString message = QCoreApplication::translate("FormEmbed", text);
    if (!name.isEmpty())
        message = message.arg(QString::fromUtf8(name));
    if (line > 0)
        message = message.arg(line);
    throw std::runtime_error(message.toStdString());
}

// Walks the lines once and returns only when the object was found once and closed; otherwise it
// ends in refuse(). A missing property is no error here: blockStart stays -1 and the caller
// decides.
Location locate(const QList<QByteArray> &lines, const QByteArray &objectName,
                const QByteArray &propertyName)
{
    QList<OpenObject> stack;
    ValueState state;
    bool found = false;
    bool closed = false;
    Location at;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const bool inTarget = !stack.isEmpty() && stack.last().isTarget;
        if (state.open()) {
            scanValue(line, 0, state);
            // The line with the } ends the block and belongs to it: a block opened at index 5 and
            // closed at 7 is three lines.
            if (at.blockStart >= 0 && at.blockEnd < 0 && !state.inBinary)
                at.blockEnd = i;
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (const auto name = objectHeaderName(trimmed)) {
            const bool isTarget = name->compare(objectName, Qt::CaseInsensitive) == 0;
            if (isTarget && found)
                refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 appears more than once"),
                       objectName);
            if (isTarget) {
                found = true;
                at.targetIndent = leadingSpace(line);
            }
            // inTarget was read before this header is pushed, so the target's own header isn't
            // taken for its child, nor is the header of a grandchild.
            if (inTarget && at.firstChild < 0)
                at.firstChild = i;
            stack.append({leadingSpace(line), isTarget});
            continue;
        }
        if (trimmed.compare("end", Qt::CaseInsensitive) == 0) {
            if (stack.isEmpty())
                refuse(QT_TRANSLATE_NOOP("FormEmbed", "unmatched end on line %1"), {}, i + 1);
            if (stack.takeLast().isTarget) {
                closed = true;
                at.targetEnd = i;
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (inTarget) {
            if (!at.propertyIndent)
                at.propertyIndent = leadingSpace(line);
            if (line.left(equals).trimmed().compare(propertyName, Qt::CaseInsensitive) == 0) {
                at.blockStart = i;
                at.blockEnd = -1;
            }
        }
        // Starts behind the first = and runs for properties of other objects too, since their
        // values may also hold end lines.
        scanValue(line, equals + 1, state);
        if (at.blockStart == i && !state.inBinary)
            at.blockEnd = i;
    }

    if (!found)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "no object named %1"), objectName);
    if (!closed)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 has no end"), objectName);
    if (at.blockStart >= 0 && at.blockEnd < 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "unterminated %1 block"), propertyName);
    return at;
}

QList<QByteArray> splitLines(const QByteArray &form)
{
    // A form that ends in a line break gives an empty last element, which join() turns back into
    // that line break.
    QList<QByteArray> lines = form.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName)
{
    // One CRLF anywhere makes the whole result CRLF, as splitLines() cuts the \r off the lines and
    // join() puts eol between them.
    const bool crlf = form.contains("\r\n");
    const QByteArray eol = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QList<QByteArray> lines = splitLines(form);
    const Location at = locate(lines, objectName, propertyName);

    const QByteArray data = pictureData(jpeg);
    if (at.blockStart >= 0) {
        const QByteArray text =
            propertyText(data, leadingSpace(lines.at(at.blockStart)), eol, propertyName);
        // The indent is taken from the old block before it is removed. The new text goes in as one
        // element although it holds several lines, which does no harm as only join() follows.
        lines.remove(at.blockStart, at.blockEnd - at.blockStart + 1);
        lines.insert(at.blockStart, text);
    } else {
        const QByteArray indent = at.propertyIndent.value_or(at.targetIndent + "  ");
        // Properties stand before child objects in a form, so a new one goes in front of the first
        // child, or of the end line when there is none.
        lines.insert(at.firstChild >= 0 ? at.firstChild : at.targetEnd,
                     propertyText(data, indent, eol, propertyName));
    }
    return lines.join(eol);
}

QByteArray extract(const QByteArray &form, const QByteArray &objectName,
                   const QByteArray &propertyName)
{
    const QList<QByteArray> lines = splitLines(form);
    const Location at = locate(lines, objectName, propertyName);
    if (at.blockStart < 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 has no picture data"), objectName);
    QByteArray block = lines.mid(at.blockStart, at.blockEnd - at.blockStart + 1).join(' ');
    const qsizetype open = block.indexOf('{');
    const qsizetype close = block.indexOf('}', open);
    if (open < 0 || close < 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "%1 holds no binary data"), propertyName);
    QByteArray hex = block.mid(open + 1, close - open - 1);
    hex.replace(' ', QByteArray()).replace('\t', QByteArray());
    const bool digits = std::all_of(hex.cbegin(), hex.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
    // Checked here because QByteArray::fromHex() silently skips characters that aren't hex digits.
    // An empty block passes and is then refused by jpegOf() as too short.
    if (!digits || hex.size() % 2 != 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "%1 holds no binary data"), propertyName);
    return jpegOf(QByteArray::fromHex(hex));
}

QByteArray jpegOf(const QByteArray &data)
{
    const qsizetype prefix = 1 + JpegClass.size();
    // The size is tested first, as at() may only read a byte that exists; 15 bytes are the least
    // that can hold the header.
    if (data.size() < prefix + 4 || quint8(data.at(0)) != JpegClass.size() ||
        data.mid(1, JpegClass.size()) != JpegClass)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "the picture data holds no JPEG image"));
    quint32 count = 0;
    // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The cast to quint8 keeps a byte of
    // 0x80 or more from being sign-extended over the higher bits.
    for (int i = 0; i < 4; ++i)
        count |= quint32(quint8(data.at(prefix + i))) << (8 * i);
    if (count != quint64(data.size() - prefix - 4))
        refuse(QT_TRANSLATE_NOOP("FormEmbed",
                                 "the picture data's byte count does not match its length"));
    return data.mid(prefix + 4);
}

// Tests only the first three bytes, the start-of-image marker and the FF of the next marker.
// jpegOf() does not call it, so a matching byte count there says nothing about the content.
bool isJpeg(const QByteArray &data)
{
    return data.startsWith("\xFF\xD8\xFF");
}

} // namespace FormEmbed

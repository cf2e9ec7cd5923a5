/*
 * Stores a JPEG in a text form description by rewriting the lines of one property of one named
 * object. embed() splits the form into lines and walks them once, with a stack of open objects and
 * a ValueState that tells lines of the tree from lines inside a value. The walk only records
 * positions and throws std::runtime_error on a form it can't follow, so lines are replaced only
 * after it has ended well. pictureData() builds the bytes, and propertyText() spells them as the
 * hex block that replaces the old one or goes in as a new property.
 */
#include "FormEmbed.h"

#include <QList>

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

// Carries the nesting on from the line before, so callers must pass the lines of a value in order
// and with the same state. After "Items = <" angles is 1 and stays so until a line such as "end>"
// brings it back to 0. Brackets inside quotes or braces are not counted: 'a(b' leaves parens
// alone.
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
    // The word comes back in lower case, so "Object" and "OBJECT" count too. For "object Name:
    // TClass" the rest is "Name: TClass", and the colon at 4 gives "Name".
    const QByteArray word = firstWord(trimmed);
    if (word != "object" && word != "inherited" && word != "inline")
        return std::nullopt;
    const QByteArray rest = trimmed.mid(word.size()).trimmed();
    // "Object = ..." is a property that happens to share the keyword's name.
    if (rest.isEmpty() || rest.startsWith('=') || rest.startsWith(':'))
        return std::nullopt;
    const qsizetype colon = rest.indexOf(':');
    // An object without a name yields an empty name, not nullopt: it must still go on the stack,
    // or its end would close its parent.
    return colon < 0 ? QByteArray() : rest.left(colon).trimmed();
}

struct OpenObject
{
    QByteArray indent;
    bool isTarget = false;
};

} // namespace

// The layout is one length byte, the class name, four bytes of count with the lowest first, then
// the JPEG. For 300 bytes that is 10, "TJPEGImage", 2C 01 00 00 and the data, 315 bytes in all.
QByteArray pictureData(const QByteArray &jpeg)
{
    static const QByteArray className = QByteArrayLiteral("TJPEGImage");
    QByteArray data;
    data.append(char(className.size()));
    data.append(className);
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
    // 64 digits are 32 bytes, so 315 bytes (630 digits) take nine full lines and one of 54 digits.
    for (qsizetype at = 0; at < hex.size(); at += 64)
        text += eol + indent + "  " + hex.mid(at, 64);
    text += " }";
    return text;
}

QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName)
{
    const bool crlf = form.contains("\r\n");
    const QByteArray eol = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QList<QByteArray> lines = form.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    QList<OpenObject> stack;
    ValueState state;
    bool found = false;
    bool closed = false;
    QByteArray targetIndent;
    std::optional<QByteArray> propertyIndent;
    qsizetype firstChild = -1;
    qsizetype targetEnd = -1;
    qsizetype blockStart = -1;
    qsizetype blockEnd = -1;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // Read before this line changes the stack, and true only if the innermost open object is
        // the target, so a property of the same name in a child object is left alone.
        const bool inTarget = !stack.isEmpty() && stack.last().isTarget;
        if (state.open()) {
            scanValue(line, 0, state);
            if (blockStart >= 0 && blockEnd < 0 && !state.inBinary)
                blockEnd = i;
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (const auto name = objectHeaderName(trimmed)) {
            const bool isTarget = name->compare(objectName, Qt::CaseInsensitive) == 0;
            if (isTarget && found)
                throw std::runtime_error("object " + objectName.toStdString() +
                                         " appears more than once");
            if (isTarget) {
                found = true;
                targetIndent = leadingSpace(line);
            }
            if (inTarget && firstChild < 0)
                firstChild = i;
            stack.append({leadingSpace(line), isTarget});
            continue;
        }
        if (trimmed.compare("end", Qt::CaseInsensitive) == 0) {
            if (stack.isEmpty())
                throw std::runtime_error("unmatched end on line " + std::to_string(i + 1));
            if (stack.takeLast().isTarget) {
                closed = true;
                targetEnd = i;
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (inTarget) {
            if (!propertyIndent)
                propertyIndent = leadingSpace(line);
            if (line.left(equals).trimmed().compare(propertyName, Qt::CaseInsensitive) == 0) {
                blockStart = i;
                blockEnd = -1;
            }
        }
        scanValue(line, equals + 1, state);
        if (blockStart == i && !state.inBinary)
            blockEnd = i;
    }

    if (!found)
        throw std::runtime_error("no object named " + objectName.toStdString());
    // A brace or bracket left open in the target also ends up here, since the walk then takes the
    // target's end line for part of the value.
    if (!closed)
        throw std::runtime_error("object " + objectName.toStdString() + " has no end");
    if (blockStart >= 0 && blockEnd < 0)
        throw std::runtime_error("unterminated " + propertyName.toStdString() + " block");

    const QByteArray data = pictureData(jpeg);
    if (blockStart >= 0) {
        const QByteArray text =
            propertyText(data, leadingSpace(lines.at(blockStart)), eol, propertyName);
        lines.remove(blockStart, blockEnd - blockStart + 1);
        lines.insert(blockStart, text);
    } else {
        const QByteArray indent = propertyIndent.value_or(targetIndent + "  ");
        lines.insert(firstChild >= 0 ? firstChild : targetEnd,
                     propertyText(data, indent, eol, propertyName));
    }
    return lines.join(eol);
}

} // namespace FormEmbed

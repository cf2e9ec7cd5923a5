// SPDX-License-Identifier: MIT
#include "FormEmbed.h"

#include "FormError.h"
#include "PictureData.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <optional>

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

struct Header
{
    QByteArray name;
    QByteArray className;
};

// The name and class of "object Name: TClass", or nullopt when the line is no object header.
std::optional<Header> objectHeader(const QByteArray &trimmed)
{
    const QByteArray word = firstWord(trimmed);
    if (word != "object" && word != "inherited" && word != "inline")
        return std::nullopt;
    const QByteArray rest = trimmed.mid(word.size()).trimmed();
    // "Object = ..." is a property that happens to share the keyword's name.
    if (rest.isEmpty() || rest.startsWith('=') || rest.startsWith(':'))
        return std::nullopt;
    const qsizetype colon = rest.indexOf(':');
    if (colon < 0)
        return Header{};
    return Header{rest.left(colon).trimmed(), rest.mid(colon + 1).trimmed()};
}

struct OpenObject
{
    QByteArray indent;
    bool isTarget = false;
};

} // namespace

QByteArray pictureData(const QByteArray &jpeg)
{
    return PictureData::ofJpeg(jpeg);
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
    Object object;
    QByteArray targetIndent;
    std::optional<QByteArray> propertyIndent;
    // The line of the end of the object's last child.
    qsizetype lastChildEnd = -1;
    qsizetype targetEnd = -1;
    qsizetype blockStart = -1;
    qsizetype blockEnd = -1;
};

// line is the index of a line of the form, or -1 for none.
[[noreturn]] void refuse(const char *text, const QByteArray &name = {}, qsizetype line = -1)
{
    QString message = QCoreApplication::translate("FormEmbed", text);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QString::fromUtf8(name));
    throw FormError(int(line + 1), message);
}

Location locate(const QList<QByteArray> &lines, const QByteArray &objectName,
                const QByteArray &propertyName)
{
    QList<OpenObject> stack;
    ValueState state;
    bool found = false;
    bool closed = false;
    qsizetype targetDepth = -1;
    Location at;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const bool inTarget = !stack.isEmpty() && stack.last().isTarget;
        if (state.open()) {
            scanValue(line, 0, state);
            if (at.blockStart >= 0 && at.blockEnd < 0 && !state.inBinary)
                at.blockEnd = i;
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (const auto header = objectHeader(trimmed)) {
            const bool isTarget = header->name.compare(objectName, Qt::CaseInsensitive) == 0;
            if (isTarget && found)
                refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 appears more than once"),
                       objectName, i);
            stack.append({leadingSpace(line), isTarget});
            if (isTarget) {
                found = true;
                at.object = {header->className, int(i + 1)};
                at.targetIndent = leadingSpace(line);
                targetDepth = stack.size();
            }
            continue;
        }
        if (trimmed.compare("end", Qt::CaseInsensitive) == 0) {
            if (stack.isEmpty())
                refuse(QT_TRANSLATE_NOOP("FormEmbed", "unmatched end"), {}, i);
            if (stack.takeLast().isTarget) {
                closed = true;
                at.targetEnd = i;
            } else if (stack.size() == targetDepth && !closed) {
                at.lastChildEnd = i;
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (inTarget) {
            if (!at.propertyIndent)
                at.propertyIndent = leadingSpace(line);
            if (!propertyName.isEmpty() &&
                line.left(equals).trimmed().compare(propertyName, Qt::CaseInsensitive) == 0) {
                at.blockStart = i;
                at.blockEnd = -1;
            }
        }
        scanValue(line, equals + 1, state);
        if (at.blockStart == i && !state.inBinary)
            at.blockEnd = i;
    }

    if (!found)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "no object named %1"), objectName);
    // A block left open takes the rest of the text, the object's end included.
    if (at.blockStart >= 0 && at.blockEnd < 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "unterminated %1 block"), propertyName,
               at.blockStart);
    if (!closed)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 has no end"), objectName,
               at.object.line - 1);
    return at;
}

QList<QByteArray> splitLines(const QByteArray &form)
{
    QList<QByteArray> lines = form.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

Object find(const QByteArray &form, const QByteArray &objectName)
{
    return locate(splitLines(form), objectName, {}).object;
}

QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName)
{
    const bool crlf = form.contains("\r\n");
    const QByteArray eol = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QList<QByteArray> lines = splitLines(form);
    const Location at = locate(lines, objectName, propertyName);

    const QByteArray data = pictureData(jpeg);
    if (at.blockStart > at.lastChildEnd) {
        const QByteArray text =
            propertyText(data, leadingSpace(lines.at(at.blockStart)), eol, propertyName);
        lines.remove(at.blockStart, at.blockEnd - at.blockStart + 1);
        lines.insert(at.blockStart, text);
        return lines.join(eol);
    }
    QByteArray indent = at.propertyIndent.value_or(at.targetIndent + "  ");
    qsizetype end = at.targetEnd;
    if (at.blockStart >= 0) {
        indent = leadingSpace(lines.at(at.blockStart));
        const qsizetype count = at.blockEnd - at.blockStart + 1;
        lines.remove(at.blockStart, count);
        end -= count;
    }
    lines.insert(end, propertyText(data, indent, eol, propertyName));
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
    if (!digits || hex.size() % 2 != 0)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "%1 holds no binary data"), propertyName);
    return jpegOf(QByteArray::fromHex(hex));
}

QByteArray jpegOf(const QByteArray &data)
{
    const PictureData::Graphic graphic = PictureData::graphicOf(data);
    if (!graphic.problem.isEmpty() || graphic.className != PictureData::JpegClass)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "the picture data holds no JPEG image"));
    const QByteArray graphicData = data.mid(graphic.dataOffset);
    const PictureData::JpegFile file = PictureData::jpegFileOf(graphicData);
    if (!file.problem.isEmpty() || file.count != graphicData.size() - 4)
        refuse(QT_TRANSLATE_NOOP("FormEmbed",
                                 "the picture data's byte count does not match its length"));
    return graphicData.mid(4);
}

} // namespace FormEmbed

// SPDX-License-Identifier: MIT
#include "FormEmbed.h"

#include "FormError.h"
#include "FormTextEditor.h"
#include "FormTextParser.h"
#include "FormValueText.h"
#include "PictureData.h"

#include <QCoreApplication>

#include <vector>

using namespace SetupCtrls;

namespace FormEmbed {

namespace {

[[noreturn]] void refuse(const char *text, const QByteArray &name = {}, int line = 0)
{
    QString message = QCoreApplication::translate("FormEmbed", text);
    // Some messages, such as the one about missing JPEG data, have no %1, and QString::arg warns
    // when it finds no place to fill.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QString::fromUtf8(name));
    throw FormError(line, message);
}

// Depth first, so that the objects come in the order of the text.
void collect(const FormTree::ObjectNode &node, const QByteArray &name,
             std::vector<const FormTree::ObjectNode *> &found)
{
    if (node.name.compare(name, Qt::CaseInsensitive) == 0)
        found.push_back(&node);
    for (const FormTree::ObjectNode &child : node.children)
        collect(child, name, found);
}

// The result points into form, so the caller must keep the tree in a variable for as long as it
// uses the object.
const FormTree::ObjectNode &objectIn(const FormTree::ObjectNode &form, const QByteArray &name)
{
    std::vector<const FormTree::ObjectNode *> found;
    collect(form, name, found);
    if (found.empty())
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "no object named %1"), name);
    // Found in text order, so found[1] is the first repetition, and its line is the one to report.
    if (found.size() > 1)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 appears more than once"), name,
               found[1]->line);
    return *found.front();
}

} // namespace

QByteArray pictureData(const QByteArray &jpeg)
{
    return PictureData::ofJpeg(jpeg);
}

QByteArray propertyText(const QByteArray &data, const QByteArray &indent, const QByteArray &eol,
                        const QByteArray &propertyName)
{
    // The indent applies to every line: with an indent of two spaces, the property starts at
    // column two and its further lines at column four.
    return indent + propertyName + " = " + FormValueText::binary(data).join(eol + indent + "  ");
}

Object find(const QByteArray &form, const QByteArray &objectName)
{
    const FormTree::ObjectNode tree = FormTextParser::parse(form);
    const FormTree::ObjectNode &object = objectIn(tree, objectName);
    // Copied out, since the tree ends with this call.
    return {object.className, object.line};
}

QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName)
{
    // A missing or doubled object is refused in the tool's words before the editor's.
    find(form, objectName);
    FormTextEditor editor(form);
    editor.setProperty(objectName, propertyName, FormValueText::binary(pictureData(jpeg)),
                       FormTextEditor::Placement::AfterChildren);
    return editor.text();
}

QByteArray extract(const QByteArray &form, const QByteArray &objectName,
                   const QByteArray &propertyName)
{
    const FormTree::ObjectNode tree = FormTextParser::parse(form);
    const FormTree::PropertyNode *stored = nullptr;
    for (const FormTree::PropertyNode &property : objectIn(tree, objectName).properties) {
        // No break here: a later setting of the same property replaces an earlier one, so the last
        // one counts.
        if (property.path.compare(propertyName, Qt::CaseInsensitive) == 0)
            stored = &property;
    }
    if (!stored)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "object %1 has no picture data"), objectName);
    if (stored->value.kind != FormTree::Value::Binary)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "%1 holds no binary data"), propertyName,
               stored->line);
    return jpegOf(stored->value.binary);
}

QByteArray jpegOf(const QByteArray &data)
{
    const PictureData::Graphic graphic = PictureData::graphicOf(data);
    if (!graphic.problem.isEmpty() || graphic.className != PictureData::JpegClass)
        refuse(QT_TRANSLATE_NOOP("FormEmbed", "the picture data holds no JPEG image"));
    const QByteArray graphicData = data.mid(graphic.dataOffset);
    const PictureData::JpegFile file = PictureData::jpegFileOf(graphicData);
    // Four bytes stand before the JPEG file and are not part of its count: graphic data of 1004
    // bytes must give a count of 1000. A shorter or longer remainder is refused rather than cut.
    if (!file.problem.isEmpty() || file.count != graphicData.size() - 4)
        refuse(QT_TRANSLATE_NOOP("FormEmbed",
                                 "the picture data's byte count does not match its length"));
    return graphicData.mid(4);
}

} // namespace FormEmbed

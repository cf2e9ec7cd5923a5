// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Stores a JPEG file as picture data (Picture.Data unless told otherwise) of one object in a
// text form description, and takes it out again, changing nothing else of the text. Faults are
// FormError, with the line of the description where there is one and a translated sentence.
namespace FormEmbed {

// The picture data of a JPEG file, laid out as PictureData does.
QByteArray pictureData(const QByteArray &jpeg);

// The property written out: "Picture.Data = {" (or propertyName) then upper-case hex, 64 digits a
// line, indented two spaces deeper, the last line closed with " }". Lines are joined with eol, no
// trailing eol.
QByteArray propertyText(const QByteArray &data, const QByteArray &indent, const QByteArray &eol,
                        const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The class of the object named objectName (case-insensitive, at any nesting depth), and the
// line its header is on; throws when the object is missing, named twice or not closed.
struct Object
{
    QByteArray className;
    int line = 0;
};
Object find(const QByteArray &form, const QByteArray &objectName);

// Replaces the block of propertyName in the object named objectName or, when it has none, adds
// one at the end of the object, after its child objects: the photograph's many lines stay out of
// the way of the controls on it. A block that lies before the object's children moves there too.
// Keeps the file's line endings. Throws as find() does, and for a block that is not closed.
QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file stored as propertyName of the named object; throws when the object is missing or
// has no such block, or the block holds no JPEG picture data.
QByteArray extract(const QByteArray &form, const QByteArray &objectName,
                   const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file inside picture data as pictureData writes it; throws for other data or a byte
// count that does not match.
QByteArray jpegOf(const QByteArray &data);

} // namespace FormEmbed

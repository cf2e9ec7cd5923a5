// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Stores a JPEG file as picture data (Picture.Data unless told otherwise) of one object in a
// text form description, and takes it out again; the store is FormTextEditor's, which changes
// nothing else of the text. Faults are FormError, with the line of the description where there
// is one: the parser's for a text it does not read, else a translated sentence.
namespace FormEmbed {

// The picture data of a JPEG file, laid out as PictureData does.
QByteArray pictureData(const QByteArray &jpeg);

// The property written out: "Picture.Data = " (or propertyName) then the data as
// FormValueText::binary writes it, its further lines indented two spaces deeper. Lines are joined
// with eol, no trailing eol.
QByteArray propertyText(const QByteArray &data, const QByteArray &indent, const QByteArray &eol,
                        const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The class of the object named objectName (case-insensitive, at any nesting depth), and the
// line its header is on; throws for a text the parser refuses, and when the object is missing or
// named twice.
struct Object
{
    QByteArray className;
    int line = 0;
};
Object find(const QByteArray &form, const QByteArray &objectName);

// Replaces the value of propertyName in the object named objectName or, when it has none, adds
// it at the end of the object, after its child objects: the photograph's many lines stay out of
// the way of the controls on it. One that stands before the object's children moves there too.
// Throws as find() does.
QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file stored as propertyName of the named object (the last time the object sets it);
// throws as find() does, when the object sets no such property, or it holds no JPEG picture data.
QByteArray extract(const QByteArray &form, const QByteArray &objectName,
                   const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file inside picture data as pictureData writes it; throws for other data or a byte
// count that does not match.
QByteArray jpegOf(const QByteArray &data);

} // namespace FormEmbed

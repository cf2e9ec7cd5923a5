// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Stores a JPEG file as picture data (Picture.Data unless told otherwise) of one object in a
// text form description, and takes it out again. Faults are std::runtime_error with a translated
// sentence.
namespace FormEmbed {

// The property's bytes: length-prefixed class name "TJPEGImage", a 32-bit little-endian byte
// count, then the JPEG file.
QByteArray pictureData(const QByteArray &jpeg);

// The property written out: "Picture.Data = {" (or propertyName) then upper-case hex, 64 digits a
// line, indented two spaces deeper, the last line closed with " }". Lines are joined with eol, no
// trailing eol.
QByteArray propertyText(const QByteArray &data, const QByteArray &indent, const QByteArray &eol,
                        const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// Replaces the block of propertyName in the object named objectName (case-insensitive, at any
// nesting depth) or, when it has none, adds one after its last property. Keeps the file's line
// endings. Throws std::runtime_error when the object is missing, named twice or not closed.
QByteArray embed(const QByteArray &form, const QByteArray &objectName, const QByteArray &jpeg,
                 const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file stored as propertyName of the named object; throws when the object is missing or
// has no such block, or the block holds no JPEG picture data.
QByteArray extract(const QByteArray &form, const QByteArray &objectName,
                   const QByteArray &propertyName = QByteArrayLiteral("Picture.Data"));

// The JPEG file inside picture data as pictureData writes it; throws for other data or a byte
// count that does not match.
QByteArray jpegOf(const QByteArray &data);

// Whether data starts as a JPEG file does (start of image, then a marker).
bool isJpeg(const QByteArray &data);

} // namespace FormEmbed

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace SetupCtrls {

// The bytes a form description stores for a picture (Picture.Data, PictureHiRes): the graphic's
// class name as a string with a length byte in front, then the graphic's own data. A JPEG
// graphic's own data is a 32-bit little-endian byte count, then that many bytes of the JPEG file.
// The picture and its JPEG graphic read them here, the build-time check judges them here and the
// picture tool writes them here.
namespace PictureData {

inline constexpr QByteArrayView JpegClass = "TJPEGImage";

// Where the parts of picture data lie; problem says why they cannot be found (in the words the
// picture's faults use), and the offsets are then 0.
struct Graphic
{
    QByteArray className;
    qsizetype dataOffset = 0;
    QString problem;
};
Graphic graphicOf(QByteArrayView data);

// The fault of a class name no graphic is registered under.
QString unknownClass(QByteArrayView className);

// The JPEG file inside a JPEG graphic's own data: from offset 4, count bytes.
struct JpegFile
{
    qsizetype count = 0;
    QString problem;
};
JpegFile jpegFileOf(QByteArrayView graphicData);

// A JPEG graphic's fault as it is reported: "JPEG error: " and why.
QString jpegError(const QString &problem);

// The picture data of a graphic; a JPEG graphic's own data; the picture data of a JPEG file.
QByteArray write(QByteArrayView className, QByteArrayView graphicData);
QByteArray jpegGraphicData(QByteArrayView jpegFile);
QByteArray ofJpeg(QByteArrayView jpegFile);

// Everything the picture would refuse of data before decoding it, for a JPEG graphic also what
// its frame says (JpegFrame); empty for sound data, and for empty data, which is no picture.
// Picture data of another graphic class than a JPEG image is refused as an unknown class.
QString problem(QByteArrayView data);

// The size of the image in sound picture data of a JPEG graphic, from its frame; empty otherwise.
QSize size(QByteArrayView data);

} // namespace PictureData

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// A JPEG file that is no more than its frame: start of image, a baseline frame header, a scan
// header, two bytes of scan data and the end-of-image marker. Enough for what is judged by the
// frame alone; the decoder would refuse its scan data.
inline QByteArray frameJpeg(int width, int height, int components, bool ended = true)
{
    QByteArray jpeg = QByteArray::fromHex("FFD8FFC0");
    const auto be16 = [&jpeg](int value) {
        jpeg.append(char(value >> 8));
        jpeg.append(char(value & 0xFF));
    };
    be16(8 + 3 * components);
    jpeg.append(char(8));
    be16(height);
    be16(width);
    jpeg.append(char(components));
    for (int id = 1; id <= components; ++id)
        jpeg.append(QByteArray(1, char(id)) + QByteArray::fromHex("1100"));
    jpeg.append(QByteArray::fromHex("FFDA"));
    be16(6 + 2 * components);
    jpeg.append(char(components));
    for (int id = 1; id <= components; ++id)
        jpeg.append(QByteArray(1, char(id)) + QByteArray(1, '\0'));
    jpeg.append(QByteArray::fromHex("003F00"
                                    "1234"));
    if (ended)
        jpeg.append(QByteArray::fromHex("FFD9"));
    return jpeg;
}

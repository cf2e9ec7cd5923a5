// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a baseline JFIF JPEG with three 8-bit components (YCbCr). Throws std::runtime_error
// when libjpeg fails.
QByteArray encodeBaselineJpeg(const QImage &image, int quality);

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace SetupCtrls {

// What the JPEG decoder refuses of a file by its structure alone, found by walking its markers
// without decoding anything: the decoder asks it first, and the build-time check and the picture
// tool ask it with Qt Core alone, so all three refuse the same files in the same words.
namespace JpegFrame {

// Images above this many pixels are refused before anything is allocated for them.
inline constexpr qint64 MaxPixels = qint64(64) * 1024 * 1024;

// Empty when the file starts as a JPEG file, has a frame of 1 or 3 colour components within
// MaxPixels, and its marker segments and scans run up to an end-of-image marker; otherwise why
// not, in the decoder's words ("Premature end of JPEG file"), without the "JPEG error: " that the
// decoder's faults start with. Whatever lies after the end-of-image marker is not read.
QString problem(QByteArrayView file);

// The image's size in pixels as its frame gives it; empty for a file with a problem.
QSize size(QByteArrayView file);

} // namespace JpegFrame

} // namespace SetupCtrls

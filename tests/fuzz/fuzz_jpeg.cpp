// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the JPEG graphic, both as a file and as a picture's stored data: each
// either decodes or throws EGraphicError, and a failure leaves the picture as it was. What the
// frame tells of a file the decoder takes is what the decoder found, and the build-time check
// of picture data never refuses what the picture takes.
#include "JpegFrame.h"
#include "PictureData.h"
#include "TJPEGImage.h"
#include "TPicture.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace SetupCtrls;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage image = TJPEGImage::decode(bytes);
        if (image.isNull() || image.width() * qint64(image.height()) > TJPEGImage::MaxPixels ||
            JpegFrame::size(bytes) != image.size())
            std::abort();
    } catch (const EGraphicError &) {
    }

    TPicture picture;
    const QByteArray stored = PictureData::ofJpeg(bytes);
    try {
        picture.setData(stored);
        if (picture.width() <= 0 || picture.height() <= 0 ||
            !PictureData::problem(stored).isEmpty())
            std::abort();
    } catch (const EGraphicError &) {
        if (picture.graphic())
            std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: MIT
#include "TJPEGImage.h"

#include "SharedSlice.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo with the extended colour spaces is required"
#endif

namespace SetupCtrls {

namespace {

// QImage::Format_RGB32 is 0xffRRGGBB in native order; libjpeg fills the alpha byte with 0xFF,
// so the decoder can write straight into the image's scanlines.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE NativeRgb32 = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE NativeRgb32 = JCS_EXT_ARGB;
#endif

struct ErrorManager
{
    jpeg_error_mgr pub; // first, because libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Plain C data only: longjmp must never skip a C++ destructor.
struct Decoder
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
};

// Replaces libjpeg's default handler, which would end the process. The text is formatted first,
// while cinfo still holds the error's details, and the jump then lands in the setjmp armed last,
// so libjpeg may only be called while readHeader or decompressInto is still running.
// jpeg_destroy_decompress is the exception, as it raises no errors.
[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Negative levels are warnings, and each one ends the decode as an error would. Trace messages, at
// level 0 and above, are dropped.
void emitMessage(j_common_ptr cinfo, int msgLevel)
{
    // A warning means damaged data (a truncated file gets a fake end and a grey tail).
    if (msgLevel < 0)
        errorExit(cinfo);
}

void setMessage(Decoder *d, const char *message)
{
    std::snprintf(d->err.message, sizeof d->err.message, "%s", message);
}

// The setjmp targets live in these two C-style functions, so a longjmp out of libjpeg only
// unwinds libjpeg's own frames.
bool readHeader(Decoder *d, const unsigned char *data, unsigned long size)
{
    d->cinfo.err = jpeg_std_error(&d->err.pub);
    d->err.pub.error_exit = errorExit;
    d->err.pub.emit_message = emitMessage;
    // Armed before the first libjpeg call that can fail. After a jump setjmp returns 1, and the
    // caller finds the reason in err.message.
    if (setjmp(d->err.jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, data, size);
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

bool decompressInto(Decoder *d, unsigned char *bits, qsizetype bytesPerLine)
{
    // The jump buffer has to be armed again here, because the one set in readHeader became invalid
    // when that function returned.
    if (setjmp(d->err.jump))
        return false;
    jpeg_start_decompress(&d->cinfo);
    const JDIMENSION height = d->cinfo.output_height;
    // The target buffer was sized from the header's dimensions at 4 bytes a pixel, so any other
    // output layout must be refused before a row is written.
    if (d->cinfo.output_width != d->cinfo.image_width || height != d->cinfo.image_height ||
        d->cinfo.output_components != 4) {
        setMessage(d, "unexpected output layout");
        return false;
    }
    JSAMPROW rows[8];
    while (d->cinfo.output_scanline < height) {
        // Read afresh on each pass, since libjpeg may deliver fewer rows than asked for. With 20
        // rows and 16 done, count is 4, which keeps the row pointers inside the image.
        const JDIMENSION first = d->cinfo.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(8, height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + qsizetype(first + i) * bytesPerLine;
        // The memory source never suspends, so no progress means the decoder is stuck.
        if (jpeg_read_scanlines(&d->cinfo, rows, count) == 0) {
            setMessage(d, "decoder made no progress");
            return false;
        }
    }
    // Reads on to the end marker, so a warning raised this late still fails the decode.
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

[[noreturn]] void fail(const QString &message)
{
    throw EGraphicError(PictureData::jpegError(message).toStdString());
}

} // namespace

QImage TJPEGImage::decode(const QByteArray &jpegFile)
{
    if (const QString problem = JpegFrame::problem(jpegFile); !problem.isEmpty())
        fail(problem);

    Decoder d{};
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> guard(
        &d.cinfo, jpeg_destroy_decompress);
    if (!readHeader(&d, reinterpret_cast<const unsigned char *>(jpegFile.constData()),
                    static_cast<unsigned long>(jpegFile.size())))
        fail(QString::fromLocal8Bit(d.err.message));

    // The frame passed the same bound; the image's allocation rests on the decoder's own reading.
    const qint64 width = d.cinfo.image_width;
    const qint64 height = d.cinfo.image_height;
    if (width <= 0 || height <= 0 || width * height > MaxPixels)
        fail(QStringLiteral("image of %1 x %2 pixels is too large").arg(width).arg(height));

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        fail(QStringLiteral("out of memory for %1 x %2 pixels").arg(width).arg(height));
    d.cinfo.out_color_space = NativeRgb32;
    if (!decompressInto(&d, image.bits(), image.bytesPerLine()))
        fail(QString::fromLocal8Bit(d.err.message));
    return image;
}

void TJPEGImage::loadFromFile(const QByteArray &jpegFile)
{
    QImage image = decode(jpegFile);
    m_jpeg = jpegFile;
    m_image = std::move(image);
}

void TJPEGImage::readData(const QByteArray &data)
{
    const PictureData::JpegFile file = PictureData::jpegFileOf(data);
    if (!file.problem.isEmpty())
        fail(file.problem);
    loadFromFile(sharedSlice(data, 4, file.count));
}

QByteArray TJPEGImage::writeData() const
{
    return PictureData::jpegGraphicData(m_jpeg);
}

void TJPEGImage::draw(QPainter &painter, const QRect &dest) const
{
    if (m_image.isNull())
        return;
    if (dest.size() == m_image.size())
        painter.drawImage(dest.topLeft(), m_image);
    else
        painter.drawImage(QRectF(dest), m_image);
}

std::unique_ptr<TGraphic> TJPEGImage::clone() const
{
    // The copy shares the JPEG bytes and pixels with this object through Qt's implicit sharing
    // until one of them changes.
    return std::make_unique<TJPEGImage>(*this);
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    // Must stay the first member: libjpeg hands back a pointer to this base, and raiseError()
    // casts it to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's default handler exits the process; jump back out and report instead.
void raiseError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

} // namespace

QByteArray encodeBaselineJpeg(const QImage &image, int quality)
{
    // Three bytes a pixel in R, G, B order, which is what input_components and JCS_RGB below
    // promise libjpeg.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    ErrorManager errors;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;

    // jpeg_std_error() fills in all the handlers, so error_exit can be replaced only after it;
    // both come before jpeg_create_compress(), which may already report an error.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = raiseError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the settings below come after,
    // or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Standard Huffman tables: the plainest file any baseline reader takes.
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.scanLine(int(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copies the bytes, since the buffer libjpeg allocated is freed below.
    const QByteArray jpeg(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

// SPDX-License-Identifier: MIT
#pragma once

#include "JpegFrame.h"
#include "PictureData.h"
#include "PlatformExport.h"
#include "TGraphic.h"

#include <QImage>

namespace SetupCtrls {

// A baseline JPEG decoded with libjpeg. Its stored data is a 32-bit little-endian byte count
// followed by that many bytes of the JPEG file (PictureData).
class PLATFORM_EXPORT TJPEGImage : public TGraphic
{
public:
    // Refuses images above this many pixels before anything is allocated for them.
    static constexpr qint64 MaxPixels = JpegFrame::MaxPixels;

    QByteArray className() const override { return PictureData::JpegClass.toByteArray(); }
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    void draw(QPainter &painter, const QRect &dest) const override;
    void readData(const QByteArray &data) override;
    QByteArray writeData() const override;
    std::unique_ptr<TGraphic> clone() const override;

    // Decodes a whole JPEG file into an RGB32 image; throws EGraphicError for anything that is
    // not a complete, sound baseline or progressive JPEG with 1 or 3 components. What its frame
    // shows (JpegFrame) is refused before the decoder starts.
    static QImage decode(const QByteArray &jpegFile);

    // Replaces the content with a JPEG file (no byte count in front).
    void loadFromFile(const QByteArray &jpegFile);

    const QImage &image() const { return m_image; }
    const QByteArray &jpegData() const { return m_jpeg; }

private:
    QByteArray m_jpeg;
    QImage m_image;
};

} // namespace SetupCtrls

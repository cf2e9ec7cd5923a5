#include "board/RingImage.h"

#include <cmath>

namespace RingImage {

namespace {
// A channel blended toward the ring colour, to the nearest integer with ties to even.
int blend(float base, float ring, float a)
{
    return int(std::nearbyint(base * (1.0f - a) + ring * a));
}
} // namespace

TRingStyle styleOf(int highlightType)
{
    switch (highlightType) {
    case 0:
        return {TColors::clBlue, 0.25f, 0.5f, 1.0f};
    case 2:
        return {TColors::clRed, 0.5f, 0.75f, 1.0f};
    default:
        return {TColors::clYellow, 0.5f, 0.75f, 1.0f};
    }
}

TRingImages build(const QImage &base, const TRingStyle &style)
{
    TRingImages images{base, base, base};
    TintRing(images.rest, style.color, style.restAlpha, false);
    TintRing(images.lit, style.color, style.litAlpha, false);
    TintRing(images.glow, style.color, style.glowAlpha, true);
    return images;
}

void TintRing(QImage &image, TColor color, float alpha, bool whiteCore)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const float red = float(color & 0xFF);
    const float green = float((color >> 8) & 0xFF);
    const float blue = float((color >> 16) & 0xFF);
    // A side of one pixel has no extent to normalise: that pixel lies on the ring's centre line.
    const float scaleX = w > 1 ? 2.0f / float(w - 1) : 0.0f;
    const float scaleY = h > 1 ? 2.0f / float(h - 1) : 0.0f;
    const float offsetX = w > 1 ? 1.0f : 0.0f;
    const float offsetY = h > 1 ? 1.0f : 0.0f;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float v = float(y) * scaleY - offsetY;
        for (int x = 0; x < w; ++x) {
            const float u = float(x) * scaleX - offsetX;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            QRgb base = line[x];
            float weight = 0.16f;
            if (d >= 0.5929f) {
                weight = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
                if (whiteCore) {
                    weight *= 2.0f;
                    if (weight > 1.0f) {
                        base = qRgb(255, 255, 255);
                        weight = 2.0f - weight;
                    }
                }
            }
            const float a = weight * alpha;
            line[x] = qRgb(blend(float(qRed(base)), red, a), blend(float(qGreen(base)), green, a),
                           blend(float(qBlue(base)), blue, a));
        }
    }
}

} // namespace RingImage

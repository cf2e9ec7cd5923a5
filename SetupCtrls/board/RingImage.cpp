#include "board/RingImage.h"

#include <QtMath>

#include <cmath>

namespace RingImage {

namespace {
// A channel blended toward the ring colour, to the nearest integer with ties to even. The blend
// lies in 0 to 255: adding 2^23 leaves no bits for a fraction, so the default rounding does the
// rounding, inline, as a call to nearbyint would.
int blend(float base, float ring, float a)
{
    constexpr float NoFraction = 8388608.0f;
    return int((base * (1.0f - a) + ring * a + NoFraction) - NoFraction);
}

// A colour's channels, as the blending takes them.
struct Channels
{
    static Channels of(QRgb rgb)
    {
        return {float(qRed(rgb)), float(qGreen(rgb)), float(qBlue(rgb))};
    }
    static Channels of(TColor color)
    {
        return {float(color & 0xFF), float((color >> 8) & 0xFF), float((color >> 16) & 0xFF)};
    }
    float red;
    float green;
    float blue;
};

constexpr Channels White{255.0f, 255.0f, 255.0f};

// Squared distances from the centre, normalised so that the inscribed ellipse is 1.
struct Geometry
{
    explicit Geometry(const QSize &size)
    {
        // A side of one pixel has no extent to normalise: that pixel lies on the ring's centre
        // line.
        const int w = size.width();
        const int h = size.height();
        scaleX = w > 1 ? 2.0f / float(w - 1) : 0.0f;
        scaleY = h > 1 ? 2.0f / float(h - 1) : 0.0f;
        offsetX = w > 1 ? 1.0f : 0.0f;
        offsetY = h > 1 ? 1.0f : 0.0f;
    }
    float v(int y) const { return float(y) * scaleY - offsetY; }
    float distance(int x, float v) const
    {
        const float u = float(x) * scaleX - offsetX;
        return u * u + v * v;
    }
    float scaleX, scaleY, offsetX, offsetY;
};

constexpr float InnerRadiusSquared = 0.5929f; // 0.77 squared

// The ring's weight at squared distance d < 1: flat inside the inner radius, 1 on radius 0.875.
float ringWeight(float d)
{
    return d < InnerRadiusSquared ? 0.16f : 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
}

QRgb mix(const Channels &base, const Channels &ink, float a)
{
    return qRgb(blend(base.red, ink.red, a), blend(base.green, ink.green, a),
                blend(base.blue, ink.blue, a));
}

QRgb tint(const Channels &base, float d, float weight, const Channels &ink, float alpha,
          bool whiteCore)
{
    if (whiteCore && d >= InnerRadiusSquared) {
        weight *= 2.0f;
        if (weight > 1.0f)
            return mix(White, ink, (2.0f - weight) * alpha);
    }
    return mix(base, ink, weight * alpha);
}
} // namespace

QRect TRingImages::bandRect(TBand band) const
{
    const int height = strip.height() / 3;
    return {0, int(band) * height, strip.width(), height};
}

QImage TRingImages::image(TBand band) const
{
    if (strip.isNull())
        return {};
    const QRect rect = bandRect(band);
    QImage view(strip.constScanLine(rect.top()), rect.width(), rect.height(), strip.bytesPerLine(),
                strip.format());
    view.setDevicePixelRatio(strip.devicePixelRatio());
    return view;
}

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

QImage canvas(const QSize &size, qreal ratio)
{
    // At fractional ratios the marker's edge falls within a device pixel, which it then covers.
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

TRingImages build(const QImage &base, const TRingStyle &style)
{
    const QImage rgb =
        base.format() == QImage::Format_RGB32 ? base : base.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    TRingImages images{QImage(w, 3 * h, QImage::Format_RGB32)};
    images.strip.setDevicePixelRatio(rgb.devicePixelRatio());
    const Channels ink = Channels::of(style.color);
    const Geometry geometry(rgb.size());
    // One pass: each pixel's distance and weight serve all three bands.
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        auto *rest = reinterpret_cast<QRgb *>(images.strip.scanLine(y));
        auto *lit = reinterpret_cast<QRgb *>(images.strip.scanLine(h + y));
        auto *glow = reinterpret_cast<QRgb *>(images.strip.scanLine(2 * h + y));
        const float v = geometry.v(y);
        for (int x = 0; x < w; ++x) {
            const float d = geometry.distance(x, v);
            if (d >= 1.0f) {
                rest[x] = lit[x] = glow[x] = line[x];
                continue;
            }
            const Channels below = Channels::of(line[x]);
            const float weight = ringWeight(d);
            rest[x] = tint(below, d, weight, ink, style.restAlpha, false);
            lit[x] = tint(below, d, weight, ink, style.litAlpha, false);
            glow[x] = tint(below, d, weight, ink, style.glowAlpha, true);
        }
    }
    return images;
}

void TintRing(QImage &image, TColor color, float alpha, bool whiteCore)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const Channels ink = Channels::of(color);
    const Geometry geometry(image.size());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float v = geometry.v(y);
        for (int x = 0; x < image.width(); ++x) {
            const float d = geometry.distance(x, v);
            if (d < 1.0f)
                line[x] = tint(Channels::of(line[x]), d, ringWeight(d), ink, alpha, whiteCore);
        }
    }
}

} // namespace RingImage

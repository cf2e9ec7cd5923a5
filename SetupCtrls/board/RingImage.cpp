// SPDX-License-Identifier: MIT
#include "board/RingImage.h"

#include <QtMath>

#include <array>
#include <cmath>
#include <limits>

namespace SetupCtrls {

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

// Squared distances from the centre, normalised so that the inscribed ellipse is 1, for the pixels
// of an image that holds `ring`, the ring's whole rectangle, at its own place.
struct Geometry
{
    explicit Geometry(const QRectF &ring)
    {
        // A side of one pixel has no extent to normalise: that pixel lies on the ring's centre
        // line.
        const float w = float(ring.width());
        const float h = float(ring.height());
        scaleX = w > 1 ? 2.0f / (w - 1) : 0.0f;
        scaleY = h > 1 ? 2.0f / (h - 1) : 0.0f;
        // Counted from the ring's own corner; for the whole ring, exactly 1.
        offsetX = w > 1 ? 1.0f + float(ring.x()) * scaleX : 0.0f;
        offsetY = h > 1 ? 1.0f + float(ring.y()) * scaleY : 0.0f;
    }
    float v(int y) const { return float(y) * scaleY - offsetY; }
    float distance(int x, float v) const
    {
        const float u = float(x) * scaleX - offsetX;
        return u * u + v * v;
    }
    float scaleX, scaleY, offsetX, offsetY;
};

// The whole image, unless a ring is given.
QRectF ringIn(const QImage &image, const QRectF &ring)
{
    return ring.isNull() ? QRectF(QPointF(0, 0), QSizeF(image.size())) : ring;
}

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

struct BandInk
{
    float alpha;
    bool whiteCore;
};

// Bands of `base` tinted with each ink, stacked in one image, in one pass: each pixel's distance
// and weight serve every band.
template <int Bands>
QImage tintBands(const QImage &base, const TRingStyle &style, const QRectF &ring,
                 const std::array<BandInk, Bands> &inks)
{
    const QImage rgb =
        base.format() == QImage::Format_RGB32 ? base : base.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Either may fail for a large marker: then nothing is written.
    if (rgb.isNull() || qint64(h) * Bands > std::numeric_limits<int>::max())
        return {};
    QImage bands(w, Bands * h, QImage::Format_RGB32);
    if (bands.isNull())
        return {};
    bands.setDevicePixelRatio(rgb.devicePixelRatio());
    const Channels ink = Channels::of(style.color);
    const Geometry geometry(ringIn(rgb, ring));
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        std::array<QRgb *, Bands> out;
        for (int b = 0; b < Bands; ++b)
            out[b] = reinterpret_cast<QRgb *>(bands.scanLine(b * h + y));
        const float v = geometry.v(y);
        for (int x = 0; x < w; ++x) {
            const float d = geometry.distance(x, v);
            if (d >= 1.0f) {
                for (int b = 0; b < Bands; ++b)
                    out[b][x] = line[x];
                continue;
            }
            const Channels below = Channels::of(line[x]);
            const float weight = ringWeight(d);
            for (int b = 0; b < Bands; ++b)
                out[b][x] = tint(below, d, weight, ink, inks[b].alpha, inks[b].whiteCore);
        }
    }
    return bands;
}
} // namespace

TRingImages::TBand TRingImages::bandFor(bool hot, bool popupActive)
{
    if (hot && popupActive)
        return Glow;
    return hot || popupActive ? Lit : Rest;
}

bool TRingImages::has(TBand band) const
{
    return !source(band).isNull();
}

const QImage &TRingImages::source(TBand band) const
{
    return band == Rest ? rest : lit;
}

QRect TRingImages::sourceRect(TBand band) const
{
    if (band == Rest)
        return rest.rect();
    const int height = lit.height() / 2;
    return {0, band == Lit ? 0 : height, lit.width(), height};
}

QImage TRingImages::image(TBand band) const
{
    const QImage &image = source(band);
    if (image.isNull())
        return {};
    const QRect rect = sourceRect(band);
    QImage view(image.constScanLine(rect.top()), rect.width(), rect.height(), image.bytesPerLine(),
                image.format());
    view.setDevicePixelRatio(image.devicePixelRatio());
    return view;
}

TRingStyle styleOf(Highlight::THighlightType type)
{
    switch (type) {
    case Highlight::htOptions:
        return {TColors::clBlue, 0.25f, 0.5f, 1.0f};
    case Highlight::htCalibration:
        return {TColors::clRed, 0.5f, 0.75f, 1.0f};
    case Highlight::htSettings:
        break;
    }
    return {TColors::clYellow, 0.5f, 0.75f, 1.0f};
}

QSize deviceSize(const QSize &size, qreal ratio)
{
    // At fractional ratios the marker's edge falls within a device pixel, which it then covers.
    return {qCeil(size.width() * ratio), qCeil(size.height() * ratio)};
}

QImage canvas(const QSize &size, qreal ratio)
{
    QImage image(deviceSize(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage buildRest(const QImage &base, const TRingStyle &style, const QRectF &ring)
{
    return tintBands<1>(base, style, ring, {{{style.restAlpha, false}}});
}

QImage buildLit(const QImage &base, const TRingStyle &style, const QRectF &ring)
{
    return tintBands<2>(base, style, ring, {{{style.litAlpha, false}, {style.glowAlpha, true}}});
}

void TintRing(QImage &image, TColor color, float alpha, bool whiteCore)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return;
    const Channels ink = Channels::of(color);
    const Geometry geometry(ringIn(image, {}));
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

} // namespace SetupCtrls

#pragma once

#include "SetupCtrlsExport.h"
#include "TColor.h"

#include <QImage>

// The coloured rings of the highlight markers: the style of each marker type and the tinting of
// the photograph beneath a marker into its three images.
namespace RingImage {

// Ring colour and the strength of each of a marker's images.
struct SETUPCTRLS_EXPORT TRingStyle
{
    TColor color;
    float restAlpha;
    float litAlpha;
    float glowAlpha;
};

// The style of a marker type, given as the ordinal of its HighlightType: 0 options (blue),
// 1 settings (yellow), 2 calibration (red). Any other value gets the settings style.
SETUPCTRLS_EXPORT TRingStyle styleOf(int highlightType);

// A marker's three images, at rest, lit (hot or popup active) and glowing (both), stacked as
// bands of equal height in one image, so that a marker allocates once.
struct SETUPCTRLS_EXPORT TRingImages
{
    enum TBand { Rest, Lit, Glow };

    QImage strip;

    // Where the band lies in the strip, in device pixels.
    QRect bandRect(TBand band) const;
    // The band as an image of its own that shares the strip's pixels: valid while it lives.
    QImage image(TBand band) const;
};

// An empty image for a marker of `size` pixels on a screen of `ratio` device pixels per pixel:
// the whole device pixels that cover it, carrying the ratio. At ratio 1 exactly `size`.
SETUPCTRLS_EXPORT QImage canvas(const QSize &size, qreal ratio);

// Tints `base` into the three images of `style`, pixel by pixel of `base` (device pixels), as
// TintRing does each of them; only the glow gets a white core.
SETUPCTRLS_EXPORT TRingImages build(const QImage &base, const TRingStyle &style);

// Blends an elliptical ring inscribed in the image over it, in place.
SETUPCTRLS_EXPORT void TintRing(QImage &image, TColor color, float alpha, bool whiteCore);

} // namespace RingImage

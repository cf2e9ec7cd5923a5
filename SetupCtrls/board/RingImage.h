// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TColor.h"
#include "board/Highlight.h"

#include <QImage>
#include <QRectF>

namespace SetupCtrls {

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

// The style of a marker type: options blue, settings yellow, calibration red. Any other value gets
// the settings style.
SETUPCTRLS_EXPORT TRingStyle styleOf(Highlight::THighlightType type);

// A marker's three images: at rest, lit (hot or popup active) and glowing (both). A marker shows
// its rest image from its first paint on; the other two, stacked as bands of one image so that
// they allocate once, are built when it is first lit.
struct SETUPCTRLS_EXPORT TRingImages
{
    enum TBand { Rest, Lit, Glow };
    // The image a marker shows: lit while it is hot or its popup is active, glowing while both.
    static TBand bandFor(bool hot, bool popupActive);

    QImage rest;
    QImage lit;

    bool has(TBand band) const;
    // The image that holds the band, and where the band lies in it, in device pixels.
    const QImage &source(TBand band) const;
    QRect sourceRect(TBand band) const;
    // The band as an image of its own that shares the pixels: valid while its source lives.
    QImage image(TBand band) const;
};

// The whole device pixels that cover a marker of `size` pixels on a screen of `ratio` device pixels
// per pixel.
SETUPCTRLS_EXPORT QSize deviceSize(const QSize &size, qreal ratio);

// An empty image for a marker of `size` pixels on a screen of `ratio` device pixels per pixel:
// the whole device pixels that cover it, carrying the ratio. At ratio 1 exactly `size`.
SETUPCTRLS_EXPORT QImage canvas(const QSize &size, qreal ratio);

// Tints `base` into the rest image of `style`, pixel by pixel of `base` (device pixels), as
// TintRing does. `ring` is where the whole ring lies in `base`'s pixels, when `base` holds only
// part of it; by default all of `base`. Null when `base` is, or when the image cannot be made.
SETUPCTRLS_EXPORT QImage buildRest(const QImage &base, const TRingStyle &style,
                                   const QRectF &ring = {});

// The same into the lit and glow bands, in one pass; only the glow gets a white core.
SETUPCTRLS_EXPORT QImage buildLit(const QImage &base, const TRingStyle &style,
                                  const QRectF &ring = {});

// Blends an elliptical ring inscribed in the image over it, in place.
SETUPCTRLS_EXPORT void TintRing(QImage &image, TColor color, float alpha, bool whiteCore);

} // namespace RingImage

} // namespace SetupCtrls

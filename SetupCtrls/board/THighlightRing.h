// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "board/RingImage.h"

#include <QImage>
#include <QWidget>

// How a marker looks: an elliptical ring tinted over what lies beneath it, at rest, lit or
// glowing, with a frame while the keyboard has put the focus on it. The rest image is built from
// the photograph and the rings below it at the first paint; the lit ones when first shown.
class SETUPCTRLS_EXPORT THighlightRing : public QWidget
{
public:
    explicit THighlightRing(QWidget *parent);

    // What the ring shows at rest. At run time a ring not painted yet is prepared first: a ring
    // above it that paints earlier is tinted over this image.
    QImage RestImage();

protected:
    // The ring's colour and strengths.
    virtual RingImage::TRingStyle ringStyle() const = 0;
    // Which of its images the ring shows now.
    virtual RingImage::TRingImages::TBand shownBand() const = 0;
    // The first run-time paint: builds the rest image. A marker adds what else it first needs.
    virtual void Prepare();

    void paintEvent(QPaintEvent *event) override;

private:
    friend struct THighlightRingTestAccess;

    void BuildImages();
    // What the parent shows beneath the ring: on a board image the photograph and the rings below
    // this one.
    QImage underneath();

    RingImage::TRingImages m_images;
    bool m_prepared = false;
};

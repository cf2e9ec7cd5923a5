// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "board/RingImage.h"

#include <QImage>
#include <QWidget>

namespace SetupCtrls {

// How a marker looks: an elliptical ring tinted over what lies beneath it, at rest, lit or
// glowing, with a frame while the keyboard has put the focus on it. The rest image is built from
// the photograph and the rings below it at the first paint; the lit ones when first shown. The
// images cover only the part of the ring that lies on its parent, which is all that shows.
class SETUPCTRLS_EXPORT THighlightRing : public QWidget
{
public:
    explicit THighlightRing(QWidget *parent);

    // What the ring shows at rest, over ImageRect. At run time a ring not painted yet is prepared
    // first: a ring above it that paints earlier is tinted over this image.
    QImage RestImage();
    // The part of the ring its images cover, in its own coordinates: where it lies on its parent
    // when the images were built. Empty before, and for a ring wholly off its parent.
    QRect ImageRect() const { return m_imageRect; }
    // The first run-time paint has been done.
    bool Prepared() const { return m_prepared; }

    // The part of a ring at `geometry` (in its parent's coordinates) that lies on a parent of
    // `parentSize`, in the ring's coordinates; all of it without a parent.
    static QRect onParent(const QRect &geometry, const QSize &parentSize);

protected:
    // The ring's colour and strengths.
    virtual RingImage::TRingStyle ringStyle() const = 0;
    // Which of its images the ring shows now.
    virtual RingImage::TRingImages::TBand shownBand() const = 0;
    // The first run-time paint: builds the rest image. A marker adds what else it first needs.
    virtual void Prepare();

    void paintEvent(QPaintEvent *event) override;

private:
    void BuildImages();
    // What the parent shows beneath ImageRect: on a board image the photograph and the rings
    // below this one.
    QImage underneath();
    // Where ImageRect lies within the whole ring, in device pixels of the images.
    QRectF ringInImage() const;

    RingImage::TRingImages m_images;
    QRect m_imageRect;
    bool m_prepared = false;
};

} // namespace SetupCtrls

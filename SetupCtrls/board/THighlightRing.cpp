// SPDX-License-Identifier: MIT
#include "board/THighlightRing.h"

#include "ComponentState.h"
#include "board/HighlightKeyboard_p.h"
#include "board/MarkerBoard.h"

#include <QPainter>

namespace SetupCtrls {

THighlightRing::THighlightRing(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole ring with one prepared image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage THighlightRing::RestImage()
{
    if (!m_prepared && !ComponentState::isDesigning(this))
        Prepare();
    return m_images.image(RingImage::TRingImages::Rest);
}

QRect THighlightRing::onParent(const QRect &geometry, const QSize &parentSize)
{
    const QRect whole(QPoint(0, 0), geometry.size());
    if (!parentSize.isValid())
        return whole;
    return QRect(QPoint(0, 0), parentSize).translated(-geometry.topLeft()).intersected(whole);
}

void THighlightRing::Prepare()
{
    m_prepared = true;
    BuildImages();
}

void THighlightRing::BuildImages()
{
    const QWidget *parent = parentWidget();
    m_imageRect = onParent(geometry(), parent ? parent->size() : QSize());
    m_images = {RingImage::buildRest(underneath(), ringStyle(), ringInImage()), {}};
}

QRectF THighlightRing::ringInImage() const
{
    const qreal ratio = devicePixelRatioF();
    return QRectF(QPointF(-m_imageRect.topLeft()) * ratio,
                  QSizeF(RingImage::deviceSize(size(), ratio)));
}

QImage THighlightRing::underneath()
{
    if (m_imageRect.isEmpty())
        return {};
    // At device resolution, so that the ring is computed for every pixel the screen shows.
    QImage image = RingImage::canvas(m_imageRect.size(), devicePixelRatioF());
    if (image.isNull())
        return {};
    image.fill(palette().color(QPalette::Window));
    if (MarkerBoard *board = MarkerBoard::of(*this)) {
        board->drawBeneath(image, *this, m_imageRect);
    } else if (QWidget *parent = parentWidget()) {
        QPainter painter(&image);
        parent->render(&painter, QPoint(), QRegion(m_imageRect.translated(pos())),
                       QWidget::DrawWindowBackground);
    }
    return image;
}

void THighlightRing::paintEvent(QPaintEvent *)
{
    // Only a run-time ring is ever prepared; a designer rebuilds the images at every paint.
    if (!m_prepared) {
        if (ComponentState::isDesigning(this))
            BuildImages();
        else
            Prepare();
    }
    const RingImage::TRingImages::TBand band = shownBand();
    // Most markers are never lit in a session, so their lit images wait for the first time.
    if (!m_images.has(band) && !m_imageRect.isEmpty())
        m_images.lit = RingImage::buildLit(underneath(), ringStyle(), ringInImage());
    QPainter painter(this);
    if (m_images.has(band))
        painter.drawImage(m_imageRect.topLeft(), m_images.source(band), m_images.sourceRect(band));
    if (HighlightKeyboard::showsIndicator(*this))
        HighlightKeyboard::paintIndicator(painter, rect());
}

} // namespace SetupCtrls

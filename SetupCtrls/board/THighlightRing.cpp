// SPDX-License-Identifier: MIT
#include "board/THighlightRing.h"

#include "ComponentState.h"
#include "board/HighlightKeyboard.h"
#include "board/MarkerGroup.h"
#include "board/TBoardImage.h"

#include <QPainter>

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

void THighlightRing::Prepare()
{
    m_prepared = true;
    BuildImages();
}

void THighlightRing::BuildImages()
{
    m_images = {RingImage::buildRest(underneath(), ringStyle()), {}};
}

QImage THighlightRing::underneath()
{
    // At device resolution, so that the ring is computed for every pixel the screen shows.
    QImage image = RingImage::canvas(size(), devicePixelRatioF());
    image.fill(palette().color(QPalette::Window));
    if (auto *board = static_cast<TBoardImage *>(MarkerGroup::boardOf(*this))) {
        // The rings below paint before this one: in this capture too, at rest, as at start.
        QList<TBoardImage::Layer> below;
        for (QWidget *ring : MarkerGroup::beneath(*this))
            below.append({ring->pos(), static_cast<THighlightRing *>(ring)->RestImage()});
        board->drawBeneath(image, geometry(), below);
    } else if (QWidget *parent = parentWidget()) {
        QPainter painter(&image);
        parent->render(&painter, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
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
    if (!m_images.has(band))
        m_images.lit = RingImage::buildLit(underneath(), ringStyle());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_images.source(band), m_images.sourceRect(band));
    if (HighlightKeyboard::showsIndicator(*this))
        HighlightKeyboard::paintIndicator(painter, rect());
}

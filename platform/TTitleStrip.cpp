// SPDX-License-Identifier: MIT
#include "TTitleStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace SetupCtrls {

// Paints a sub-window's caption and turns left-button drags on it into moves of that sub-window,
// which is the strip's parent widget. A press stores the grab point, each move works out the
// wanted corner from it and passes that through keptInArea, and the release ends the drag.
// Painting and dragging both go through parentWidget(), so the strip has to remain a direct child
// of the sub-window it was built for.
TTitleStrip::TTitleStrip(QWidget *subWindow) : QWidget(subWindow), m_closeBox(new QToolButton(this))
{
    setObjectName(QStringLiteral("TitleStrip"));
    m_closeBox->setObjectName(QStringLiteral("CloseBox"));
    m_closeBox->setAccessibleName(tr("Close"));
    m_closeBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_closeBox->setAutoRaise(true);
    // Clicking the box leaves the keyboard focus where it was.
    m_closeBox->setFocusPolicy(Qt::NoFocus);
    connect(m_closeBox, &QToolButton::clicked, subWindow, &QWidget::close);
}

void TTitleStrip::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

int TTitleStrip::stripHeight() const
{
    return fontMetrics().height() + 6;
}

QPoint TTitleStrip::keptInArea(const QPoint &wanted, const QSize &subWindow, int stripHeight,
                               const QSize &area)
{
    // A 300 wide sub-window in a 500 wide area gets x from 0 to 200; in a 200 wide area it gets
    // -100 to 0, so either end can be brought into view. Taking min and max with 0 keeps the lower
    // bound below the upper one, which std::clamp requires.
    const int x = std::clamp(wanted.x(), std::min(0, area.width() - subWindow.width()),
                             std::max(0, area.width() - subWindow.width()));
    // Only the strip has to fit: with an area 400 high and a strip of 20, y goes up to 380 and the
    // rest hangs below the edge.
    const int y = std::clamp(wanted.y(), 0, std::max(0, area.height() - stripHeight));
    return {x, y};
}

void TTitleStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(m_active ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(colours.color(m_active ? QPalette::HighlightedText : QPalette::WindowText));
    // Leaves out the close box's width, so a long title is elided before it runs under the box.
    const QRect text = rect().adjusted(4, 0, -m_closeBox->width() - 2, 0);
    painter.drawText(
        text, Qt::AlignVCenter | Qt::AlignLeft,
        fontMetrics().elidedText(parentWidget()->windowTitle(), Qt::ElideRight, text.width()));
}

void TTitleStrip::resizeEvent(QResizeEvent *)
{
    const int side = height() - 2;
    m_closeBox->setGeometry(width() - side - 1, 1, side, side);
}

void TTitleStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    // Taken in the sub-window's coordinates, so that subtracting it from the pointer's place in
    // the area gives the sub-window's top left corner.
    m_grab = mapTo(parentWidget(), event->position().toPoint());
}

void TTitleStrip::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *subWindow = parentWidget();
    QWidget *area = subWindow->parentWidget();
    if (!m_dragging || !area)
        return QWidget::mouseMoveEvent(event);
    // The strip moves along under the pointer, so the position is taken from the screen. Pointer
    // at (150, 90) in the area and grab at (30, 10) give (120, 80).
    const QPoint wanted = area->mapFromGlobal(event->globalPosition().toPoint()) - m_grab;
    subWindow->move(keptInArea(wanted, subWindow->size(), height(), area->size()));
}

void TTitleStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace SetupCtrls

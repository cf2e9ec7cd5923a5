// SPDX-License-Identifier: MIT
#include "board/TRadioPanel.h"

#include "Anchors.h"
#include "ComponentState.h"

#include <QPainter>
#include <QPalette>

namespace SetupCtrls {

namespace {
// Draws one bevel of the given width just inside rect and returns what lies inside it.
QRect drawBevel(QPainter &painter, const QPalette &palette, QRect rect,
                TRadioPanel::TBevelCut bevel, int width)
{
    // A bevel of none takes no room, whatever the width, so the next thing paintEvent draws starts
    // at the same edge.
    if (bevel == TRadioPanel::bvNone)
        return rect;
    QColor topLeft = palette.color(QPalette::Light);
    QColor bottomRight = palette.color(QPalette::Dark);
    // The colours start out as a raised bevel, light above and dark below. bvSpace gives both
    // edges the button colour, so the palette's Button entry alone decides how it looks.
    if (bevel == TRadioPanel::bvLowered)
        std::swap(topLeft, bottomRight);
    else if (bevel == TRadioPanel::bvSpace)
        topLeft = bottomRight = palette.color(QPalette::Button);
    // Each pass draws a ring one pixel thick and shrinks the rectangle by it: 194 by 100 with
    // width 2 comes back as 190 by 96. The loop ends early once nothing is left to draw in.
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}
} // namespace

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent), TControl(this), m_lines(new TStringList(this))
{
    resize(194, 100);
    // Also turns m_visible from its initial true to false.
    setVisible(false);
}

TRadioPanel::~TRadioPanel() = default;

void TRadioPanel::setVisible(bool visible)
{
    // QWidget's show() and hide() come through this override too, so they change the stored value
    // as well.
    m_visible = visible;
    QWidget::setVisible(visible);
}

void TRadioPanel::setFinalAnchors(Controls::TAnchors anchors)
{
    // Until a popup holds the panel the anchors are only stored. setInPopup() does not apply them,
    // so whoever takes the panel in has to.
    if (m_inPopup)
        SetupCtrls::Anchors::set(this, anchors);
    m_finalAnchors = anchors;
}

void TRadioPanel::setBevelInner(TBevelCut bevel)
{
    if (m_bevelInner == bevel)
        return;
    m_bevelInner = bevel;
    update();
}

void TRadioPanel::setBevelOuter(TBevelCut bevel)
{
    if (m_bevelOuter == bevel)
        return;
    m_bevelOuter = bevel;
    update();
}

void TRadioPanel::setBevelWidth(int width)
{
    if (m_bevelWidth == width)
        return;
    m_bevelWidth = width;
    update();
}

void TRadioPanel::setBorderWidth(int width)
{
    if (m_borderWidth == width)
        return;
    m_borderWidth = width;
    update();
}

void TRadioPanel::setBorderStyle(Controls::TBorderStyle style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    update();
}

void TRadioPanel::setColor(TColor color)
{
    // Comes before the comparison, so that setting the colour the panel already has still makes it
    // stop following its parent.
    setParentColor(false);
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TRadioPanel::paintEvent(QPaintEvent *)
{
    // In a designer the panel stays on view, but its stored Visible goes back to false once.
    if (ComponentState::isDesigning(this) && !m_designHidden) {
        // The member is set directly, because setVisible(false) would take the panel off the
        // designer's view.
        m_designHidden = true;
        m_visible = false;
    }
    QPainter painter(this);
    // Works from the outside in, each step leaving a smaller rectangle. A single 3D border, outer
    // bevel 1, border width 3 and inner bevel 1 take 2 + 1 + 3 + 1 = 7 pixels from each side.
    QRect inside = rect();
    // Without Ctl3D the border is a plain black line: QPalette(Qt::black) makes black the Button
    // colour, which bvSpace uses for both edges.
    if (m_borderStyle == Controls::bsSingle)
        inside = Ctl3D() ? drawBevel(painter, palette(), inside, bvLowered, 2)
                         : drawBevel(painter, QPalette(Qt::black), inside, bvSpace, 1);
    inside = drawBevel(painter, palette(), inside, m_bevelOuter, m_bevelWidth);
    inside.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    inside = drawBevel(painter, palette(), inside, m_bevelInner, m_bevelWidth);
    // A panel without a parent falls back to its own colour even while ParentColor holds.
    const QWidget *above = parentWidget();
    painter.fillRect(inside, ParentColor() && above
                                 ? above->palette().color(above->backgroundRole())
                                 : TColors::toQColor(m_color));
}

} // namespace SetupCtrls

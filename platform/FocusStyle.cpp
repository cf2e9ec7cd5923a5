// SPDX-License-Identifier: MIT
#include "FocusStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace SetupCtrls {

namespace {
constexpr int RingWidth = 2;

bool focused(const QStyleOption *option)
{
    return option->state & QStyle::State_HasFocus;
}
} // namespace

FocusStyle::FocusStyle(QStyle *base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // The base style draws it only once a key has moved the focus, and faintly.
        if (focused(option))
            paintRing(*painter, option->rect, option->palette);
        return;
    case PE_PanelButtonCommand:
    case PE_FrameLineEdit:
    case PE_Frame:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Over the outline of a button, a field and a text.
        if (focused(option))
            paintRing(*painter, option->rect, option->palette);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The entry the keys select, its drop-down not open: the base style draws nothing for it.
    const bool keyboardEntry = element == CE_MenuBarItem && widget && widget->hasFocus() &&
                               (option->state & State_Selected) && !(option->state & State_Sunken);
    if (keyboardEntry)
        paintRing(*painter, option->rect, option->palette);
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // A text's frame as wide as the ring, which the text would cover otherwise.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
        return std::max(base, RingWidth);
    return base;
}

void FocusStyle::paintRing(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight).darker(130), RingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen of 2 centred on a line 1 pixel in covers the outermost 2 pixels.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

void FocusStyle::install()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) ||
        qobject_cast<FocusStyle *>(QApplication::style()))
        return;
    // Over the style the user chose (-style) or the platform's.
    QApplication::setStyle(new FocusStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QProxyStyle>

namespace SetupCtrls {

// The application's style, with the keyboard's focus shown wherever it is (WCAG 2.4.7): a ring 2
// pixels wide in a darker highlight colour around a focused button, check box, field or text, and
// around the menu bar's entry the keyboard has selected, also when the focus came by a click or
// with a window, not only by Tab. Everything else is the style's own.
class PLATFORM_EXPORT FocusStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes `base` over; null: the style the application would use.
    explicit FocusStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // The ring, along the inside of `rect`.
    static void paintRing(QPainter &painter, const QRect &rect, const QPalette &palette);
    // Makes the application's style a FocusStyle over the one it has, once; later calls do
    // nothing, and so does a program without widgets.
    static void install();
};

} // namespace SetupCtrls

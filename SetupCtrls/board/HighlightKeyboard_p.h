// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QWidgetList>
#include <Qt>

class QKeyEvent;
class QPainter;
class QWidget;
class TourStop;

// The markers for a keyboard user: the order Tab walks them in, which focus changes act as the
// mouse, which keys press a marker and what pressing does, and the focus indicator.
namespace HighlightKeyboard {

// The indexes of `places` in reading order: lines from top to bottom, each left to right. A place
// joins the line above when they overlap by at least half the smaller of the two heights.
QList<int> readingOrder(const QList<QRect> &places);
// Puts `markers` into the tab chain in reading order.
void orderTabs(const QWidgetList &markers);
// Focus that comes with Tab or Shift+Tab acts as the mouse entering or leaving; any other
// (the window activated, a popup closed, a click) does not.
bool actsAsMouse(Qt::FocusReason reason);
// Space and Return press a marker as a click does.
bool pressesMarker(const QKeyEvent &event);
// What pressing a marker does: its group lights as for the mouse, then the marker is clicked.
void press(TourStop &marker);
// Shown on a focused marker once the keyboard has moved the focus in its window.
bool showsIndicator(const QWidget &marker);
// A frame along the marker's edge, dark outside and light inside, so it shows on any photograph.
void paintIndicator(QPainter &painter, const QRect &rect);

} // namespace HighlightKeyboard

// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QWidgetList>
#include <Qt>

class QKeyEvent;
class QPainter;
class QWidget;

namespace SetupCtrls {

class TourStop;

// The markers for a keyboard user: the order Tab walks them in, which focus changes act as the
// mouse, which keys press a marker and what pressing does, and the focus indicator.
namespace HighlightKeyboard {

// The indexes of `places` in reading order: lines from top to bottom, each left to right. A place
// joins the line above when they overlap by at least half the smaller of the two heights.
QList<int> readingOrder(const QList<QRect> &places);
// Puts `groups` of linked markers into the tab chain as one stop each, as a group of radio buttons
// is: in reading order of all their markers, a group stands where its first marker does, which
// takes the focus by Tab while the others take none. A hidden marker is no group's stop.
void orderTabs(const QList<QWidgetList> &groups);
// Focus that comes with Tab or Shift+Tab acts as the mouse entering or leaving; any other
// (the window activated, a popup closed, a click) does not.
bool actsAsMouse(Qt::FocusReason reason);
// Space and Return press a marker as a click does.
bool pressesMarker(const QKeyEvent &event);
// What pressing a marker does: its group lights as for the mouse, then the marker is clicked.
void press(TourStop &marker);
// Shown on a marker whenever it has the keys.
bool showsIndicator(const QWidget &marker);
// A frame along the edge of a marker, or of the photograph, dark outside and light inside, so it
// shows on any photograph.
void paintIndicator(QPainter &painter, const QRect &rect);

} // namespace HighlightKeyboard

} // namespace SetupCtrls

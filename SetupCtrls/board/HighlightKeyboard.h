// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include <QList>
#include <QRect>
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
SETUPCTRLS_EXPORT QList<int> readingOrder(const QList<QRect> &places);
// Puts the markers on `board` into the tab chain in reading order.
SETUPCTRLS_EXPORT void orderTabs(QWidget &board);
// True when the window of `board`, activated now, would give the focus to a marker on it: the
// window has no focus widget yet, and its first Tab stop, which Qt then chooses, is such a marker.
SETUPCTRLS_EXPORT bool activationFocusesMarker(const QWidget &board);
// Focus that comes with Tab or Shift+Tab acts as the mouse entering or leaving; any other
// (the window activated, a popup closed, a click) does not.
SETUPCTRLS_EXPORT bool actsAsMouse(Qt::FocusReason reason);
// The focus came to `marker`: by Tab it enters as the mouse does, and the popup that opens leaves
// the focus with the marker.
SETUPCTRLS_EXPORT void focusIn(TourStop &marker, Qt::FocusReason reason);
// Space and Return press a marker as a click does.
SETUPCTRLS_EXPORT bool pressesMarker(const QKeyEvent &event);
// What pressing a marker does: its group lights as for the mouse, then the marker is clicked.
SETUPCTRLS_EXPORT void press(TourStop &marker);
// Shown on a focused marker once the keyboard has moved the focus in its window.
SETUPCTRLS_EXPORT bool showsIndicator(const QWidget &marker);
// A frame along the marker's edge, dark outside and light inside, so it shows on any photograph.
SETUPCTRLS_EXPORT void paintIndicator(QPainter &painter, const QRect &rect);

} // namespace HighlightKeyboard

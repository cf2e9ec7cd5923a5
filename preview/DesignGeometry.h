// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

// Where a selected control's handles lie and what dragging them or pressing a key makes of its
// geometry: plain functions, in the coordinates of the control's parent.
namespace DesignGeometry {

enum Handle { None, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// The side of a handle's square, centred on a corner or the middle of a side of the frame.
constexpr int HandleSize = 7;
// The larger step of the arrow keys, with Shift.
constexpr int LargeStep = 8;

QRect handleRect(const QRect &frame, Handle handle);
// The handle at point, or None. A point more than two pixels inside the frame is on none, so
// that even a thin control can be taken by its middle and moved.
Handle handleAt(const QRect &frame, const QPoint &point);
// The geometry moved the least so that it lies within area (a marker on its photograph), at
// area's left or top where it is wider or higher; a null area holds it anywhere.
QRect keptWithin(const QRect &geometry, const QRect &area);
// The geometry after a handle is dragged by delta: the edges it holds follow, never past the
// opposite edge, so that width and height stay at least 1; with a non-null area an edge moving
// out stops at the area's edge (or where it stood, if it stood past it already).
QRect resized(const QRect &geometry, Handle handle, const QPoint &delta, const QRect &area = {});
// The geometry after an arrow key: moved by step, or with resize its right or bottom edge moved
// by step (Left and Up make it smaller, to no less than 1); kept within a non-null area.
QRect nudged(const QRect &geometry, int key, bool resize, int step, const QRect &area = {});

} // namespace DesignGeometry

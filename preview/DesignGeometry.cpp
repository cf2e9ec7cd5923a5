// SPDX-License-Identifier: MIT
#include "DesignGeometry.h"

#include <Qt>

#include <algorithm>
#include <array>

namespace DesignGeometry {

namespace {

QPoint anchor(const QRect &frame, Handle handle)
{
    const int left = frame.left();
    // QRect::right() is left + width - 1, so the edge is worked out here as one past the last
    // pixel: left 10 and width 20 give 30, not 29. The bottom is treated alike.
    const int right = frame.left() + frame.width();
    const int top = frame.top();
    const int bottom = frame.top() + frame.height();
    const int middleX = left + frame.width() / 2;
    const int middleY = top + frame.height() / 2;
    switch (handle) {
    case TopLeft:
        return {left, top};
    case Top:
        return {middleX, top};
    case TopRight:
        return {right, top};
    case Right:
        return {right, middleY};
    case BottomRight:
        return {right, bottom};
    case Bottom:
        return {middleX, bottom};
    case BottomLeft:
        return {left, bottom};
    case Left:
        return {left, middleY};
    case None:
        break;
    }
    return {};
}

} // namespace

QRect handleRect(const QRect &frame, Handle handle)
{
    if (handle == None)
        return {};
    const QPoint centre = anchor(frame, handle);
    // HandleSize / 2 is 3 in whole numbers, so a handle centred on 30 covers the pixels 27 to 33.
    return {centre.x() - HandleSize / 2, centre.y() - HandleSize / 2, HandleSize, HandleSize};
}

Handle handleAt(const QRect &frame, const QPoint &point)
{
    // This comes before the handles, whose squares reach further in. On a frame of 20 by 20 at the
    // origin the point (3, 3) lies in the top left square, but counts as the body and moves the
    // control.
    if (frame.adjusted(2, 2, -2, -2).contains(point))
        return None;
    // Corners first: on a small frame they lie over the middles of the sides.
    static constexpr std::array order{TopLeft, TopRight, BottomRight, BottomLeft,
                                      Top,     Right,    Bottom,      Left};
    const auto hit = std::find_if(order.begin(), order.end(), [&](Handle handle) {
        return handleRect(frame, handle).contains(point);
    });
    return hit == order.end() ? None : *hit;
}

QRect keptWithin(const QRect &geometry, const QRect &area)
{
    if (area.isNull())
        return geometry;
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        // The maximum is taken last, so the start of the area wins when the length does not fit.
        // In an area from 0 to 100, start 95 with length 20 becomes 80; with length 120 the
        // minimum gives -20 and the result is 0.
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {within(geometry.x(), geometry.width(), area.x(), area.width()),
            within(geometry.y(), geometry.height(), area.y(), area.height()), geometry.width(),
            geometry.height()};
}

QRect resized(const QRect &geometry, Handle handle, const QPoint &delta, const QRect &area)
{
    const bool bounded = !area.isNull();
    // An edge that moves out stops at the area's edge, or where it stood if it stood past it.
    const auto lower = [&](int edge, int by, int bound) {
        return bounded && by < 0 ? std::max(edge + by, std::min(edge, bound)) : edge + by;
    };
    const auto upper = [&](int edge, int by, int bound) {
        return bounded && by > 0 ? std::min(edge + by, std::max(edge, bound)) : edge + by;
    };
    // Edges are moved rather than sizes, with right and bottom one past the last pixel, so that
    // right - left is the width again at the end.
    int left = geometry.left();
    int top = geometry.top();
    int right = geometry.left() + geometry.width();
    int bottom = geometry.top() + geometry.height();
    // The opposite edge limits the drag after the area has: the left edge of a control from 10 to
    // 30, dragged by 50, stops at 29 and leaves a width of 1. No handle holds two opposite edges,
    // so the limit itself stands still.
    if (handle == TopLeft || handle == Left || handle == BottomLeft)
        left = std::min(lower(left, delta.x(), area.left()), right - 1);
    if (handle == TopRight || handle == Right || handle == BottomRight)
        right = std::max(upper(right, delta.x(), area.left() + area.width()), left + 1);
    if (handle == TopLeft || handle == Top || handle == TopRight)
        top = std::min(lower(top, delta.y(), area.top()), bottom - 1);
    if (handle == BottomLeft || handle == Bottom || handle == BottomRight)
        bottom = std::max(upper(bottom, delta.y(), area.top() + area.height()), top + 1);
    return {left, top, right - left, bottom - top};
}

QRect nudged(const QRect &geometry, int key, bool resize, int step, const QRect &area)
{
    QPoint delta;
    switch (key) {
    case Qt::Key_Left:
        delta = {-step, 0};
        break;
    case Qt::Key_Right:
        delta = {step, 0};
        break;
    case Qt::Key_Up:
        delta = {0, -step};
        break;
    case Qt::Key_Down:
        delta = {0, step};
        break;
    default:
        // Another key gives back the same geometry, which a caller can compare with the old one to
        // see that nothing is to be done.
        return geometry;
    }
    if (!resize)
        return keptWithin(geometry.translated(delta), area);
    // The delta lies along one axis, so of the two edges this corner holds just one moves. With
    // step 8, Left takes a width of 5 to 1.
    return resized(geometry, BottomRight, delta, area);
}

} // namespace DesignGeometry

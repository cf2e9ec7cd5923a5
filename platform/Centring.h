// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace SetupCtrls {

// Where a rectangle goes in an area: centred in it, or kept inside it.

// Where something of extent `inner` starts when centred in `outer`, truncating toward zero: one
// pixel too wide still starts at 0.
constexpr int centredOffset(int outer, int inner)
{
    return (outer - inner) / 2;
}

// The top-left corner that centres something of size `size` in `area`.
inline QPoint centredIn(const QRect &area, const QSize &size)
{
    return {area.x() + centredOffset(area.width(), size.width()),
            area.y() + centredOffset(area.height(), size.height())};
}

// The top-left corner that keeps `outer` inside `area`, horizontal first: moved right to the area's
// left edge, else left until its right edge touches the area's; then the same downwards.
inline QPoint keptWithin(const QRect &outer, const QRect &area)
{
    QPoint place = outer.topLeft();
    if (place.x() < area.left())
        place.setX(area.left());
    else if (place.x() + outer.width() > area.left() + area.width())
        place.setX(area.left() + area.width() - outer.width());
    if (place.y() < area.top())
        place.setY(area.top());
    else if (place.y() + outer.height() > area.top() + area.height())
        place.setY(area.top() + area.height() - outer.height());
    return place;
}

} // namespace SetupCtrls

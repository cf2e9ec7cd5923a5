// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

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

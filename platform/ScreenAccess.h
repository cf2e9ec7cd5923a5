// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace SetupCtrls {

// The cursor and the screen as components see them. Tests steer the values through the
// overrides instead of moving a real pointer or changing a real display.
class PLATFORM_EXPORT ScreenAccess
{
public:
    static QPoint cursorPos();
    static QRect screenRect();
    static int pixelsPerInch();

    static void setCursorPosOverride(std::optional<QPoint> pos);
    static void setScreenRectOverride(std::optional<QRect> rect);
    static void setPixelsPerInchOverride(std::optional<int> ppi);
};

} // namespace SetupCtrls

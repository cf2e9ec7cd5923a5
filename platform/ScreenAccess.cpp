// SPDX-License-Identifier: MIT
#include "ScreenAccess.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace SetupCtrls {

namespace {
// Answers questions about the cursor and the primary screen, with optional overrides that take the
// place of the real values. Each getter looks in the one static Overrides first and asks Qt only
// where a field is unset.
struct Overrides
{
    std::optional<QPoint> cursorPos;
    std::optional<QRect> screenRect;
    std::optional<int> pixelsPerInch;
};

Overrides &overrides()
{
    static Overrides o;
    return o;
}
} // namespace

QPoint ScreenAccess::cursorPos()
{
    // value_or() takes its argument by value, so the real cursor is queried even with an override
    // set.
    return overrides().cursorPos.value_or(QCursor::pos());
}

QRect ScreenAccess::screenRect()
{
    if (overrides().screenRect)
        return *overrides().screenRect;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without any screen a fixed size keeps callers from getting an empty rectangle.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

int ScreenAccess::pixelsPerInch()
{
    if (overrides().pixelsPerInch)
        return *overrides().pixelsPerInch;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// Passing std::nullopt brings the real position back; the other two setters work alike.
void ScreenAccess::setCursorPosOverride(std::optional<QPoint> pos)
{
    overrides().cursorPos = pos;
}

void ScreenAccess::setScreenRectOverride(std::optional<QRect> rect)
{
    overrides().screenRect = rect;
}

void ScreenAccess::setPixelsPerInchOverride(std::optional<int> ppi)
{
    overrides().pixelsPerInch = ppi;
}

} // namespace SetupCtrls

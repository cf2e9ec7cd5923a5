// SPDX-License-Identifier: MIT
#include "SubWindows.h"

#include <QGuiApplication>

namespace SetupCtrls {

namespace {
std::optional<bool> & override()
{
    static std::optional<bool> value;
    return value;
}
} // namespace

bool SubWindows::enabled()
{
    if (override())
        return *override();
    // A Wayland compositor places top-level windows itself; only its popups follow a parent.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SubWindows::setOverride(std::optional<bool> enabled)
{
    override() = enabled;
}

} // namespace SetupCtrls

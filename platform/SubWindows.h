// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <optional>

namespace SetupCtrls {

// Where the platform cannot place top-level windows (Wayland), the windows that must stand at a
// place become floating sub-windows inside their main window. The choice is made here only, and
// tests steer it through the override.
namespace SubWindows {

// True on a Wayland platform, unless overridden.
PLATFORM_EXPORT bool enabled();
PLATFORM_EXPORT void setOverride(std::optional<bool> enabled);

} // namespace SubWindows

} // namespace SetupCtrls

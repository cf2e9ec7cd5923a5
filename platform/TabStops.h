// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

class QWidget;

namespace SetupCtrls {

// The first widget inside `container` that Tab reaches, in the focus chain from the container on:
// enabled, shown within the container and taking focus by Tab. Null when there is none.
PLATFORM_EXPORT QWidget *firstTabStop(const QWidget &container);

} // namespace SetupCtrls

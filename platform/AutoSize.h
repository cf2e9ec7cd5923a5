// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QSize>

class QWidget;

namespace SetupCtrls {

namespace AutoSize {

// What switching a container's auto-size on and at once off again does to its children: the
// visible ones move together so that their bounding box starts at the top-left corner. Returns
// the box's size, which the container's client area is to take.
PLATFORM_EXPORT QSize fitChildren(QWidget *container);

} // namespace AutoSize

} // namespace SetupCtrls

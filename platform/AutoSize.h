#pragma once

#include <QSize>

class QWidget;

namespace AutoSize {

// What switching a container's auto-size on and at once off again does to its children: the
// visible ones move together so that their bounding box starts at the top-left corner. Returns
// the box's size, which the container's client area is to take.
QSize fitChildren(QWidget *container);

} // namespace AutoSize

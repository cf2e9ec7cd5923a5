// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "PlatformExport.h"

#include <QRect>

class QWidget;

namespace SetupCtrls {

// Anchors of the component model, which Qt layouts do not have: a child keeps its distances to
// the anchored sides of its parent when the parent is resized. Anchored to neither side of an
// axis, the child keeps its centre at the same relative place along it. A child whose bounds are
// changed by code takes those bounds as its new starting point. Children default to
// [akLeft, akTop], which never moves them.
class PLATFORM_EXPORT Anchors
{
public:
    static void set(QWidget *child, Controls::TAnchors anchors);
    static Controls::TAnchors of(const QWidget *child);

    // Where a child that had bounds start in a parent of size parentStart goes once the parent
    // measures parent.
    static QRect follow(const QRect &start, const QSize &parentStart, const QSize &parent,
                        Controls::TAnchors anchors);
};

} // namespace SetupCtrls

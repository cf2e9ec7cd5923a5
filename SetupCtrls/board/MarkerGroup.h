// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QWidgetList>

class QObject;

// Which markers act as one. Every relay between markers, a marker's accessible state, the
// keyboard order and the check of a shared panel ask here. Markers are linked when they lie on
// the same board image and have an equal Title and an equal HighlightType. Off a board image a
// marker is linked to no other: it is a group of its own. Markers and board images are recognised
// by their exact class; a derived class does not count.
namespace MarkerGroup {

// True when `object` is a marker.
SETUPCTRLS_EXPORT bool isMarker(const QObject *object);
// The board image `marker` lies on, or null.
SETUPCTRLS_EXPORT QWidget *boardOf(const QWidget &marker);
// The markers among the children of `parent`, in its child order: from the bottom of the z-order
// up.
SETUPCTRLS_EXPORT QWidgetList markersOn(const QWidget &parent);
// True when `a` and `b` are markers that act as one; a marker on a board image is linked to
// itself.
SETUPCTRLS_EXPORT bool linked(const QWidget &a, const QWidget &b);
// The markers on `marker`'s board image that lie below it and show beneath it: not hidden and
// overlapping it. From the bottom up.
SETUPCTRLS_EXPORT QWidgetList beneath(const QWidget &marker);
// `marker` and the markers linked to it, in the board image's child order; off a board image,
// `marker` alone.
SETUPCTRLS_EXPORT QWidgetList of(const QWidget &marker);

} // namespace MarkerGroup

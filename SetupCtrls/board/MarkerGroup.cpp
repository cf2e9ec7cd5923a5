// SPDX-License-Identifier: MIT
#include "board/MarkerGroup.h"

#include <QVariant>
#include <QWidget>

namespace MarkerGroup {

namespace {
// By class name and published properties: the marker and the board image ask this helper, so it
// cannot include them.
bool isExactly(const QObject *object, const char *className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}
} // namespace

bool isMarker(const QObject *object)
{
    return isExactly(object, "TBoardHighlight");
}

QWidget *boardOf(const QWidget &marker)
{
    QWidget *parent = marker.parentWidget();
    // Only the direct parent counts; a board image further up does not.
    return isExactly(parent, "TBoardImage") ? parent : nullptr;
}

QWidgetList markersOn(const QWidget &parent)
{
    QWidgetList markers;
    for (QObject *child : parent.children()) {
        if (isMarker(child))
            markers.append(static_cast<QWidget *>(child));
    }
    return markers;
}

bool linked(const QWidget &a, const QWidget &b)
{
    // The marker checks matter because properties missing on both sides would compare as equal
    // invalid variants. Once `a` has a board, the equal parent puts `b` on the same one.
    return isMarker(&a) && isMarker(&b) && boardOf(a) && a.parentWidget() == b.parentWidget() &&
           a.property("Title") == b.property("Title") &&
           a.property("HighlightType") == b.property("HighlightType");
}

QWidgetList beneath(const QWidget &marker)
{
    const QWidget *board = boardOf(marker);
    QWidgetList below;
    for (QWidget *other : board ? markersOn(*board) : QWidgetList()) {
        // Children later in the list are stacked above the marker, so the walk ends at the marker
        // itself.
        if (other == &marker)
            break;
        // isHidden, unlike isVisible, still lets markers count while their board is not on screen.
        if (!other->isHidden() && other->geometry().intersects(marker.geometry()))
            below.append(other);
    }
    return below;
}

QWidgetList of(const QWidget &marker)
{
    if (!boardOf(marker))
        return {const_cast<QWidget *>(&marker)};
    QWidgetList group;
    for (QWidget *other : markersOn(*marker.parentWidget())) {
        // This holds for the marker itself too, so it needs no separate append.
        if (linked(marker, *other))
            group.append(other);
    }
    return group;
}

} // namespace MarkerGroup

// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

namespace SetupCtrls {

// Where a marker's popup window goes and how its client area is laid out: pure geometry, in pixels
// of the client area unless an outer size is named.
namespace PopupPlacement {

constexpr int Margin = 6;
constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;
constexpr int StatusHeight = 19;
// Between the panel and the memo.
constexpr int PanelGap = 1;
// From the top of the button row to the bottom of the client area.
constexpr int ButtonRowOffset = ButtonHeight + StatusHeight;
// From the left of the Done button to the right of the client area.
constexpr int DoneButtonOffset = ButtonWidth + Margin;
// What the client area holds below the panel besides the memo.
constexpr int HeightBelowPanel = PanelGap + Margin + ButtonHeight + StatusHeight;
// The memo's height without a panel.
constexpr int DefaultMemoHeight = 58;
constexpr int MinOuterWidth = 194;
constexpr int MinOuterHeight = 122;
// The outer height without a panel.
constexpr int BareOuterHeight = 141;
// How far below the markers' parent a popup without a panel opens.
constexpr int DropBelowParent = 38;

// Where the controls below the panel go in a client area of the given size.
struct Layout
{
    QRect status;
    QRect previous;
    QRect next;
    QRect done;
    QRect memo;
};
Layout layout(const QSize &client, int memoHeight);

// The client size for content of the given size: widened, where needed, so that the window with
// its frame is at least minimumOuter.
QSize clientFor(const QSize &content, const QSize &minimumOuter, const QMargins &frame);

// The popup's outer top-left corner, in the coordinates in which `host`, the markers' parent, is
// given. With a panel laid out at `panelPlace` in those coordinates: where the panel was, moved
// along as far as the host has moved from `home`, the place it was laid out at (no home: not
// moved). Without a panel: left-aligned with the host, DropBelowParent pixels below it.
QPoint besideHost(const QRect &host, std::optional<QPoint> home, std::optional<QPoint> panelPlace);

// Where a popup stands, laid out at `place` for its designed size, whose memo grew `grown` pixels
// for its text: with a panel it keeps its bottom edge, nearest the spot it explains; without one,
// below the markers' parent, its top edge.
QPoint grownPlace(const QPoint &place, int grown, bool withPanel);

// The frame that `outer` makes around `inner`; none while it does not enclose it, as when the
// window manager has framed the window but not yet given the frame its size.
QMargins frameAround(const QRect &outer, const QRect &inner);

// What the cursor's place means once the mouse has left the client area, in screen coordinates:
// outside the outer rectangle the popup is left; back in the client area it is not; on the frame
// the window system tells nothing more, so it has to be watched.
enum class LeaveState { Left, Inside, OnFrame };
LeaveState leaveState(const QRect &outer, const QRect &client, const QPoint &cursor);

// Whether `point` lies on the way from the rectangle `from` to `to`: within the smallest convex
// area that holds both, edges included, which a straight move from one into the other never
// leaves.
bool onTheWay(const QRect &from, const QRect &to, const QPoint &point);

} // namespace PopupPlacement

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "board/PopupPlacement_p.h"

#include "Centring.h"

namespace PopupPlacement {

Layout layout(const QSize &client, int memoHeight)
{
    const int cw = client.width();
    const int ch = client.height();
    const int buttonTop = ch - ButtonRowOffset;
    Layout result;
    result.status = QRect(0, ch - StatusHeight, cw, StatusHeight);
    result.previous = QRect(Margin, buttonTop, ButtonWidth, ButtonHeight);
    result.next = QRect(centredOffset(cw, ButtonWidth), buttonTop, ButtonWidth, ButtonHeight);
    result.done = QRect(cw - DoneButtonOffset, buttonTop, ButtonWidth, ButtonHeight);
    result.memo = QRect(Margin, buttonTop - Margin - memoHeight, cw - 2 * Margin, memoHeight);
    return result;
}

QSize clientFor(const QSize &content, const QSize &minimumOuter, const QMargins &frame)
{
    return content.expandedTo(minimumOuter.shrunkBy(frame));
}

QPoint besideHost(const QRect &host, std::optional<QPoint> home, std::optional<QPoint> panelPlace)
{
    if (!panelPlace)
        return QPoint(host.left(), host.top() + host.height() + DropBelowParent);
    const QPoint shift = home ? *home - *panelPlace : QPoint();
    return host.topLeft() - shift;
}

QMargins frameAround(const QRect &outer, const QRect &inner)
{
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const bool encloses =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return encloses ? frame : QMargins();
}

LeaveState leaveState(const QRect &outer, const QRect &client, const QPoint &cursor)
{
    if (!outer.contains(cursor))
        return LeaveState::Left;
    return client.contains(cursor) ? LeaveState::Inside : LeaveState::OnFrame;
}

} // namespace PopupPlacement

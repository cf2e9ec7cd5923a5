// SPDX-License-Identifier: MIT
#include "board/PopupPlacement_p.h"

#include "Centring.h"

#include <QList>

#include <algorithm>

namespace SetupCtrls {

namespace PopupPlacement {

namespace {
// Positive when `c` lies left of the line from `a` to `b`, zero on it.
qint64 turn(const QPoint &a, const QPoint &b, const QPoint &c)
{
    // Widened to 64 bits before multiplying, as products of screen distances can exceed an int.
    // With y growing downwards, a = (0, 0), b = (10, 0) and c = (0, 5) give 50, so a point below a
    // line running right counts as positive.
    return qint64(b.x() - a.x()) * (c.y() - a.y()) - qint64(b.y() - a.y()) * (c.x() - a.x());
}

// The convex hull of `points`, its corners in one turning direction (Andrew's monotone chain).
QList<QPoint> hull(QList<QPoint> points)
{
    // The chains below need the points sorted by x, then y; this also brings duplicates together.
    // The list must not be empty, since each chain removes a last corner.
    std::sort(points.begin(), points.end(), [](const QPoint &a, const QPoint &b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    QList<QPoint> corners;
    const auto chain = [&](auto first, auto last) {
        const qsizetype start = corners.size();
        for (auto it = first; it != last; ++it) {
            // Drops a corner that turns the wrong way, lies on a straight line or repeats another.
            // Counting from start keeps the second chain from removing corners of the first.
            while (corners.size() >= start + 2 &&
                   turn(corners.at(corners.size() - 2), corners.last(), *it) <= 0)
                corners.removeLast();
            corners.append(*it);
        }
        // The last point of one chain is the first of the other, so it is dropped here to appear
        // once.
        corners.removeLast();
    };
    chain(points.cbegin(), points.cend());
    chain(points.crbegin(), points.crend());
    return corners;
}
} // namespace

Layout layout(const QSize &client, int memoHeight)
{
    const int cw = client.width();
    const int ch = client.height();
    // Everything is measured up from the bottom edge, so a taller client gains its free space
    // above the memo.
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
    // The minimum includes the window frame, which is taken off before comparing. Content of 300 x
    // 200, a minimum of 320 x 240 and a frame of 8 left, right and below and 30 above give 304 x
    // 202.
    return content.expandedTo(minimumOuter.shrunkBy(frame));
}

QPoint besideHost(const QRect &host, std::optional<QPoint> home, std::optional<QPoint> panelPlace)
{
    if (!panelPlace)
        return QPoint(host.left(), host.top() + host.height() + DropBelowParent);
    // Keeps the offset the panel had from the board's home. With home (100, 100), panel place
    // (400, 150) and the host now at (130, 110), the shift is (-300, -50) and the result (430,
    // 160). Without a home the shift is zero and the host's own corner is used.
    const QPoint shift = home ? *home - *panelPlace : QPoint();
    return host.topLeft() - shift;
}

QPoint grownPlace(const QPoint &place, int grown, bool withPanel)
{
    // Moving up by the growth keeps the bottom edge in place: (50, 300) grown by 40 becomes (50,
    // 260).
    return withPanel ? place - QPoint(0, grown) : place;
}

QMargins frameAround(const QRect &outer, const QRect &inner)
{
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Rectangles that do not enclose one another yield no frame at all instead of negative
    // margins.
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

bool onTheWay(const QRect &from, const QRect &to, const QPoint &point)
{
    QList<QPoint> corners;
    for (const QRect &rect : {from, to}) {
        // The corners of the area the rectangle covers, its last row and column included.
        const QRect covered = rect.adjusted(0, 0, 1, 1);
        corners << covered.topLeft() << QPoint(covered.right(), covered.top())
                << QPoint(covered.left(), covered.bottom()) << covered.bottomRight();
    }
    const QList<QPoint> area = hull(corners);
    for (qsizetype i = 0; i < area.size(); ++i) {
        // The hull's corners turn in the positive direction, so a negative turn puts the point
        // outside that edge; a point on the edge still counts as on the way. The modulo closes the
        // outline from the last corner to the first.
        if (turn(area.at(i), area.at((i + 1) % area.size()), point) < 0)
            return false;
    }
    return true;
}

} // namespace PopupPlacement

} // namespace SetupCtrls

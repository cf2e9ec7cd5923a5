// SPDX-License-Identifier: MIT
#include "board/HighlightKeyboard_p.h"

#include "board/TourStop.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace SetupCtrls {

namespace HighlightKeyboard {

// Decides how the keyboard reaches and presses markers, and draws the focus frame. readingOrder()
// sorts places by top edge, gathers them into lines by overlap and sorts each line by left edge;
// orderTabs() uses that order to give each group one Tab stop. The remaining functions keep no
// state and answer for a single event or marker.
QList<int> readingOrder(const QList<QRect> &places)
{
    QList<int> byTop(places.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](int a, int b) { return places.at(a).top() < places.at(b).top(); });

    QList<QList<int>> lines;
    int lineTop = 0;
    int lineBottom = 0;
    for (const int index : std::as_const(byTop)) {
        const QRect &place = places.at(index);
        // QRect::bottom() is the last row inside, hence the + 1 for an exclusive edge.
        const int overlap =
            std::min(lineBottom, place.bottom() + 1) - std::max(lineTop, place.top());
        const int lower = std::min(lineBottom - lineTop, place.height());
        // Against a line from 0 to 20, a place from 10 to 30 overlaps by 10 and joins, and the
        // line then reaches 30; one from 12 to 32 overlaps by 8 and starts a new line. A place
        // without height gets its own line.
        if (lines.isEmpty() || 2 * overlap < lower || lower <= 0) {
            lines.append(QList<int>{index});
            lineTop = place.top();
            lineBottom = place.bottom() + 1;
            continue;
        }
        lines.last().append(index);
        lineTop = std::min(lineTop, place.top());
        lineBottom = std::max(lineBottom, place.bottom() + 1);
    }
    QList<int> order;
    for (QList<int> &line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [&](int a, int b) { return places.at(a).left() < places.at(b).left(); });
        order += line;
    }
    return order;
}

// All markers should share one parent, since their geometry() is compared directly.
void orderTabs(const QList<QWidgetList> &groups)
{
    QWidgetList markers;
    QList<qsizetype> groupOf;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (QWidget *marker : groups.at(g)) {
            markers << marker;
            groupOf << g;
        }
    }
    QList<QRect> places;
    for (const QWidget *marker : std::as_const(markers))
        places << marker->geometry();
    QList<bool> placed(groups.size(), false);
    QWidget *previous = nullptr;
    for (const int index : readingOrder(places)) {
        QWidget *marker = markers.at(index);
        // The first marker of a group in reading order that is not hidden becomes its stop; the
        // others lose Tab focus. isHidden() is used because isVisible() would also be false while
        // the board itself is not yet shown.
        const bool stop = !placed.at(groupOf.at(index)) && !marker->isHidden();
        marker->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
        if (!stop)
            continue;
        placed[groupOf.at(index)] = true;
        if (previous)
            QWidget::setTabOrder(previous, marker);
        previous = marker;
    }
}

bool actsAsMouse(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

bool pressesMarker(const QKeyEvent &event)
{
    // Enter on the number pad carries the keypad modifier, which must not count; Shift, Ctrl or
    // Alt still rule a press out.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
            event.key() == Qt::Key_Enter);
}

void press(TourStop &marker)
{
    // Entering comes first because a press can arrive without the mouse over the marker, as from a
    // screen reader.
    marker.MouseEnter();
    marker.Click();
}

bool showsIndicator(const QWidget &marker)
{
    // However the focus came, by Tab, back with a window or after a closed one.
    return marker.hasFocus();
}

void paintIndicator(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the given width and height. For 20 by 20 the dark frame
    // covers pixels 0 to 19 and the light one 1 to 18.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace HighlightKeyboard

} // namespace SetupCtrls

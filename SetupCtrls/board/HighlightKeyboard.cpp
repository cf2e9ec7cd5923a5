// SPDX-License-Identifier: MIT
#include "board/HighlightKeyboard_p.h"

#include "board/TourStop.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace HighlightKeyboard {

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
        const int overlap =
            std::min(lineBottom, place.bottom() + 1) - std::max(lineTop, place.top());
        const int lower = std::min(lineBottom - lineTop, place.height());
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

void orderTabs(const QWidgetList &markers)
{
    QList<QRect> places;
    for (const QWidget *marker : markers)
        places << marker->geometry();
    const QList<int> order = readingOrder(places);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(markers.at(order.at(i - 1)), markers.at(order.at(i)));
}

bool actsAsMouse(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

bool pressesMarker(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
            event.key() == Qt::Key_Enter);
}

void press(TourStop &marker)
{
    marker.MouseEnter();
    marker.Click();
}

bool showsIndicator(const QWidget &marker)
{
    // The window's keyboard flag keeps the photograph as it was until a key moves the focus.
    return marker.hasFocus() && marker.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintIndicator(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace HighlightKeyboard

// SPDX-License-Identifier: MIT
#include "TSizeConstraints.h"

#include <QWidget>

#include <algorithm>

namespace SetupCtrls {

// Stores four limits and pushes them onto the control: a setter that changes a value calls
// apply(), which turns all four into Qt's minimum and maximum sizes. constrained() works on a
// plain size and touches no control.
TSizeConstraints::TSizeConstraints(QWidget *control) : QObject(control), m_control(control)
{
    setObjectName(QStringLiteral("Constraints"));
}

void TSizeConstraints::setMaxHeight(int height)
{
    if (m_maxHeight == height)
        return;
    m_maxHeight = height;
    apply();
}

void TSizeConstraints::setMaxWidth(int width)
{
    if (m_maxWidth == width)
        return;
    m_maxWidth = width;
    apply();
}

void TSizeConstraints::setMinHeight(int height)
{
    if (m_minHeight == height)
        return;
    m_minHeight = height;
    apply();
}

void TSizeConstraints::setMinWidth(int width)
{
    if (m_minWidth == width)
        return;
    m_minWidth = width;
    apply();
}

QSize TSizeConstraints::constrained(QSize size, int minWidth, int minHeight, int maxWidth,
                                    int maxHeight)
{
    // A maximum below the minimum gives way, as Qt's own limits do.
    if (maxWidth > 0)
        size.setWidth(std::min(size.width(), maxWidth));
    if (maxHeight > 0)
        size.setHeight(std::min(size.height(), maxHeight));
    // Applied last, so the minimum wins: width 120 with maximum 80 and minimum 100 is cut to 80,
    // then raised to 100. A negative minimum counts as 0.
    return size.expandedTo(QSize(std::max(0, minWidth), std::max(0, minHeight)));
}

void TSizeConstraints::apply()
{
    // Qt holds every later resize to these; setting them resizes a control now outside them.
    const int maxWidth = m_maxWidth > 0 ? std::max(m_maxWidth, m_minWidth) : QWIDGETSIZE_MAX;
    // Maximum 80 with minimum 100 becomes 100; a maximum of 0 becomes QWIDGETSIZE_MAX, Qt's value
    // for no limit.
    const int maxHeight = m_maxHeight > 0 ? std::max(m_maxHeight, m_minHeight) : QWIDGETSIZE_MAX;
    // Lifts the old maximum first, so the new minimum is never set against a smaller, outdated
    // one.
    m_control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_control->setMinimumSize(std::clamp(m_minWidth, 0, QWIDGETSIZE_MAX),
                              std::clamp(m_minHeight, 0, QWIDGETSIZE_MAX));
    m_control->setMaximumSize(std::clamp(maxWidth, 0, QWIDGETSIZE_MAX),
                              std::clamp(maxHeight, 0, QWIDGETSIZE_MAX));
}

} // namespace SetupCtrls

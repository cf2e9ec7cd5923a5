// SPDX-License-Identifier: MIT
#include "Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace SetupCtrls {

namespace {

constexpr Controls::TAnchors defaultAnchors = Controls::akLeft | Controls::akTop;

// A * B / C rounded to the nearest integer, halves away from zero, as the classic MulDiv does.
int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The product is formed in 64 bits because two large int values can overflow 32.
    qint64 num = qint64(a) * b;
    qint64 den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Half the divisor is added to the magnitude and the sign is put back afterwards: 5/2 gives
    // (5+1)/2 = 3 and -5/2 gives -3.
    return int(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

// One axis of follow(): start position and extent in a parent that grew from parentStart to
// parent.
std::pair<int, int> followAxis(int pos, int extent, int parentStart, int parent, bool nearSide,
                               bool farSide)
{
    const int delta = parent - parentStart;
    // For a parent going from 200 to 260, an extent of 50 held on both sides becomes 110, and a
    // child held only on the far side moves from 140 to 200. Shrinking stops at an extent of 0.
    if (nearSide && farSide)
        return {pos, std::max(0, extent + delta)};
    if (farSide)
        return {pos + delta, extent};
    if (nearSide)
        return {pos, extent};
    // The centre is scaled, not the start: position 80 with extent 40 has its centre at 100, which
    // goes to 130 when the parent grows from 200 to 260, so the child starts at 110.
    return {mulDiv(pos + extent / 2, parent, parentStart) - extent / 2, extent};
}

// Watches one anchored child and its parent; lives as a child object of the anchored widget.
class AnchorRule : public QObject
{
public:
    AnchorRule(QWidget *child, Controls::TAnchors anchors)
        : QObject(child), m_child(child), m_parent(child->parentWidget()), m_anchors(anchors)
    {
        setObjectName(QStringLiteral("AnchorRule"));
        capture();
        child->installEventFilter(this);
        if (m_parent)
            m_parent->installEventFilter(this);
    }

    ~AnchorRule() override
    {
        if (m_parent)
            m_parent->removeEventFilter(this);
    }

    Controls::TAnchors anchors() const { return m_anchors; }

    void setAnchors(Controls::TAnchors anchors)
    {
        m_anchors = anchors;
        // Later resizes are measured from the bounds at this moment, even if the anchors are
        // unchanged.
        capture();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // setGeometry in apply can deliver Move and Resize right away; those must not be taken for
        // changes by other code.
        if (m_applying)
            return false;
        if (watched == m_parent && event->type() == QEvent::Resize) {
            apply();
        } else if (watched == m_child) {
            if (event->type() == QEvent::ParentChange) {
                if (m_parent)
                    m_parent->removeEventFilter(this);
                m_parent = m_child->parentWidget();
                if (m_parent)
                    m_parent->installEventFilter(this);
                // Distances to the old parent mean nothing in the new one, so both starting sizes
                // are taken afresh.
                capture();
            } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
                // Bounds set by code become the new starting point, unless they are ours.
                if (m_child->geometry() != m_placed)
                    capture();
            }
        }
        return false;
    }

private:
    void capture()
    {
        m_start = m_child->geometry();
        m_placed = m_start;
        m_parentStart = m_parent ? m_parent->size() : QSize();
    }

    void apply()
    {
        // Working from the captured start, not the current bounds, keeps rounding and clamping
        // from adding up: a width of 50 held on both sides drops to 0 when the parent goes from
        // 200 to 140, and is 50 again at 200.
        m_placed = Anchors::follow(m_start, m_parentStart, m_parent->size(), m_anchors);
        m_applying = true;
        m_child->setGeometry(m_placed);
        m_applying = false;
    }

    QWidget *m_child;
    QPointer<QWidget> m_parent;
    Controls::TAnchors m_anchors;
    QRect m_start;
    QRect m_placed;
    // Belongs with m_start; only capture sets them, always together.
    QSize m_parentStart;
    bool m_applying = false;
};

AnchorRule *ruleOf(const QWidget *child)
{
    return child->findChild<AnchorRule *>(QStringLiteral("AnchorRule"), Qt::FindDirectChildrenOnly);
}

} // namespace

void Anchors::set(QWidget *child, Controls::TAnchors anchors)
{
    AnchorRule *rule = ruleOf(child);
    if (anchors == defaultAnchors) {
        // The child stays where it is, and deleting a null rule does nothing.
        delete rule;
        return;
    }
    if (rule)
        rule->setAnchors(anchors);
    else
        new AnchorRule(child, anchors);
}

Controls::TAnchors Anchors::of(const QWidget *child)
{
    const AnchorRule *rule = ruleOf(child);
    return rule ? rule->anchors() : defaultAnchors;
}

QRect Anchors::follow(const QRect &start, const QSize &parentStart, const QSize &parent,
                      Controls::TAnchors anchors)
{
    const auto [x, w] =
        followAxis(start.x(), start.width(), parentStart.width(), parent.width(),
                   anchors.testFlag(Controls::akLeft), anchors.testFlag(Controls::akRight));
    const auto [y, h] =
        followAxis(start.y(), start.height(), parentStart.height(), parent.height(),
                   anchors.testFlag(Controls::akTop), anchors.testFlag(Controls::akBottom));
    return {x, y, w, h};
}

} // namespace SetupCtrls

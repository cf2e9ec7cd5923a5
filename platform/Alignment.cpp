// SPDX-License-Identifier: MIT
#include "Alignment.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace SetupCtrls {

namespace {

// The place along its edge that orders an item among others of the same alignment.
int edgeOrder(const Alignment::Item &item)
{
    switch (item.align) {
    case Controls::alTop:
        return item.bounds.top();
    case Controls::alBottom:
        // Negating the far edge puts the item nearest the parent's bottom first: items ending at
        // 300 and 280 give -300 and -280, so the one at 300 gets the outermost strip. Right works
        // the same way.
        return -(item.bounds.top() + item.bounds.height());
    case Controls::alLeft:
        return item.bounds.left();
    case Controls::alRight:
        return -(item.bounds.left() + item.bounds.width());
    default:
        // Client items all compare equal, so the stable sort in arrange leaves them in list order.
        return 0;
    }
}

// Lays out every aligned child of one parent; lives as a child object of an aligned widget.
class AlignRule : public QObject
{
public:
    AlignRule(QWidget *child, Controls::TAlign align)
        : QObject(child), m_child(child), m_parent(child->parentWidget()), m_align(align)
    {
        // ruleOf finds the rule by this name, so both spellings must stay the same. The class has
        // no Q_OBJECT, so its type alone would not set it apart from other child objects.
        setObjectName(QStringLiteral("AlignRule"));
        child->installEventFilter(this);
        if (m_parent)
            m_parent->installEventFilter(this);
    }

    ~AlignRule() override
    {
        if (m_parent)
            m_parent->removeEventFilter(this);
    }

    Controls::TAlign align() const { return m_align; }
    void setAlign(Controls::TAlign align) { m_align = align; }

    // Every rule of the parent's children reacts; the flag keeps the moves it makes from
    // starting another round.
    static void arrangeChildrenOf(QWidget *parent)
    {
        static bool arranging = false;
        if (!parent || arranging)
            return;
        QList<QWidget *> children;
        QList<Alignment::Item> items;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const Controls::TAlign align = Alignment::of(child);
            // isHidden, unlike a test for visibility, still counts children whose parent has not
            // been shown yet, so they are laid out beforehand.
            if (align == Controls::alNone || child->isHidden() || child->isWindow())
                continue;
            children.append(child);
            // Both lists grow together, so index i means the same child in children, items and
            // places.
            items.append({align, child->geometry()});
        }
        if (children.isEmpty())
            return;
        const QList<QRect> places = Alignment::arrange(parent->contentsRect(), items);
        arranging = true;
        for (qsizetype i = 0; i < children.size(); ++i)
            children.at(i)->setGeometry(places.at(i));
        arranging = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_child && type == QEvent::ParentChange) {
            if (m_parent)
                m_parent->removeEventFilter(this);
            // The parent's Resize events drive the layout, so the filter has to move along to the
            // new parent. With no new parent, arrangeChildrenOf returns at once.
            m_parent = m_child->parentWidget();
            if (m_parent)
                m_parent->installEventFilter(this);
            arrangeChildrenOf(m_parent);
        } else if (watched == m_parent && type == QEvent::Resize) {
            arrangeChildrenOf(m_parent);
        } else if (watched == m_child &&
                   (type == QEvent::Resize || type == QEvent::Move ||
                    type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
            // An aligned child that is moved by other code is pulled back into a strip, but its
            // new position can change its order among its siblings. Hiding it frees its strip and
            // showing it claims one again.
            arrangeChildrenOf(m_parent);
        }
        // The rule only observes; returning false lets the widget handle the event as usual.
        return false;
    }

private:
    // A plain pointer is enough here because the child owns the rule, while the parent can go away
    // separately and is held by a QPointer.
    QWidget *m_child;
    QPointer<QWidget> m_parent;
    Controls::TAlign m_align;
};

AlignRule *ruleOf(const QWidget *child)
{
    return child->findChild<AlignRule *>(QStringLiteral("AlignRule"), Qt::FindDirectChildrenOnly);
}

} // namespace

void Alignment::set(QWidget *child, Controls::TAlign align)
{
    AlignRule *rule = ruleOf(child);
    // No rule counts as alNone, so past the next check a request for alNone always has a rule to
    // delete.
    const Controls::TAlign before = rule ? rule->align() : Controls::alNone;
    if (before == align)
        return;
    if (align == Controls::alNone) {
        // This has to come before the layout below, where Alignment::of must already report alNone
        // so that the siblings close the gap.
        delete rule;
    } else if (rule) {
        rule->setAlign(align);
    } else {
        new AlignRule(child, align);
    }
    AlignRule::arrangeChildrenOf(child->parentWidget());
}

Controls::TAlign Alignment::of(const QWidget *child)
{
    const AlignRule *rule = ruleOf(child);
    return rule ? rule->align() : Controls::alNone;
}

QList<QRect> Alignment::arrange(const QRect &client, const QList<Item> &items)
{
    QList<QRect> places;
    // Starting from the current bounds gives alNone items their result and keeps places in the
    // order of items, however each group is sorted.
    for (const Item &item : items)
        places.append(item.bounds);
    // The area still free. For a 200x100 client at 0,0, a top item 20 high leaves 200x80 at 0,20;
    // a left item 50 wide then leaves 150x80 at 50,20 for the client items.
    QRect rest = client;
    for (const Controls::TAlign align : {Controls::alTop, Controls::alBottom, Controls::alLeft,
                                         Controls::alRight, Controls::alClient}) {
        QList<qsizetype> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        order.removeIf([&](qsizetype i) { return items.at(i).align != align; });
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return edgeOrder(items.at(a)) < edgeOrder(items.at(b));
        });
        for (const qsizetype i : order) {
            const QSize size = items.at(i).bounds.size();
            // Only the cut from rest is limited to what is left; the item keeps its own size
            // across its edge. With 30 left, an item 50 high stays 50 high and rest ends at 0, not
            // at -20.
            const int w = std::min(size.width(), std::max(0, rest.width()));
            const int h = std::min(size.height(), std::max(0, rest.height()));
            QRect &place = places[i];
            switch (align) {
            case Controls::alTop:
                place = QRect(rest.left(), rest.top(), rest.width(), size.height());
                // setTop and setLeft keep the opposite edge in place and so shrink rest, whereas
                // the bottom and right cases need setHeight and setWidth to keep its origin.
                rest.setTop(rest.top() + h);
                break;
            case Controls::alBottom:
                place = QRect(rest.left(), rest.top() + rest.height() - size.height(), rest.width(),
                              size.height());
                rest.setHeight(rest.height() - h);
                break;
            case Controls::alLeft:
                place = QRect(rest.left(), rest.top(), size.width(), rest.height());
                rest.setLeft(rest.left() + w);
                break;
            case Controls::alRight:
                place = QRect(rest.left() + rest.width() - size.width(), rest.top(), size.width(),
                              rest.height());
                rest.setWidth(rest.width() - w);
                break;
            default:
                // Nothing is cut from rest here, so several client items all get the same
                // rectangle.
                place = rest;
                break;
            }
            // A client area that is itself negative in size would otherwise carry through to the
            // item.
            place.setWidth(std::max(0, place.width()));
            place.setHeight(std::max(0, place.height()));
        }
    }
    return places;
}

} // namespace SetupCtrls

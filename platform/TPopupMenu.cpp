// SPDX-License-Identifier: MIT
#include "TPopupMenu.h"

#include "TMenuItem.h"

#include <QMenu>

namespace SetupCtrls {

// Holds its entries as the actions of a QMenu it owns, and runs the OnPopup handler before showing
// them.
TPopupMenu::TPopupMenu(QObject *owner) : QObject(owner), m_menu(std::make_unique<QMenu>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int X, int Y)
{
    if (const TNotifyEvent handler = m_onPopup)
        handler(this);
    // Comes after the handler, so entries it changes show up to date; popup() returns without
    // waiting for a choice.
    m_menu->popup(QPoint(X, Y));
}

int TPopupMenu::count() const
{
    return int(m_menu->actions().size());
}

TMenuItem *TPopupMenu::item(int index) const
{
    return qobject_cast<TMenuItem *>(m_menu->actions().value(index));
}

void TPopupMenu::add(TMenuItem *item)
{
    // addAction() does not take ownership, so the entry is parented here.
    item->setParent(this);
    m_menu->addAction(item);
}

void TPopupMenu::insertComponent(QObject *child)
{
    if (auto *entry = qobject_cast<TMenuItem *>(child))
        add(entry);
    else
        child->setParent(this);
}

} // namespace SetupCtrls

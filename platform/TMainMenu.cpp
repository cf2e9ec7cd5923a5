// SPDX-License-Identifier: MIT
#include "TMainMenu.h"

#include "TMenuItem.h"

namespace SetupCtrls {

// Keeps the entries in the menu bar's own action list, so counting, lookup and insertion all go
// through actions().
TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {}

int TMainMenu::count() const
{
    return int(actions().size());
}

TMenuItem *TMainMenu::item(int index) const
{
    return qobject_cast<TMenuItem *>(actions().value(index));
}

void TMainMenu::add(TMenuItem *item)
{
    insert(count(), item);
}

void TMainMenu::insert(int index, TMenuItem *item)
{
    // An index past the end yields a null action, which insertAction() takes as append; add()
    // relies on this.
    insertAction(actions().value(index), item);
}

void TMainMenu::insertComponent(QObject *child)
{
    child->setParent(this);
    if (auto *entry = qobject_cast<TMenuItem *>(child))
        add(entry);
}

} // namespace SetupCtrls

#include "TMenuItem.h"

#include <QMenu>

TMenuItem::TMenuItem(QObject *owner) : QAction(owner)
{
    // Qt flips a checkable entry when it is chosen; here the check mark belongs to the program.
    connect(this, &QAction::triggered, this, [this](bool checked) {
        if (isCheckable())
            QAction::setChecked(!checked);
        Click();
    });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::setCaption(const QString &caption)
{
    if (text() == caption)
        return;
    setText(caption);
    if (m_menu)
        m_menu->setTitle(caption);
}

void TMenuItem::setChecked(bool checked)
{
    if (checked == isChecked())
        return;
    // A check mark is only drawn on checkable entries; the user never toggles it directly.
    if (checked)
        setCheckable(true);
    QAction::setChecked(checked);
}

void TMenuItem::Click()
{
    // A handler may reassign the event while it runs; the copy keeps the running one alive.
    if (const TNotifyEvent handler = m_onClick)
        handler(this);
}

int TMenuItem::count() const
{
    return m_menu ? int(m_menu->actions().size()) : 0;
}

TMenuItem *TMenuItem::item(int index) const
{
    return m_menu ? qobject_cast<TMenuItem *>(m_menu->actions().value(index)) : nullptr;
}

void TMenuItem::add(TMenuItem *item)
{
    insert(count(), item);
}

void TMenuItem::insert(int index, TMenuItem *item)
{
    QMenu *menu = ensureMenu();
    menu->insertAction(menu->actions().value(index), item);
}

void TMenuItem::insertComponent(QObject *child)
{
    if (auto *entry = qobject_cast<TMenuItem *>(child)) {
        entry->setParent(this);
        add(entry);
    } else {
        child->setParent(this);
    }
}

QMenu *TMenuItem::ensureMenu()
{
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>(text());
        setMenu(m_menu.get());
    }
    return m_menu.get();
}

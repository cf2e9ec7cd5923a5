// SPDX-License-Identifier: MIT
#include "TMenuItem.h"

#include <QMenu>

#include <utility>

namespace SetupCtrls {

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
    if (Caption() == caption)
        return;
    // A separator keeps no text: styles would draw it beside the line.
    setSeparator(caption == QLatin1String("-"));
    setText(isSeparator() ? QString() : caption);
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

void TMenuItem::setShortCut(int shortCut)
{
    if (m_shortCut == shortCut)
        return;
    m_shortCut = shortCut;
    setShortcut(keySequence(shortCut));
}

QKeySequence TMenuItem::keySequence(int shortCut)
{
    const int virtualKey = shortCut & 0xFF;
    int key = 0;
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        key = virtualKey; // Qt's codes of digits and letters are their virtual-key codes
    else if (virtualKey >= 0x70 && virtualKey <= 0x87)
        key = Qt::Key_F1 + (virtualKey - 0x70);
    else if (virtualKey >= 0x21 && virtualKey <= 0x28) {
        static constexpr int Navigation[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,
                                             Qt::Key_Home,   Qt::Key_Left,     Qt::Key_Up,
                                             Qt::Key_Right,  Qt::Key_Down};
        key = Navigation[virtualKey - 0x21];
    } else {
        static constexpr std::pair<int, int> Others[] = {
            {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},   {0x0D, Qt::Key_Return},
            {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space}, {0x2D, Qt::Key_Insert},
            {0x2E, Qt::Key_Delete}};
        for (const auto &[code, qtKey] : Others)
            if (code == virtualKey)
                key = qtKey;
    }
    if (key == 0)
        return QKeySequence();
    Qt::KeyboardModifiers modifiers;
    if (shortCut & 0x2000)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & 0x4000)
        modifiers |= Qt::ControlModifier;
    if (shortCut & 0x8000)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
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

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "TMenuItem.h"

#include <QString>

namespace SetupCtrls {

// The index of the first entry of `menu` (a main menu or a menu entry) captioned `caption`, or -1.
template <class Menu> int captionIndex(const Menu &menu, const QString &caption)
{
    for (int i = 0; i < menu.count(); ++i) {
        const TMenuItem *entry = menu.item(i);
        if (entry && entry->Caption() == caption)
            return i;
    }
    return -1;
}

// The first entry of `menu` captioned `caption`, or null.
template <class Menu> TMenuItem *entryByCaption(const Menu &menu, const QString &caption)
{
    const int index = captionIndex(menu, caption);
    return index >= 0 ? menu.item(index) : nullptr;
}

// The entry of a form's menu that the kit knows by its caption: translated, or as written where
// the program's catalogue leaves it untranslated.
template <class Menu>
TMenuItem *entryByCaption(const Menu &menu, const QString &translated, const QString &written)
{
    TMenuItem *entry = entryByCaption(menu, translated);
    return entry ? entry : entryByCaption(menu, written);
}

} // namespace SetupCtrls

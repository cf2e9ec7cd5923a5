// SPDX-License-Identifier: MIT
#include "board/HighlightMenu_p.h"

#include "MenuLookup.h"
#include "MenuText.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace SetupCtrls {

namespace HighlightMenu {

namespace {
using Highlight::THighlightType;

// The order in which the type menus stand.
constexpr THighlightType MenuOrder[] = {Highlight::htSettings, Highlight::htCalibration,
                                        Highlight::htOptions};

// The captions of the menus a type's menu stands before.
QStringList followers(THighlightType type)
{
    QStringList captions;
    const auto *place = std::find(std::begin(MenuOrder), std::end(MenuOrder), type);
    // A type missing from MenuOrder is treated as the first one, which matches typeMenuCaption
    // falling back to "&Settings". Both places have to agree, or such a menu would be captioned as
    // Settings but stand elsewhere. For htCalibration the list is Options followed by the two Help
    // captions.
    const auto *next = place == std::end(MenuOrder) ? std::begin(MenuOrder) + 1 : place + 1;
    for (; next != std::end(MenuOrder); ++next)
        captions << typeMenuCaption(*next);
    captions << MenuText::helpCaption() << QStringLiteral("&Help");
    return captions;
}

bool isAsciiLetter(QChar c)
{
    // The underscore counts as a letter here, so an identifier may begin with it. Letters outside
    // ASCII are refused, which QChar::isLetter would accept.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isAsciiIdentChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}
} // namespace

QString typeMenuCaption(THighlightType type)
{
    switch (type) {
    case Highlight::htOptions:
        return QCoreApplication::translate("SetupCtrls::HighlightMenu", "&Options");
    case Highlight::htCalibration:
        return QCoreApplication::translate("SetupCtrls::HighlightMenu", "&Calibration");
    case Highlight::htSettings:
        break;
    }
    // Reached for htSettings and for a value outside the cases above.
    return QCoreApplication::translate("SetupCtrls::HighlightMenu", "&Settings");
}

TMenuItem *typeMenu(const TMainMenu &menu, THighlightType type)
{
    return entryByCaption(menu, typeMenuCaption(type));
}

TMenuItem *ensureTypeMenu(TMainMenu &menu, THighlightType type)
{
    if (TMenuItem *existing = typeMenu(menu, type))
        return existing;
    const QStringList after = followers(type);
    // Without a follower in the menu, the new type menu goes to the end.
    int place = menu.count();
    for (int i = 0; i < menu.count(); ++i) {
        const TMenuItem *item = menu.item(i);
        // The leftmost follower decides the place. With File, &Options, &Help, a new Calibration
        // menu goes to index 1; a Settings menu made after it also gets index 1 and so stands
        // before Calibration.
        if (item && after.contains(item->Caption())) {
            place = i;
            break;
        }
    }
    QObject *menuOwner = MenuText::owner(menu);
    auto *created = new TMenuItem(menuOwner);
    created->setObjectName(MenuText::freeName(*menuOwner, Highlight::typeWord(type)));
    created->setCaption(typeMenuCaption(type));
    menu.insert(place, created);
    return created;
}

TMenuItem *addEntry(const TMainMenu &menu, TMenuItem &typeMenu, const QString &title,
                    const QString &ident)
{
    auto *created = new TMenuItem(typeMenu.parent());
    created->setObjectName(MenuText::freeName(*MenuText::owner(menu), ident));
    created->setCaption(title);
    // Its check box shows from the start, not first when its group is pinned.
    created->setCheckable(true);
    typeMenu.add(created);
    return created;
}

TMenuItem *addGroupEntry(TMainMenu &menu, THighlightType type, const QString &title,
                         const QString &ident)
{
    TMenuItem *types = ensureTypeMenu(menu, type);
    // The null for an existing entry tells MarkerGroup::joinMenu that an earlier member has
    // already made it, so the click handler is set once per group.
    if (title.isEmpty() || entryByCaption(*types, title))
        return nullptr;
    return addEntry(menu, *types, title, ident);
}

TMenuItem *entry(const TMainMenu &menu, THighlightType type, const QString &title)
{
    const TMenuItem *types = typeMenu(menu, type);
    return types ? entryByCaption(*types, title) : nullptr;
}

TMenuItem *neighbour(const TMainMenu &menu, THighlightType type, const QString &title, int step)
{
    const TMenuItem *types = typeMenu(menu, type);
    const int index = types ? captionIndex(*types, title) : -1;
    if (index < 0)
        return nullptr;
    const int n = types->count();
    // Adding n keeps the sum from going negative, as step % n lies between -(n - 1) and n - 1.
    // With three entries, index 0 and step -1, this gives (0 - 1 + 3) % 3 = 2, the last entry. A
    // menu with one entry yields that same entry. n is not zero here, since an index was found.
    return types->item((index + step % n + n) % n);
}

QString MakeIdent(const QString &text)
{
    // Takes the first character, so it must not be called with an empty string; the test for empty
    // text comes first.
    const auto isIdent = [](const QString &s) {
        return isAsciiLetter(s.front()) && std::all_of(s.begin(), s.end(), isAsciiIdentChar);
    };
    if (text.isEmpty() || isIdent(text))
        return text;
    QString result = text;
    // "&2nd Gain-A" loses "&2" here and the space and hyphen below, which leaves "ndGainA". A text
    // without an ASCII letter or underscore ends up empty.
    while (!result.isEmpty() && !isAsciiLetter(result.front()))
        result.remove(0, 1);
    // Runs backwards so that a removal does not shift characters still to be looked at. Index 0 is
    // already known to be a letter, and an empty result skips the loop.
    for (qsizetype i = result.size() - 1; i >= 1; --i) {
        if (!isAsciiIdentChar(result.at(i)))
            result.remove(i, 1);
    }
    return result;
}

} // namespace HighlightMenu

} // namespace SetupCtrls

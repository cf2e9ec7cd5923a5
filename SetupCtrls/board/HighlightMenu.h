// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "board/Highlight.h"

#include <QString>

class QObject;
class TMainMenu;
class TMenuItem;

// The markers' part of the main menu: one type menu per marker type ("&Settings",
// "&Calibration", "&Options", in that order before "&Help"), holding one entry per group of linked
// markers.
namespace HighlightMenu {

// "&Options", "&Settings" or "&Calibration", in the user's language.
SETUPCTRLS_EXPORT QString typeMenuCaption(Highlight::THighlightType type);
// "&Help" in the user's language: what the form's own Help menu is called. The type menus stand
// before it, whether it is called that or "&Help".
SETUPCTRLS_EXPORT QString helpCaption();
// The type menu of a type, or null.
SETUPCTRLS_EXPORT TMenuItem *typeMenu(const TMainMenu &menu, Highlight::THighlightType type);
// The type menu of a type, created in its place when missing and named after its word with the
// first free number ("Settings1").
SETUPCTRLS_EXPORT TMenuItem *ensureTypeMenu(TMainMenu &menu, Highlight::THighlightType type);
// A new entry at the end of `typeMenu`, captioned `title` and named `ident` with the first free
// number.
SETUPCTRLS_EXPORT TMenuItem *addEntry(const TMainMenu &menu, TMenuItem &typeMenu,
                                      const QString &title, const QString &ident);
// The entry of a group of linked markers titled `title`, made when the group has none yet: at the
// end of the type menu, which is made first when missing, also for an empty title. Null when the
// group had its entry or the title is empty.
SETUPCTRLS_EXPORT TMenuItem *addGroupEntry(TMainMenu &menu, Highlight::THighlightType type,
                                           const QString &title, const QString &ident);
// The entry captioned `title` in the type menu of a type, or null.
SETUPCTRLS_EXPORT TMenuItem *entry(const TMainMenu &menu, Highlight::THighlightType type,
                                   const QString &title);
// The entry `step` places after the one captioned `title` in its type menu, wrapping around at
// both ends; null when there is no entry captioned `title`.
SETUPCTRLS_EXPORT TMenuItem *neighbour(const TMainMenu &menu, Highlight::THighlightType type,
                                       const QString &title, int step);

// The component that owns the menu's entries: the menu's parent, or the menu itself.
SETUPCTRLS_EXPORT QObject *owner(const TMainMenu &menu);
// The first name `base` followed by a number, from 1, that no child of `owner` carries.
SETUPCTRLS_EXPORT QString freeName(const QObject &owner, const QString &base);

// `text` without ampersands.
SETUPCTRLS_EXPORT QString StripAmpersands(const QString &text);
// `text` reduced to an identifier: leading characters up to the first ASCII letter or underscore
// go, then every later character that is not an ASCII letter, digit or underscore.
SETUPCTRLS_EXPORT QString MakeIdent(const QString &text);

} // namespace HighlightMenu

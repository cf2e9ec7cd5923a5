// SPDX-License-Identifier: MIT
#pragma once

#include "board/Highlight.h"

#include <QString>

namespace SetupCtrls {

class TMainMenu;
class TMenuItem;

// The markers' part of the main menu: one type menu per marker type ("&Settings",
// "&Calibration", "&Options", in that order before the Help menu), holding one entry per group of
// linked markers.
namespace HighlightMenu {

// "&Options", "&Settings" or "&Calibration", in the user's language.
QString typeMenuCaption(Highlight::THighlightType type);
// The type menu of a type, or null.
TMenuItem *typeMenu(const TMainMenu &menu, Highlight::THighlightType type);
// The type menu of a type, created in its place when missing and named after its word with the
// first free number ("Settings1").
TMenuItem *ensureTypeMenu(TMainMenu &menu, Highlight::THighlightType type);
// A new entry at the end of `typeMenu`, captioned `title` and named `ident` with the first free
// number.
TMenuItem *addEntry(const TMainMenu &menu, TMenuItem &typeMenu, const QString &title,
                    const QString &ident);
// The entry of a group of linked markers titled `title`, made when the group has none yet: at the
// end of the type menu, which is made first when missing, also for an empty title. Null when the
// group had its entry or the title is empty.
TMenuItem *addGroupEntry(TMainMenu &menu, Highlight::THighlightType type, const QString &title,
                         const QString &ident);
// The entry captioned `title` in the type menu of a type, or null.
TMenuItem *entry(const TMainMenu &menu, Highlight::THighlightType type, const QString &title);
// The entry `step` places after the one captioned `title` in its type menu, wrapping around at
// both ends; null when there is no entry captioned `title`.
TMenuItem *neighbour(const TMainMenu &menu, Highlight::THighlightType type, const QString &title,
                     int step);

// `text` reduced to an identifier: leading characters up to the first ASCII letter or underscore
// go, then every later character that is not an ASCII letter, digit or underscore.
QString MakeIdent(const QString &text);

} // namespace HighlightMenu

} // namespace SetupCtrls

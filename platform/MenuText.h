// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QString>

class QObject;

namespace SetupCtrls {

class TMainMenu;

// The texts of menus as programs built on the kit use them: the Help menu's caption, the names of
// entries added at run time, and a caption as it reads without its accelerator mark.
namespace MenuText {

// "&Help" in the user's language: what a form's own Help menu is called.
PLATFORM_EXPORT QString helpCaption();
// `caption` as it reads where no accelerator is shown (a window title, an accessible name): "&&"
// stays one "&", the mark before a letter goes, and the "(&X)" that languages written without
// Latin letters add to a caption goes whole with the blanks before it ("ファイル(&F)" reads
// "ファイル").
PLATFORM_EXPORT QString withoutAccelerator(const QString &caption);
// The component that owns the menu's entries: the menu's parent, or the menu itself.
PLATFORM_EXPORT QObject *owner(const TMainMenu &menu);
// The first name `base` followed by a number, from 1, that no child of `owner` carries.
PLATFORM_EXPORT QString freeName(const QObject &owner, const QString &base);

} // namespace MenuText

} // namespace SetupCtrls

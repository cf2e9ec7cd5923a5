// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace SetupCtrls {

// The program in its user's language. load() picks the language from the user's locale and
// installs, for that language, Qt's own catalogue (Qt's buttons and dialogs), the kit's and the
// program's own; every text missing from them stays English. English is the language the texts
// are written in, so it needs none.
//
// A program's catalogues are "<catalogue>_<language>.qm" files. Installed, they lie in
// <prefix>/share/<catalogue>/translations/, seen from the program in <prefix>/bin, in whatever
// prefix; when that folder exists, the languages are those it has catalogues for, so that a
// language is added or dropped there without a rebuild. Otherwise, as in the build tree, they are
// the program's resources ":/i18n/<catalogue>_<language>.qm" (setupctrls_add_translations in
// CMake), which also stand in for an installed catalogue that does not load. The kit's own
// catalogues are looked for in the program's folder, then in
// <prefix>/share/setupctrls<SONAME's number>/translations/, then in the kit's resources.
class PLATFORM_EXPORT Translations
{
public:
    // Call once the application object exists and before any window is built. Installs nothing
    // when the user's language is English or the program has no catalogue for any of the user's
    // languages. Returns the language chosen: "de", "ja_JP", ..., or "en".
    static QString load(const QString &catalogue = QCoreApplication::applicationName());

    // The first of the user's languages (BCP 47 or POSIX names, most wanted first, as
    // QLocale::uiLanguages gives them) that is English or has a catalogue among available
    // (POSIX names such as "de" or "pt_BR"): the catalogue's name, "en" for English, and "en"
    // when none has one. A catalogue for the language alone serves every country.
    static QString choose(const QStringList &uiLanguages, const QStringList &available);

    // The language load() chose; "en" before it ran.
    static QLocale language();

    // The language's tag in an RTF document (\deflang): 1033 for English and languages without a
    // tag of their own here.
    static int rtfLanguageTag(const QLocale &language);
};

} // namespace SetupCtrls

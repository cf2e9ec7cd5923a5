// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Chooses one language from the system's list and the catalogues found in the resources, remembers
// it, and installs the translators for it. load() drives the rest: catalogueLanguages() lists what
// exists, choose() decides, and install() adds one catalogue at a time. The remembered language is
// shared through chosenLanguage(), which language() reads.
const QString english = QStringLiteral("en");

// The static local is built on first use, so language() already answers English before load() has
// run.
QLocale &chosenLanguage()
{
    static QLocale language(QLocale::English);
    return language;
}

// The languages of the catalogues "<catalogue>_<language>.qm" in a folder of the resources.
QStringList catalogueLanguages(const QString &folder, const QString &catalogue)
{
    const QString prefix = catalogue + u'_';
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    // With the catalogue "app", "app_pt_BR.qm" loses "app_" and ".qm" and leaves "pt_BR".
    for (const QString &file : QDir(folder).entryList({prefix + u'*' + suffix}, QDir::Files))
        languages.append(file.sliced(prefix.size()).chopped(suffix.size()));
    return languages;
}

// A catalogue for "de_DE" that is missing is looked for as "de".
void install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A translator that fails to load or install is deleted here; the others live as long as the
    // application, their parent.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

QString Translations::load(const QString &catalogue)
{
    Q_INIT_RESOURCE(kit_translations);
    const QString language = choose(QLocale::system().uiLanguages(),
                                    catalogueLanguages(QStringLiteral(":/i18n"), catalogue));
    // Stored before the early return, so that English replaces the result of an earlier load too.
    chosenLanguage() = QLocale(language);
    if (language == english)
        return language;
    // Installed last, a program's own catalogue is asked first, so it may say a kit's text its
    // own way.
    install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(QStringLiteral("setupctrls_") + language, QStringLiteral(":/setupctrls/i18n"));
    install(catalogue + u'_' + language, QStringLiteral(":/i18n"));
    return language;
}

QString Translations::choose(const QStringList &uiLanguages, const QStringList &available)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        const QString language = wanted.section(u'_', 0, 0);
        // English ends the search even if a later language has a catalogue: "fr", "en-US", "de"
        // with only "de" available gives "en".
        if (language == english || language == u"C" || language == u"POSIX")
            return english;
        // The exact name is tried before the bare language, so "pt-BR" prefers "pt_BR" to "pt".
        if (available.contains(wanted))
            return wanted;
        if (available.contains(language))
            return language;
    }
    return english;
}

QLocale Translations::language()
{
    return chosenLanguage();
}

int Translations::rtfLanguageTag(const QLocale &language)
{
    switch (language.language()) {
    case QLocale::German:
        return 1031;
    case QLocale::Japanese:
        return 1041;
    case QLocale::French:
        return 1036;
    case QLocale::Italian:
        return 1040;
    case QLocale::Spanish:
        return 3082;
    default:
        return 1033;
    }
}

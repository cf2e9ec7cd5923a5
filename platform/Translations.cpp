// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

// Q_INIT_RESOURCE declares the function it calls where it stands: it must stand in the global
// namespace, outside any other.
static void initKitTranslations()
{
    Q_INIT_RESOURCE(kit_translations);
}

namespace SetupCtrls {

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

// Where catalogues named after name are installed for a program in programFolder; empty when
// they are not.
QString installedFolder(const QString &programFolder, const QString &name)
{
    const QString folder = QDir::cleanPath(programFolder + QStringLiteral("/../share/") + name +
                                           QStringLiteral("/translations"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The first of folders that has a catalogue that loads. A catalogue for "de_DE" that is missing is
// looked for as "de".
void install(const QString &name, const QStringList &folders)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && translator->load(name, folder) &&
            QCoreApplication::installTranslator(translator))
            return;
    }
    delete translator;
}

} // namespace

QString Translations::load(const QString &catalogue)
{
    initKitTranslations();
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString builtIn = QStringLiteral(":/i18n");
    const QString installed = installedFolder(programFolder, catalogue);
    const QString language =
        choose(QLocale::system().uiLanguages(),
               catalogueLanguages(installed.isEmpty() ? builtIn : installed, catalogue));
    chosenLanguage() = QLocale(language);
    if (language == english)
        return language;
    // Installed last, a program's own catalogue is asked first, so it may say a kit's text its
    // own way.
    install(QStringLiteral("qtbase_") + language,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(QStringLiteral("setupctrls_") + language,
            {installed, installedFolder(programFolder, QStringLiteral(SETUPCTRLS_DATA_DIR)),
             QStringLiteral(":/setupctrls/i18n")});
    install(catalogue + u'_' + language, {installed, builtIn});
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

} // namespace SetupCtrls

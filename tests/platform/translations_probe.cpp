// SPDX-License-Identifier: MIT
// Loads the catalogues "probe" for the language of its environment and prints the language
// chosen, its RTF tag, a text of its own and one of Qt's: what tst_translations compares.
#include "Translations.h"

#include <QCoreApplication>

#include <cstdio>

using namespace SetupCtrls;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString language = Translations::load(QStringLiteral("probe"));
    std::printf("%s|%d|%s|%s\n", qPrintable(language),
                Translations::rtfLanguageTag(Translations::language()),
                qPrintable(QCoreApplication::translate("Probe", "Yes")),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}

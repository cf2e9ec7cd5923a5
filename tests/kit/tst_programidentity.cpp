// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "ProgramIdentity.h"
#include "TestMain.h"
#include "support/AboutDialog.h"

#include <QLabel>
#include <QTest>
#include <QTranslator>

using namespace SetupCtrls;

namespace {

// Builds a fresh copy on each call, so a test may change its own without touching the others. The
// address for bug reports is not set here.
ProgramIdentity cardIdentity()
{
    ProgramIdentity identity;
    identity.name = u"my-8-setup"_qs;
    identity.version = u"2.3.4"_qs;
    identity.copyright = u"2026 Example Instruments Ltd."_qs;
    identity.licence = u"Released under the GNU General Public License, version 3 or later."_qs;
    identity.description = u"Sets the MY-8 up."_qs;
    return identity;
}

// The card's own catalogue, as its program loads it, with its licence in German.
class CardCatalogue : public QTranslator
{
public:
    // Answers for one text only, and only when both the context and the source text match.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "SetupCtrls::ProgramIdentity") == 0 &&
            QString::fromUtf8(sourceText) == cardIdentity().licence)
            return u"Veröffentlicht unter der GNU General Public License, Version 3 oder neuer."_qs;
        // A null string tells Qt that this catalogue has no translation, so it asks the next one
        // or falls back to the source text.
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, but this one supplies its text from code.
    bool isEmpty() const override { return false; }
};

} // namespace

// What a card's program says of itself in --version and its About window: its own name,
// version, copyright holder and licence, and the kit only as what it is built on.
class tst_ProgramIdentity : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, even a failed one. An installed identity holds for
    // the whole process, and the tests of the kit's own texts need it gone.
    void cleanup() { ProgramIdentity::uninstall(); }

    void shouldNameTheCardProgramInVersion()
    {
        cardIdentity().install();
        QCOMPARE(QCoreApplication::applicationName(), u"my-8-setup"_qs);
        // The adjacent pieces form one literal, to which the u prefix and the _qs suffix apply as
        // a whole. qVersion() gives the Qt the test runs with, which may differ from the one it
        // was compiled against.
        QCOMPARE(CommandLine::versionText(),
                 u"my-8-setup 2.3.4\n"
                 "Copyright (C) 2026 Example Instruments Ltd.\n\n"
                 "Released under the GNU General Public License, version 3 or later.\n\n"
                 "Built on the SetupCtrls component library "_qs +
                     QStringLiteral(SETUPCTRLS_VERSION) + u" and on Qt "_qs +
                     QString::fromLatin1(qVersion()) + u".\n"_qs);
        CommandLine commandLine(cardIdentity().description, CommandLine::Windows);
        // The path given as the program ends in x, yet the usage line must show the installed
        // name, my-8-setup.
        QVERIFY(commandLine.check({u"/opt/card/bin/x"_qs, u"--help"_qs})
                    ->text.startsWith(u"Usage: my-8-setup [options]\nSets the MY-8 up.\n"_qs));
    }

    // GNU's last line of --help: the card maker's address, none when they gave none, and the
    // kit's in the kit's own programs.
    void shouldTellWhereBugsGo_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("bugs");
        QTest::addColumn<QString>("line");
        QTest::newRow("the card maker's address")
            << true << u"https://example.com/my-8/bugs"_qs
            << u"Report bugs to: https://example.com/my-8/bugs"_qs;
        // An empty expected line means that the help must not mention bug reports at all.
        QTest::newRow("a card program without one") << true << QString() << QString();
        // The closing empty literal carries the suffix for the whole, because the macro in the
        // middle expands to a plain literal.
        QTest::newRow("the kit's own program")
            << false << QString() << u"Report bugs to: " SETUP_BUG_TRACKER ""_qs;
    }
    void shouldTellWhereBugsGo()
    {
        QFETCH(bool, card);
        QFETCH(QString, bugs);
        QFETCH(QString, line);
        ProgramIdentity identity = cardIdentity();
        identity.bugReports = bugs;
        // Without this the help speaks for the kit, although the description passed in is still
        // the card's.
        if (card)
            identity.install();
        const QString help = CommandLine(identity.description, CommandLine::Windows)
                                 .check({u"x"_qs, u"--help"_qs})
                                 ->text;
        // Matching the blank line before and the line break after at the end of the text proves
        // that this is the last line and stands apart.
        if (line.isEmpty())
            QVERIFY2(!help.contains(u"Report bugs"_qs), qPrintable(help));
        else
            QVERIFY2(help.endsWith(u"\n\n"_qs + line + u'\n'), qPrintable(help));
    }

    void shouldNameTheCardProgramInAbout()
    {
        cardIdentity().install();
        AboutDialog about(nullptr, u"MY-8 Series Settings Program"_qs, u"Card Maker"_qs);
        QCOMPARE(about.windowTitle(), u"About MY-8 Series Settings Program"_qs);
        const QString details = about.findChild<QLabel *>(u"AboutDetails"_qs)->text();
        QCOMPARE(details, u"Version 2.3.4\n"
                          "Copyright © 2026 Example Instruments Ltd.\n"
                          "Released under the GNU General Public License, version 3 or later.\n\n"
                          "Built on the SetupCtrls component library "_qs +
                              QStringLiteral(SETUPCTRLS_VERSION) + u" and on Qt "_qs +
                              QString::fromLatin1(qVersion()) + u"."_qs);
    }

    // The identity is installed before the catalogue, so the licence has to be translated when the
    // text is made, not when the identity is installed.
    void shouldShowTheLicenceInTheUsersLanguage()
    {
        cardIdentity().install();
        CardCatalogue catalogue;
        QCoreApplication::installTranslator(&catalogue);
        const QString details = AboutDialog::details(u"Card Maker"_qs);
        // The text is already made, so the catalogue can go before the check, which returns from
        // the test at once if it fails.
        QCoreApplication::removeTranslator(&catalogue);
        // The line breaks on both sides show that the translated licence fills a line of its own.
        QVERIFY2(details.contains(u"\nVeröffentlicht unter der GNU General Public License, "
                                  "Version 3 oder neuer.\n"_qs),
                 qPrintable(details));
    }

    // The kit's own programs install no identity: they say what they always said.
    void shouldSpeakAsTheKitWithoutAnIdentity()
    {
        QCoreApplication::setApplicationName(u"setup-utility"_qs);
        QCoreApplication::setApplicationVersion(u"1.0.0"_qs);
        QCoreApplication::setOrganizationName(u"VORTA"_qs);
        // With no identity, the name, version and holder come from the application's own settings.
        // The exact comparison also shows that this text, unlike a card program's, has no "Built
        // on" line.
        QCOMPARE(CommandLine::versionText(),
                 u"setup-utility 1.0.0\nCopyright (C) " SETUP_RELEASE_YEAR
                 " VORTA\n\nLicensed under the MIT License: free to use, copy, change and pass on, "
                 "without warranty.\n"_qs);
        const QString details = AboutDialog::details(u"VORTA"_qs);
        QVERIFY2(details.startsWith(u"Version 1.0.0\nCopyright © VORTA\nReleased under the MIT "
                                    "License.\n\nBuilt on the SetupCtrls component library"_qs),
                 qPrintable(details));
    }
};

// The About window is made of widgets, and these need a QApplication, which a guiless main does
// not create.
OFFSCREEN_TEST_MAIN(tst_ProgramIdentity)
#include "tst_programidentity.moc"

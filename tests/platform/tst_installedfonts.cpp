// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace SetupCtrls;

// Checks how a requested font family is resolved: an installed one comes back as it is, a missing
// one becomes the family the application font really uses. Preloading is started before the tests,
// and they compare the answers with QFontDatabase, so cases that this machine's fonts can't show
// are skipped.
class tst_InstalledFonts : public QObject
{
    Q_OBJECT

private slots:
    // Started once the application exists, and twice: the first family waits for the loading.
    void initTestCase()
    {
        InstalledFonts::preload();
        InstalledFonts::preload();
    }

    void shouldKeepInstalledFamily()
    {
        const QStringList installed = QFontDatabase::families();
        if (installed.isEmpty())
            QSKIP("no fonts installed");
        QCOMPARE(InstalledFonts::family(installed.first()), installed.first());
    }

    void shouldShowMissingFamilyInApplicationFont_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::newRow("form description's family") << u"MS Sans Serif"_qs;
        QTest::newRow("header's family") << u"Tahoma"_qs;
        QTest::newRow("made-up family") << u"No Such Family 4711"_qs;
    }
    void shouldShowMissingFamilyInApplicationFont()
    {
        QFETCH(QString, requested);
        // Whether these names are missing depends on the machine; where one is installed, the
        // fallback can't be observed.
        if (QFontDatabase::families().contains(requested, Qt::CaseInsensitive))
            QSKIP("the family is installed here");
        const QString resolved = InstalledFonts::family(requested);
        // QFontInfo reports the family actually matched, which can differ from the name the font
        // was asked for.
        QCOMPARE(resolved, QFontInfo(QGuiApplication::font()).family());
        QVERIFY(QFontDatabase::families().contains(resolved));
        // Asked again, the cached answer is the same.
        QCOMPARE(InstalledFonts::family(requested), resolved);
    }
};

OFFSCREEN_TEST_MAIN(tst_InstalledFonts)
#include "tst_installedfonts.moc"

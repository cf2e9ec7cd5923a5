// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "TFont.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace SetupCtrls;

// Checks TFont's conversions between height, points and pixels, what it hands to QFont, and when
// it emits changed. Each test builds its own TFont, so no state passes between them. The numbers
// fit 96 dots per inch: 18 pt is 18 * 96 / 72 = 24 pixels.
class tst_Font : public QObject
{
    Q_OBJECT

private slots:
    void shouldMapHeightToPixelsAndPoints_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("points");
        QTest::newRow("character height, 8 pt") << -11 << 11 << 8;
        QTest::newRow("character height, 18 pt") << -24 << 24 << 18;
        // Size() takes its sign and value from the full height, 15 * 72 / 96 = 11.25, so -11,
        // while the QFont gets 12 pixels.
        QTest::newRow("cell height drops the leading") << 15 << 12 << -11;
    }
    void shouldMapHeightToPixelsAndPoints()
    {
        QFETCH(int, height);
        QFETCH(int, pixelSize);
        QFETCH(int, points);
        TFont font;
        font.setHeight(height);
        QCOMPARE(font.toQFont().pixelSize(), pixelSize);
        QCOMPARE(font.Size(), points);
    }

    void shouldSetHeightFromPoints()
    {
        TFont font;
        font.setSize(18);
        QCOMPARE(font.Height(), -24);
    }

    void shouldCarryNameAndStyle()
    {
        TFont font;
        font.setName(QStringLiteral("Tahoma"));
        font.setStyle(Controls::fsBold | Controls::fsUnderline);
        const QFont qfont = font.toQFont();
        QCOMPARE(font.Name(), QStringLiteral("Tahoma"));
        // Name() keeps the requested name, whereas the QFont may carry whatever family
        // InstalledFonts gives for it.
        QCOMPARE(qfont.family(), InstalledFonts::family(QStringLiteral("Tahoma")));
        QVERIFY(qfont.bold());
        QVERIFY(qfont.underline());
        QVERIFY(!qfont.italic());
    }

    void shouldAnnounceOnlyRealChanges()
    {
        TFont font;
        QSignalSpy changed(&font, &TFont::changed);
        // These calls repeat a new TFont's values, so the test also relies on those defaults.
        font.setHeight(-11);
        font.setName(QStringLiteral("MS Sans Serif"));
        QCOMPARE(changed.count(), 0);
        font.setHeight(-12);
        QCOMPARE(changed.count(), 1);
    }
};

OFFSCREEN_TEST_MAIN(tst_Font)
#include "tst_font.moc"

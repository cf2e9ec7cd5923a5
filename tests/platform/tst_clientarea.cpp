// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "StandardClasses.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TestMain.h"

#include <QTest>

using namespace SetupCtrls;

// ClientWidth and ClientHeight are the area under the menu bar, whichever order a description
// gives the sizes and the menu in; Height is the whole window, the bar included.
class tst_ClientArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StandardClasses::registerAll(); }

    void shouldKeepClientAreaUnderMenuBar_data()
    {
        QTest::addColumn<QByteArray>("sizes");
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<int>("clientHeight");
        QTest::newRow("client size, menu")
            << QByteArray("ClientWidth = 600\nClientHeight = 330\n") << true << 330;
        QTest::newRow("client size, no menu")
            << QByteArray("ClientWidth = 600\nClientHeight = 330\n") << false << 330;
        QTest::newRow("outer height, no menu")
            << QByteArray("ClientWidth = 600\nHeight = 330\n") << false << 330;
        QTest::newRow("outer height, menu")
            << QByteArray("ClientWidth = 600\nHeight = 330\n") << true << -1;
        // The later of the two heights counts.
        QTest::newRow("outer height after client height, menu")
            << QByteArray("ClientWidth = 600\nClientHeight = 200\nHeight = 330\n") << true << -1;
        QTest::newRow("client height after outer height, menu")
            << QByteArray("ClientWidth = 600\nHeight = 200\nClientHeight = 330\n") << true << 330;
    }

    void shouldKeepClientAreaUnderMenuBar()
    {
        QFETCH(QByteArray, sizes);
        QFETCH(bool, withMenu);
        QFETCH(int, clientHeight);
        TForm form;
        FormReader::read(&form, "object Form: TForm\n" + sizes +
                                    (withMenu ? "Menu = MainMenu1\n" : "") +
                                    "  object MainMenu1: TMainMenu\n"
                                    "    object File1: TMenuItem\n"
                                    "      Caption = '&File'\n"
                                    "    end\n"
                                    "  end\n"
                                    "end\n");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int bar = withMenu ? form.Menu()->height() : 0;
        QVERIFY(!withMenu || bar > 0);
        // An outer height of 330 leaves the client area what the bar does not take.
        const int expected = clientHeight >= 0 ? clientHeight : 330 - bar;
        QCOMPARE(form.clientArea()->height(), expected);
        QCOMPARE(form.ClientHeight(), expected);
        QCOMPARE(form.clientArea()->width(), 600);
        QCOMPARE(form.clientArea()->y(), bar);
        QCOMPARE(form.geometry().height(), expected + bar);
    }
};

OFFSCREEN_TEST_MAIN(tst_ClientArea)
#include "tst_clientarea.moc"

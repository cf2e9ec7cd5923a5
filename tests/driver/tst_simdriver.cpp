// SPDX-License-Identifier: MIT
#include "VORDRV.h"

#include <QTest>

#include <limits>

using namespace SetupCtrls;

// The simulated driver library as a card's program sees it through the binding, with the settings
// its documentation promises: the number of cards and the cards that do not answer. It reads
// them at every call, so each case sets them itself.
class tst_SimDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VORDRV::BindDriverLibrary();
        QVERIFY(VORDRV::DriverBound);
    }

    void cleanup()
    {
        qunsetenv("VORDRV_SIM_CARDS");
        qunsetenv("VORDRV_SIM_FAILING");
        qunsetenv("VORDRV_SIM_REPORTED");
    }

    void shouldCountCards_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<int>("count");
        QTest::newRow("unset") << QByteArray() << 2;
        QTest::newRow("three") << QByteArray("3") << 3;
        QTest::newRow("none") << QByteArray("0") << 0;
        QTest::newRow("more than it has") << QByteArray("40") << 16;
    }

    void shouldCountCards()
    {
        QFETCH(QByteArray, setting);
        QFETCH(int, count);
        if (!setting.isNull())
            qputenv("VORDRV_SIM_CARDS", setting);
        QCOMPARE(VORDRV::GetNumCards(), count);
    }

    // A faulty driver's count, for the programs' tests: any number, the cards left as they are.
    void shouldReportAnyCountItIsGiven_data()
    {
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<int>("count");
        QTest::newRow("largest") << QByteArray("2147483647") << std::numeric_limits<int>::max();
        QTest::newRow("beyond any integer")
            << QByteArray("99999999999") << std::numeric_limits<int>::max();
        QTest::newRow("negative") << QByteArray("-1") << -1;
    }

    void shouldReportAnyCountItIsGiven()
    {
        QFETCH(QByteArray, reported);
        QFETCH(int, count);
        qputenv("VORDRV_SIM_REPORTED", reported);
        QCOMPARE(VORDRV::GetNumCards(), count);
        QCOMPARE(VORDRV::QueryCardInfo(2, nullptr, nullptr, nullptr), -1);
    }

    void shouldDescribeEachCard()
    {
        qputenv("VORDRV_SIM_CARDS", "3");
        uint32_t deviceId = 0, baseAddress = 0, irq = 0;
        QCOMPARE(VORDRV::QueryCardInfo(2, &deviceId, &baseAddress, &irq), 0);
        QCOMPARE(deviceId, 0x0036u);
        QCOMPARE(baseAddress, 0x340u);
        QCOMPARE(irq, 7u);
        QCOMPARE(VORDRV::QueryCardInfo(3, &deviceId, &baseAddress, &irq), -1);
    }

    void shouldReadBackWhatWasWritten()
    {
        VORDRV::RelOutPort(1, 6, 0x1234);
        QCOMPARE(VORDRV::RelInPort(1, 6), quint16(0x1234));
        // The same port seen from the card's base.
        QCOMPARE(VORDRV::InPort(0x326), quint16(0x1234));
        QCOMPARE(VORDRV::RelInPortB(1, 7), quint8(0x12));
    }

    void shouldLeaveFailingCardsSilent_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QList<int>>("silent");
        QTest::newRow("one") << QByteArray("1") << QList<int>{1};
        QTest::newRow("two") << QByteArray("0,2") << QList<int>{0, 2};
        QTest::newRow("blanks") << QByteArray(" 2 , 0") << QList<int>{0, 2};
        QTest::newRow("beyond the count") << QByteArray("5") << QList<int>{};
        QTest::newRow("no number") << QByteArray("x") << QList<int>{};
    }

    void shouldLeaveFailingCardsSilent()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QList<int>, silent);
        qputenv("VORDRV_SIM_CARDS", "3");
        qputenv("VORDRV_SIM_FAILING", failing);
        // Failing cards are still counted.
        QCOMPARE(VORDRV::GetNumCards(), 3);
        for (int card = 0; card < 3; ++card) {
            const bool answers = !silent.contains(card);
            uint32_t baseAddress = 0;
            QCOMPARE(VORDRV::QueryCardInfo(card, nullptr, &baseAddress, nullptr), answers ? 0 : -2);
            QCOMPARE(VORDRV::WDGInit(card), answers ? 0 : -2);
            VORDRV::RelOutPort(card, 0, 0x0102);
            // A bus that nothing drives reads all ones.
            QCOMPARE(VORDRV::RelInPort(card, 0), quint16(answers ? 0x0102 : 0xFFFF));
            QCOMPARE(VORDRV::RelInPortDWord(card, 0) == 0xFFFFFFFFu, !answers);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SimDriver)
#include "tst_simdriver.moc"

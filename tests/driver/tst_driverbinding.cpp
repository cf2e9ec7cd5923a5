// SPDX-License-Identifier: MIT
#include "VORDRV.h"

#include <QFile>
#include <QTest>

using namespace SetupCtrls;

// Where the library is found is fixed when the process starts, so each case runs as its own
// test process with the library path that case needs (see CMakeLists.txt).
class tst_DriverBinding : public QObject
{
    Q_OBJECT

private:
    static int setPointers()
    {
        int count = 0;
#define COUNT_SET(name, result, parameters) count += VORDRV::name != nullptr;
        VORDRV_ENTRY_POINTS(COUNT_SET)
#undef COUNT_SET
        return count;
    }

private slots:
    void shouldBindEveryEntryPointOnce()
    {
        QVERIFY(!VORDRV::DriverBound);
        VORDRV::BindDriverLibrary();
        QVERIFY(VORDRV::DriverBound);
        QCOMPARE(setPointers(), 33);
        qputenv("VORDRV_SIM_CARDS", "3");
        QCOMPARE(VORDRV::GetNumCards(), 3);

        // Bound once: a second call leaves the pointers as they are.
        const auto first = VORDRV::GetNumCards;
        VORDRV::GetNumCards = nullptr;
        VORDRV::BindDriverLibrary();
        QVERIFY(!VORDRV::GetNumCards);
        VORDRV::GetNumCards = first;
    }

    void shouldStayUnboundWithoutLibrary()
    {
        VORDRV::BindDriverLibrary();
        QVERIFY(!VORDRV::DriverBound);
        QCOMPARE(setPointers(), 0);
    }

    void shouldStayUnboundWhenAnExportIsMissing()
    {
        VORDRV::BindDriverLibrary();
        QVERIFY(!VORDRV::DriverBound);
        QCOMPARE(setPointers(), 32);
        QVERIFY(!VORDRV::RelOutPortDWord);
    }

    void shouldTryAgainAfterFailedBinding()
    {
        // The library path names an empty folder; the library arrives between two bindings.
        const QString target = qEnvironmentVariable("LD_LIBRARY_PATH") + "/libVORDRV.so";
        QFile::remove(target);
        VORDRV::BindDriverLibrary();
        QVERIFY(!VORDRV::DriverBound);
        QVERIFY(QFile::copy(qEnvironmentVariable("SIM_DRIVER"), target));
        VORDRV::BindDriverLibrary();
        QVERIFY(VORDRV::DriverBound);
        QCOMPARE(setPointers(), 33);
    }
};

QTEST_GUILESS_MAIN(tst_DriverBinding)
#include "tst_driverbinding.moc"

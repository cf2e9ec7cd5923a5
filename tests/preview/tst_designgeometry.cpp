// SPDX-License-Identifier: MIT
#include "DesignGeometry.h"

#include <QTest>

using namespace DesignGeometry;

Q_DECLARE_METATYPE(DesignGeometry::Handle)

class tst_DesignGeometry : public QObject
{
    Q_OBJECT

private slots:
    void shouldFindTheHandleAtAPoint_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Handle>("handle");

        const QRect frame(10, 10, 40, 20);
        QTest::newRow("a corner, on it") << frame << QPoint(10, 10) << TopLeft;
        QTest::newRow("a corner, just outside") << frame << QPoint(7, 7) << TopLeft;
        QTest::newRow("the far corner") << frame << QPoint(50, 30) << BottomRight;
        QTest::newRow("the middle of a side") << frame << QPoint(30, 30) << Bottom;
        QTest::newRow("inside, near no handle") << frame << QPoint(20, 20) << None;
        QTest::newRow("the edge between handles") << frame << QPoint(20, 10) << None;
        QTest::newRow("far outside") << frame << QPoint(100, 100) << None;
        // Eight pixels high: the handles cover it all but its middle, which still moves it.
        const QRect thin(10, 10, 40, 8);
        QTest::newRow("a thin control's middle") << thin << QPoint(12, 14) << None;
        QTest::newRow("a thin control's corner before its side")
            << thin << QPoint(10, 13) << TopLeft;
    }

    void shouldFindTheHandleAtAPoint()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, point);
        QFETCH(Handle, handle);
        QCOMPARE(handleAt(frame, point), handle);
    }

    void shouldResizeByTheEdgesAHandleHolds_data()
    {
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("right") << Right << QPoint(5, 9) << QRect(10, 10, 45, 20);
        QTest::newRow("top left") << TopLeft << QPoint(-3, 4) << QRect(7, 14, 43, 16);
        QTest::newRow("bottom") << Bottom << QPoint(7, -5) << QRect(10, 10, 40, 15);
        QTest::newRow("left past the right edge") << Left << QPoint(100, 0) << QRect(49, 10, 1, 20);
        QTest::newRow("bottom right past the top left")
            << BottomRight << QPoint(-100, -100) << QRect(10, 10, 1, 1);
        QTest::newRow("no handle") << None << QPoint(5, 5) << QRect(10, 10, 40, 20);
    }

    void shouldResizeByTheEdgesAHandleHolds()
    {
        QFETCH(Handle, handle);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(resized(QRect(10, 10, 40, 20), handle, delta), expected);
    }

    void shouldNudgeWithTheArrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("left") << int(Qt::Key_Left) << false << 1 << QRect(9, 10, 40, 20);
        QTest::newRow("down by eight") << int(Qt::Key_Down) << false << 8 << QRect(10, 18, 40, 20);
        QTest::newRow("wider") << int(Qt::Key_Right) << true << 1 << QRect(10, 10, 41, 20);
        QTest::newRow("lower, to no less than a pixel")
            << int(Qt::Key_Up) << true << 80 << QRect(10, 10, 40, 1);
        QTest::newRow("another key") << int(Qt::Key_A) << false << 1 << QRect(10, 10, 40, 20);
    }

    void shouldNudgeWithTheArrowKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, resize);
        QFETCH(int, step);
        QFETCH(QRect, expected);
        QCOMPARE(nudged(QRect(10, 10, 40, 20), key, resize, step), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DesignGeometry)

#include "tst_designgeometry.moc"

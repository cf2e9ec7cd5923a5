// SPDX-License-Identifier: MIT
#include "DesignGeometry.h"

#include <QTest>

using namespace DesignGeometry;

// Lets a test column carry a Handle. The macro specialises a Qt template and has to stand outside
// any namespace.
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

        // Covers 10,10 up to but not including 50,30. The far corner's handle is still hit at
        // 50,30, one pixel past the last one the frame covers.
        const QRect frame(10, 10, 40, 20);
        QTest::newRow("a corner, on it") << frame << QPoint(10, 10) << TopLeft;
        // Three pixels out both ways still takes the handle, so a corner need not be hit exactly.
        QTest::newRow("a corner, just outside") << frame << QPoint(7, 7) << TopLeft;
        QTest::newRow("the far corner") << frame << QPoint(50, 30) << BottomRight;
        QTest::newRow("the middle of a side") << frame << QPoint(30, 30) << Bottom;
        QTest::newRow("inside, near no handle") << frame << QPoint(20, 20) << None;
        // On the top edge, but ten pixels from the corner at 10 and from the side's middle at 30:
        // the edge itself is no handle.
        QTest::newRow("the edge between handles") << frame << QPoint(20, 10) << None;
        QTest::newRow("far outside") << frame << QPoint(100, 100) << None;
        // Eight pixels high: the handles cover it all but its middle, which still moves it.
        const QRect thin(10, 10, 40, 8);
        QTest::newRow("a thin control's middle") << thin << QPoint(12, 14) << None;
        // At 10,13 the corner is three pixels away and the middle of the left side just one; the
        // corner wins all the same.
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

    void shouldKeepAControlWithinItsArea_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("expected");

        // The area: 300 x 150 at 0,0, a photograph.
        QTest::newRow("inside, as it is") << QRect(10, 10, 40, 20) << QRect(10, 10, 40, 20);
        // The control is moved back and keeps its size: 280 + 40 is 20 past 300, which gives 260,
        // and 140 + 20 is 10 past 150, which gives 130.
        QTest::newRow("past the right and bottom edges")
            << QRect(280, 140, 40, 20) << QRect(260, 130, 40, 20);
        QTest::newRow("past the left and top edges")
            << QRect(-15, -1, 40, 20) << QRect(0, 0, 40, 20);
        // 400 does not fit into 300. The left edge wins and the width is not cut.
        QTest::newRow("wider than the area, at its left")
            << QRect(50, 10, 400, 20) << QRect(0, 10, 400, 20);
    }

    void shouldKeepAControlWithinItsArea()
    {
        QFETCH(QRect, geometry);
        QFETCH(QRect, expected);
        QCOMPARE(keptWithin(geometry, QRect(0, 0, 300, 150)), expected);
        // An empty area sets no limit, so the same geometry comes back unchanged, even where it
        // lies outside the photograph.
        QCOMPARE(keptWithin(geometry, QRect()), geometry);
    }

    void shouldResizeByTheEdgesAHandleHolds_data()
    {
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");

        const QRect anywhere;
        // The right handle holds one edge, so the 9 pixels downwards are dropped.
        QTest::newRow("right") << Right << QPoint(5, 9) << anywhere << QRect(10, 10, 45, 20);
        // The opposite corner stays at 50,30: the left edge goes from 10 to 7 and the width to 43,
        // the top from 10 to 14 and the height to 16.
        QTest::newRow("top left") << TopLeft << QPoint(-3, 4) << anywhere << QRect(7, 14, 43, 16);
        QTest::newRow("bottom") << Bottom << QPoint(7, -5) << anywhere << QRect(10, 10, 40, 15);
        // The right edge stays at 50, so the left one stops at 49 and leaves a width of 1; the
        // frame does not turn over.
        QTest::newRow("left past the right edge")
            << Left << QPoint(100, 0) << anywhere << QRect(49, 10, 1, 20);
        QTest::newRow("bottom right past the top left")
            << BottomRight << QPoint(-100, -100) << anywhere << QRect(10, 10, 1, 1);
        QTest::newRow("no handle") << None << QPoint(5, 5) << anywhere << QRect(10, 10, 40, 20);
        // The frame at 10,10 to 50,30.
        const QRect photograph(0, 0, 60, 35);
        // The corner would go to 70,50. The area ends at 60,35, which leaves 50 by 25.
        QTest::newRow("bottom right, stopped at the area's edges")
            << BottomRight << QPoint(20, 20) << photograph << QRect(10, 10, 50, 25);
        QTest::newRow("top left, stopped at the area's edges")
            << TopLeft << QPoint(-20, -20) << photograph << QRect(0, 0, 50, 30);
        QTest::newRow("inwards, free within the area")
            << TopLeft << QPoint(5, 5) << photograph << QRect(15, 15, 35, 15);
        // Standing past the bottom edge already: a handle brings it back, not further out.
        const QRect shallow(0, 0, 60, 25);
        // The bottom edge stands at 30, five past the area's 25. It is neither pushed on by 3 nor
        // pulled in, while the right edge goes freely from 50 to 54.
        QTest::newRow("an edge past the area stays where it stood")
            << BottomRight << QPoint(4, 3) << shallow << QRect(10, 10, 44, 20);
        QTest::newRow("an edge past the area comes back")
            << Bottom << QPoint(0, -8) << shallow << QRect(10, 10, 40, 12);
    }

    void shouldResizeByTheEdgesAHandleHolds()
    {
        QFETCH(Handle, handle);
        QFETCH(QPoint, delta);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(resized(QRect(10, 10, 40, 20), handle, delta, area), expected);
    }

    void shouldNudgeWithTheArrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");

        const QRect anywhere;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 1 << anywhere
                              << QRect(9, 10, 40, 20);
        QTest::newRow("down by eight")
            << int(Qt::Key_Down) << false << 8 << anywhere << QRect(10, 18, 40, 20);
        QTest::newRow("wider") << int(Qt::Key_Right) << true << 1 << anywhere
                               << QRect(10, 10, 41, 20);
        // 20 less 80 would be negative; the height stops at 1.
        QTest::newRow("lower, to no less than a pixel")
            << int(Qt::Key_Up) << true << 80 << anywhere << QRect(10, 10, 40, 1);
        QTest::newRow("another key")
            << int(Qt::Key_A) << false << 1 << anywhere << QRect(10, 10, 40, 20);
        // On a photograph of 52 x 33 a step of eight stops at its right and bottom edges.
        const QRect photograph(0, 0, 52, 33);
        // The bottom edge at 30 has 3 pixels left to 33, so the top goes from 10 to 13 and not to
        // 18.
        QTest::newRow("down by eight, to the edge")
            << int(Qt::Key_Down) << false << 8 << photograph << QRect(10, 13, 40, 20);
        // Sizing stops at the same edges: from 50 to 52 there is room for 2 of the 8 pixels.
        QTest::newRow("wider by eight, to the edge")
            << int(Qt::Key_Right) << true << 8 << photograph << QRect(10, 10, 42, 20);
    }

    void shouldNudgeWithTheArrowKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, resize);
        QFETCH(int, step);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(nudged(QRect(10, 10, 40, 20), key, resize, step, area), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DesignGeometry)

#include "tst_designgeometry.moc"

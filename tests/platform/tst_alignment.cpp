// SPDX-License-Identifier: MIT
#include "Alignment.h"
#include "TestMain.h"

#include <QWidget>

using namespace SetupCtrls;

using Controls::TAlign;
using Items = QList<Alignment::Item>;
using Places = QList<QRect>;

// Checks the alignment of controls in two steps: first the plain computation, which takes an area
// and a list of items and returns their rectangles, then real widgets, whose place has to follow
// the size of their parent until the alignment is taken away.
class tst_Alignment : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeEdgesInOrderAndLeaveTheRestToClient_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<Places>("places");
        const QRect any(5, 5, 40, 30);
        // The items are listed in the reverse of the order in which they take their edges, while
        // the places come back in the order of the items. Top and bottom take the full width of
        // 200 and 30 each of the height; left and right share the remaining 40 rows, and the
        // client gets the 120 between them.
        QTest::newRow("top, bottom, left, right around a client")
            << Items{{Controls::alClient, any},
                     {Controls::alRight, any},
                     {Controls::alLeft, any},
                     {Controls::alBottom, any},
                     {Controls::alTop, any}}
            << Places{QRect(40, 30, 120, 40), QRect(160, 30, 40, 40), QRect(0, 30, 40, 40),
                      QRect(0, 70, 200, 30), QRect(0, 0, 200, 30)};
        // The item at 10 is the higher one and goes first, taking rows 0 to 4; the one at 50
        // follows at 5, though it is listed first.
        QTest::newRow("two tops in the order of their places")
            << Items{{Controls::alTop, QRect(0, 50, 10, 20)},
                     {Controls::alTop, QRect(0, 10, 10, 5)}}
            << Places{QRect(0, 5, 200, 20), QRect(0, 0, 200, 5)};
        QTest::newRow("two bottoms, the lower one at the edge")
            << Items{{Controls::alBottom, QRect(0, 10, 10, 20)},
                     {Controls::alBottom, QRect(0, 60, 10, 20)}}
            << Places{QRect(0, 60, 200, 20), QRect(0, 80, 200, 20)};
        QTest::newRow("unaligned stays")
            << Items{{Controls::alNone, QRect(7, 8, 9, 10)}} << Places{QRect(7, 8, 9, 10)};
        // The top item keeps its height of 150 in an area of 100. The client then starts at the
        // area's lower end with height 0, not a negative one.
        QTest::newRow("client in an exhausted rest is empty")
            << Items{{Controls::alTop, QRect(0, 0, 10, 150)}, {Controls::alClient, any}}
            << Places{QRect(0, 0, 200, 150), QRect(0, 100, 200, 0)};
    }

    void shouldTakeEdgesInOrderAndLeaveTheRestToClient()
    {
        QFETCH(Items, items);
        QFETCH(Places, places);
        QCOMPARE(Alignment::arrange(QRect(0, 0, 200, 100), items), places);
    }

    void shouldFollowTheParentAndStopWithAlNone()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *child = new QWidget(&parent);
        child->setGeometry(10, 10, 30, 20);
        Alignment::set(child, Controls::alRight);
        // Setting the alignment places the child at once: its width of 30 stays, so x is 200 - 30
        // = 170, and it takes the full height.
        QCOMPARE(child->geometry(), QRect(170, 0, 30, 100));
        // Qt tells a hidden window of its new size only when it shows.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        parent.resize(300, 50);
        QCOMPARE(child->geometry(), QRect(270, 0, 30, 50));
        // The child stays where the alignment last put it; its earlier bounds do not come back.
        Alignment::set(child, Controls::alNone);
        parent.resize(400, 80);
        QCOMPARE(child->geometry(), QRect(270, 0, 30, 50));
        QCOMPARE(Alignment::of(child), Controls::alNone);
    }
};

OFFSCREEN_TEST_MAIN(tst_Alignment)
#include "tst_alignment.moc"

// SPDX-License-Identifier: MIT
#include "Anchors.h"
#include "TForm.h"
#include "TestMain.h"

#include <QPushButton>
#include <QTest>

using namespace SetupCtrls;

using namespace Controls;

// Checks how a control keeps its distance to the sides it is anchored to: first the computation
// from the old and new size of the parent, then widgets that follow a real resize, and last a form
// that fits its client area to its controls and then grows with an anchored button in it.
class tst_Anchors : public QObject
{
    Q_OBJECT

private slots:
    void shouldFollowAnchoredSides_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("expected");
        // A 40 x 20 child at (10, 10) in a 100 x 50 parent that grows to 200 x 80.
        QTest::newRow("left top stays") << int(akLeft | akTop) << QRect(10, 10, 40, 20);
        // The parent grows by 100 and 30 and both far sides go along: 40 + 100 = 140 wide, 20 + 30
        // = 50 high.
        QTest::newRow("all four sides stretch")
            << int(akLeft | akTop | akRight | akBottom) << QRect(10, 10, 140, 50);
        // Without left and top the size stays and the place moves by the growth: 10 + 100 = 110
        // and 10 + 30 = 40.
        QTest::newRow("right bottom move") << int(akRight | akBottom) << QRect(110, 40, 40, 20);
        // Centre 30 of 100 becomes 60 of 200; centre 20 of 50 becomes 32 of 80.
        QTest::newRow("bottom only keeps horizontal centre")
            << int(akBottom) << QRect(40, 40, 40, 20);
        // The new centres are 60 and 32; less half of 40 and of 20 that gives 40 and 22.
        QTest::newRow("none keeps both centres") << 0 << QRect(40, 22, 40, 20);
    }

    void shouldFollowAnchoredSides()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, expected);
        QCOMPARE(Anchors::follow(QRect(10, 10, 40, 20), QSize(100, 50), QSize(200, 80),
                                 TAnchors(anchors)),
                 expected);
    }

    // Rounded down or to even, 4.5 would become 4 and x would be 2.
    void shouldRoundCentreHalvesAwayFromZero()
    {
        // Centre 5 of 10 in a parent of 9: 4.5 rounds to 5, minus half the width.
        QCOMPARE(Anchors::follow(QRect(3, 0, 4, 4), QSize(10, 4), QSize(9, 4), akTop).x(), 3);
    }

    void shouldNotShrinkBelowZero()
    {
        // The parent loses 50 each way and the child has only 10, which would leave -40; the size
        // stops at 0.
        const QRect r = Anchors::follow(QRect(0, 0, 10, 10), QSize(100, 100), QSize(50, 50),
                                        akLeft | akTop | akRight | akBottom);
        QCOMPARE(r.size(), QSize(0, 0));
    }

    void shouldMoveChildWhenParentResizes()
    {
        QWidget parent;
        parent.resize(100, 50);
        auto *child = new QWidget(&parent);
        child->setGeometry(10, 10, 40, 20);
        Anchors::set(child, akLeft | akTop | akRight | akBottom);
        QCOMPARE(Anchors::of(child), akLeft | akTop | akRight | akBottom);
        parent.show();
        parent.resize(200, 80);
        QTRY_COMPARE(child->geometry(), QRect(10, 10, 140, 50));
        // Bounds set by code are the new starting point.
        child->setGeometry(0, 0, 100, 40);
        // Counted from the new bounds: the width grows by 10 to 110, and the height stays 40 as
        // the parent's does.
        parent.resize(210, 80);
        QTRY_COMPARE(child->geometry(), QRect(0, 0, 110, 40));
        Anchors::set(child, akLeft | akTop);
        QCOMPARE(Anchors::of(child), akLeft | akTop);
        parent.resize(300, 100);
        // The child is expected not to move, which proves something only when the parent has its
        // new size, so that is waited for first.
        QTRY_COMPARE(parent.size(), QSize(300, 100));
        QCOMPARE(child->geometry(), QRect(0, 0, 110, 40));
    }

    void shouldFitClientAreaToVisibleControls()
    {
        TForm form;
        auto *wide = new QWidget;
        auto *button = new QPushButton;
        auto *hidden = new QWidget;
        form.insertComponent(wide);
        form.insertComponent(button);
        form.insertComponent(hidden);
        wide->setGeometry(8, 8, 305, 97);
        button->setGeometry(123, 113, 75, 25);
        hidden->setGeometry(500, 500, 10, 10);
        // The form is not shown yet, so the other two are not on the screen either, and they count
        // all the same; only the control hidden explicitly is left out.
        hidden->hide();
        // The visible controls start at (8, 8), so both move by that much and the button lands at
        // (115, 105). The client area ends at the farthest edges, 305 for wide and 105 + 25 = 130
        // for the button.
        form.fitClientToControls();
        QCOMPARE(wide->pos(), QPoint(0, 0));
        QCOMPARE(button->pos(), QPoint(115, 105));
        QCOMPARE(hidden->pos(), QPoint(500, 500));
        QCOMPARE(form.ClientWidth(), 305);
        QCOMPARE(form.ClientHeight(), 130);

        // Anchors set before the first show keep the button centred at the bottom.
        Anchors::set(button, akBottom);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.clientArea()->size(), QSize(305, 130));
        form.setClientWidth(405);
        form.setClientHeight(150);
        QTRY_COMPARE(form.clientArea()->size(), QSize(405, 150));
        // The button's centre was at 152.5 of 305 and is now at 202.5 of 405, so x is 165; 20 more
        // rows move y from 105 to 125.
        QCOMPARE(button->geometry(), QRect(165, 125, 75, 25));
    }
};

OFFSCREEN_TEST_MAIN(tst_Anchors)
#include "tst_anchors.moc"

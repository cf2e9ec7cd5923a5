// SPDX-License-Identifier: MIT
#include "Centring.h"
#include "TestMain.h"
#include "board/PopupPlacement_p.h"

#include <QTest>

using namespace SetupCtrls;

using namespace PopupPlacement;

// Checks the geometry behind the popups with plain rectangles and points, creating no window in
// the test bodies. Qt Test pairs each slot with the one of the same name ending in _data and runs
// it once per row, so a row's values must follow the order and types of the columns, and QFETCH
// must name a column exactly. The cases cover the inner layout, the size of the client area, the
// place beside the host and on the screen, and the decisions taken from the pointer's position.
// Some fixed rectangles stand in the checking slot rather than the rows, so both halves have to
// change together.
class tst_PopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void shouldLayOutControlsBelowPanel_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("memoHeight");
        QTest::addColumn<QRect>("memo");
        QTest::addColumn<QRect>("next");
        QTest::addColumn<QRect>("done");
        QTest::addColumn<QRect>("status");
        // The base-address panel widened to the minimum outer width on a 2-pixel frame.
        QTest::newRow("base panel")
            << QSize(190, 222) << 58 << QRect(6, 114, 178, 58) << QRect(66, 178, 58, 25)
            << QRect(126, 178, 58, 25) << QRect(0, 203, 190, 19);
        // The spare width is 201 - 58 = 143, and half of it, 71.5, becomes 71. Done keeps its
        // distance of 6 from the right edge instead: 201 - 6 - 58 = 137.
        QTest::newRow("odd width centres Next truncating")
            << QSize(201, 150) << 40 << QRect(6, 60, 189, 40) << QRect(71, 106, 58, 25)
            << QRect(137, 106, 58, 25) << QRect(0, 131, 201, 19);
    }
    void shouldLayOutControlsBelowPanel()
    {
        QFETCH(QSize, client);
        QFETCH(int, memoHeight);
        QFETCH(QRect, memo);
        QFETCH(QRect, next);
        QFETCH(QRect, done);
        QFETCH(QRect, status);
        const Layout places = layout(client, memoHeight);
        QCOMPARE(places.memo, memo);
        // Previous has no column of its own: it stands at the left margin of 6 whatever the client
        // width, in the same row as Next, so its top is taken from there.
        QCOMPARE(places.previous, QRect(6, next.top(), 58, 25));
        QCOMPARE(places.next, next);
        QCOMPARE(places.done, done);
        QCOMPARE(places.status, status);
    }

    void shouldPlaceBesideHost_data()
    {
        QTest::addColumn<QRect>("host");
        QTest::addColumn<std::optional<QPoint>>("home");
        QTest::addColumn<std::optional<QPoint>>("panel");
        QTest::addColumn<QPoint>("place");
        const QRect board(50, 70, 300, 200);
        // The panel's place is shifted by as much as the host has moved from home: (50, 70) - (20,
        // 30) = (30, 40), which added to (608, 40) gives (638, 80).
        QTest::newRow("panel, board moved from home")
            << board << std::optional<QPoint>(QPoint(20, 30))
            << std::optional<QPoint>(QPoint(608, 40)) << QPoint(638, 80);
        QTest::newRow("panel, board at home")
            << QRect(20, 30, 300, 200) << std::optional<QPoint>(QPoint(20, 30))
            << std::optional<QPoint>(QPoint(608, 40)) << QPoint(608, 40);
        // Without a home there is no shift to work out, so the panel's own place is ignored and
        // the result is the host's top-left corner.
        QTest::newRow("panel, no home") << QRect(40, 50, 200, 100) << std::optional<QPoint>()
                                        << std::optional<QPoint>(QPoint(300, 10)) << QPoint(40, 50);
        // Here the home plays no part: the popup lines up with the host's left edge, 38 pixels
        // below its 200-pixel height.
        QTest::newRow("no panel: below the host")
            << board << std::optional<QPoint>(QPoint(20, 30)) << std::optional<QPoint>()
            << QPoint(50, 70 + 200 + 38);
    }
    void shouldPlaceBesideHost()
    {
        QFETCH(QRect, host);
        QFETCH(std::optional<QPoint>, home);
        QFETCH(std::optional<QPoint>, panel);
        QFETCH(QPoint, place);
        QCOMPARE(besideHost(host, home, panel), place);
    }

    void shouldKeepPopupOnScreen_data()
    {
        QTest::addColumn<QPoint>("computed");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("left of screen") << QPoint(-30, 100) << QPoint(0, 100);
        // The far limits are the screen size less the popup size used in the check: 800 - 194 =
        // 606 across and 600 - 222 = 378 down.
        QTest::newRow("past right edge") << QPoint(700, 100) << QPoint(606, 100);
        QTest::newRow("above screen") << QPoint(100, -5) << QPoint(100, 0);
        QTest::newRow("past bottom edge") << QPoint(100, 500) << QPoint(100, 378);
        QTest::newRow("past both far edges") << QPoint(900, 900) << QPoint(606, 378);
    }
    void shouldKeepPopupOnScreen()
    {
        QFETCH(QPoint, computed);
        QFETCH(QPoint, placed);
        const QRect screen(0, 0, 800, 600);
        QCOMPARE(keptWithin(QRect(computed, QSize(194, 222)), screen), placed);
    }

    void shouldSizeClientForContentAndOuterMinimum_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QSize>("minimumOuter");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        const QSize panelMinimum(194, 122);
        // QMargins takes left, top, right, bottom, so this frame uses 2 pixels of the width and 22
        // of the height. The outer minimum of 194 x 122 therefore leaves a client minimum of 192 x
        // 100.
        const QMargins frame(1, 21, 1, 1);
        QTest::newRow("base panel, no frame")
            << QSize(151, 222) << panelMinimum << QMargins() << QSize(194, 222);
        QTest::newRow("base panel, framed")
            << QSize(151, 222) << panelMinimum << frame << QSize(192, 222);
        // Both content dimensions exceed the client minimum of 192 x 100, so the content size
        // comes back unchanged. Comparing 117 with the outer 122 would wrongly stretch the panel.
        QTest::newRow("pull-up panel keeps 1 pixel gap")
            << QSize(200, 117) << panelMinimum << frame << QSize(200, 117);
        QTest::newRow("option panel keeps 1 pixel gap")
            << QSize(362, 116) << panelMinimum << frame << QSize(362, 116);
        // Width and height are decided separately: the content's 200 beats 192, while its 80 is
        // raised to 100.
        QTest::newRow("short panel widened in outer terms")
            << QSize(200, 80) << panelMinimum << frame << QSize(200, 100);
        // Empty content leaves just the minimum less the frame: 194 - 2 = 192 and 141 - 22 = 119.
        QTest::newRow("no panel") << QSize(0, 0) << QSize(194, 141) << frame << QSize(192, 119);
    }
    void shouldSizeClientForContentAndOuterMinimum()
    {
        QFETCH(QSize, content);
        QFETCH(QSize, minimumOuter);
        QFETCH(QMargins, frame);
        QFETCH(QSize, client);
        QCOMPARE(PopupPlacement::clientFor(content, minimumOuter, frame), client);
    }

    void shouldMeasureFrameOnlyWhenItEnclosesWindow_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QMargins>("frame");
        const QRect inner(1028, 305, 194, 222);
        // The margins are the distances between matching edges: 1028 - 1027 = 1 on the left, 305 -
        // 292 = 13 on top, 1223 - 1222 = 1 on the right and 530 - 527 = 3 at the bottom.
        QTest::newRow("framed") << QRect(1027, 292, 196, 238) << QMargins(1, 13, 1, 3);
        QTest::newRow("not yet framed") << inner << QMargins();
        // Seen at 150 %: reparented into a frame of 1 x 1 that the window manager sizes later.
        QTest::newRow("frame not yet sized") << QRect(1028, 305, 1, 1) << QMargins();
        // The size is already right, but the outer rectangle ends at x = 1216, short of the inner
        // one's 1222. One edge that fails to enclose is enough for zero margins on all four sides.
        QTest::newRow("frame not yet moved") << QRect(1020, 300, 196, 238) << QMargins();
    }
    void shouldMeasureFrameOnlyWhenItEnclosesWindow()
    {
        QFETCH(QRect, outer);
        QFETCH(QMargins, frame);
        // The inner rectangle repeats the one in the data slot; the expected margins hold only
        // while the two are equal.
        QCOMPARE(PopupPlacement::frameAround(outer, QRect(1028, 305, 194, 222)), frame);
    }

    void shouldTellWhereLeavingCursorIs_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("state");
        // Outer (100, 50) 200 x 150; client (104, 72) 192 x 124.
        QTest::newRow("in client area")
            << QPoint(150, 100) << int(PopupPlacement::LeaveState::Inside);
        QTest::newRow("on caption") << QPoint(150, 60) << int(PopupPlacement::LeaveState::OnFrame);
        QTest::newRow("on left border")
            << QPoint(101, 100) << int(PopupPlacement::LeaveState::OnFrame);
        QTest::newRow("outer top-left corner")
            << QPoint(100, 50) << int(PopupPlacement::LeaveState::OnFrame);
        // The outer rectangle covers x from 100 to 299, so 300 is the first column outside it.
        // Likewise 200 is the first row below.
        QTest::newRow("just past outer right edge")
            << QPoint(300, 100) << int(PopupPlacement::LeaveState::Left);
        QTest::newRow("just past outer bottom edge")
            << QPoint(150, 200) << int(PopupPlacement::LeaveState::Left);
        QTest::newRow("above") << QPoint(150, 49) << int(PopupPlacement::LeaveState::Left);
    }
    void shouldTellWhereLeavingCursorIs()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, state);
        const QRect outer(100, 50, 200, 150);
        const QRect client(104, 72, 192, 124);
        QCOMPARE(int(PopupPlacement::leaveState(outer, client, cursor)), state);
    }

    void shouldKeepTheEdgeNearestTheSpotWhenGrown_data()
    {
        QTest::addColumn<int>("grown");
        QTest::addColumn<bool>("withPanel");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("not grown") << 0 << true << QPoint(608, 40);
        // The top rises by the whole growth, 40 - 33 = 7, so the bottom edge stays where it was.
        QTest::newRow("grown, with a panel: upwards") << 33 << true << QPoint(608, 7);
        QTest::newRow("grown, below the photograph: downwards") << 33 << false << QPoint(608, 40);
    }
    void shouldKeepTheEdgeNearestTheSpotWhenGrown()
    {
        QFETCH(int, grown);
        QFETCH(bool, withPanel);
        QFETCH(QPoint, place);
        QCOMPARE(PopupPlacement::grownPlace(QPoint(608, 40), grown, withPanel), place);
    }

    void shouldTellWhetherPointerIsOnTheWayToPopup_data()
    {
        QTest::addColumn<QRect>("ring");
        QTest::addColumn<QRect>("popup");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("onTheWay");
        // The address ring at 1280 x 800 and its window, whose bottom edge is 23 pixels above it;
        // the Option C ring lies across the gap, from 812 to 885.
        const QRect ring(778, 435, 43, 26);
        const QRect popup(814, 165, 194, 247);
        QTest::newRow("straight up") << ring << popup << QPoint(818, 425) << true;
        // The pointer is right of the ring, which ends at x = 820, but lies in the gap and within
        // the window's columns, 814 to 1007. Crossing another ring there must still count as being
        // on the way.
        QTest::newRow("up and right, over the Option C ring")
            << ring << popup << QPoint(860, 418) << true;
        QTest::newRow("back on the ring") << ring << popup << QPoint(799, 448) << true;
        QTest::newRow("in the window") << ring << popup << QPoint(900, 300) << true;
        QTest::newRow("sideways to the left") << ring << popup << QPoint(760, 448) << false;
        QTest::newRow("down, away") << ring << popup << QPoint(800, 475) << false;
        // At the window's height the ring's own columns are not enough: 790 lies within 778 to 820
        // and is still refused, whereas 796 is accepted further down, though it too is left of the
        // window's edge at 814.
        QTest::newRow("up, left of the band") << ring << popup << QPoint(790, 300) << false;
        QTest::newRow("past the window's far side") << ring << popup << QPoint(1020, 300) << false;
        QTest::newRow("on the band's edge") << ring << popup << QPoint(796, 300) << true;
        // A window below its ring, wider than it.
        QTest::newRow("down to a window below")
            << QRect(100, 100, 20, 20) << QRect(90, 150, 100, 80) << QPoint(110, 135) << true;
        QTest::newRow("beside the way down")
            << QRect(100, 100, 20, 20) << QRect(90, 150, 100, 80) << QPoint(60, 135) << false;
    }
    void shouldTellWhetherPointerIsOnTheWayToPopup()
    {
        QFETCH(QRect, ring);
        QFETCH(QRect, popup);
        QFETCH(QPoint, pointer);
        QFETCH(bool, onTheWay);
        QCOMPARE(PopupPlacement::onTheWay(ring, popup, pointer), onTheWay);
    }
};

OFFSCREEN_TEST_MAIN(tst_PopupPlacement)
#include "tst_popupplacement.moc"

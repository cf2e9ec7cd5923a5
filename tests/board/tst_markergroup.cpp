// SPDX-License-Identifier: MIT
// What a group of linked markers does with the pointer and the keys: a popup shown by hovering
// takes no keys, the pointer on its way to the popup keeps it open and opens no ring it crosses,
// back on its ring the popup stays, and a popup that hides with the keys gives them back.
#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "SubWindows.h"
#include "TStringList.h"
#include "TestMain.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace SetupCtrls;

namespace {
// A ring below its popup, and a ring of another group in the gap between them, as the address
// ring lies below its window with an Option C ring across the way.
struct WayBoard : BoardWindow
{
    TRadioPanel *panel = new TRadioPanel;
    QLineEdit *field = new QLineEdit(panel);
    TBoardHighlight *ring = nullptr;
    TBoardHighlight *crossed = nullptr;
    QLineEdit *mainField = new QLineEdit(form.clientArea());

    WayBoard()
    {
        form.insertComponent(panel);
        panel->setGeometry(120, 40, 160, 40);
        panel->setMemoHeight(20);
        field->setGeometry(10, 10, 60, 20);
        image->setGeometry(20, 30, 300, 260);
        form.setClientWidth(700);
        form.setClientHeight(500);
        mainField->setGeometry(400, 400, 80, 20);
        ring = addMarker("Ring", QRect(150, 170, 20, 20), QStringLiteral("Ring"),
                         Highlight::htSettings, panel);
        crossed = addMarker("Crossed", QRect(140, 150, 40, 15), QStringLiteral("Crossed"));
    }

    // A point in the main window's client area, on the screen.
    QPoint at(const QPoint &client) const { return form.clientArea()->mapToGlobal(client); }
    static QPoint middleOf(const QWidget *widget)
    {
        return widget->mapToGlobal(widget->rect().center());
    }
};

void pointAt(const QPoint &global)
{
    ScreenAccess::setCursorPosOverride(global);
}

void enter(QWidget *marker)
{
    const QPoint global = ScreenAccess::cursorPos();
    QEnterEvent event(marker->mapFromGlobal(global), marker->mapFromGlobal(global), global);
    QCoreApplication::sendEvent(marker, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

void hover(TBoardHighlight *marker)
{
    pointAt(WayBoard::middleOf(marker));
    enter(marker);
}

bool shownUnpinned(const TBoardHighlight *marker)
{
    return marker->Hot() && marker->Popup() && marker->Popup()->isVisible() && !marker->Pinned();
}

void addWindowsOrSubWindows()
{
    QTest::addColumn<bool>("subWindows");
    QTest::newRow("windows") << false;
    QTest::newRow("sub-windows") << true;
}
} // namespace

class tst_MarkerGroup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (QTest::currentTestFunction() != QByteArray("shouldShowWithoutTakingKeysWhenHovered")) {
            QFETCH(bool, subWindows);
            SubWindows::setOverride(subWindows);
        }
    }
    void cleanup()
    {
        SubWindows::setOverride(std::nullopt);
        ScreenAccess::setCursorPosOverride(std::nullopt);
    }

    // Offscreen every window takes the activation as it shows: only sub-windows can tell.
    void shouldShowWithoutTakingKeysWhenHovered()
    {
        SubWindows::setOverride(true);
        WayBoard board;
        QVERIFY(board.showPainted());
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        board.mainField->setFocus();
        hover(board.ring);
        TPopupForm *popup = board.ring->Popup();
        QVERIFY(shownUnpinned(board.ring));
        QCOMPARE(QApplication::focusWidget(), board.mainField);
        QVERIFY(!board.ring->PopupActive());

        // Moving in pins it, and the keys stay all the same.
        pointAt(WayBoard::middleOf(popup));
        leave(board.ring);
        QVERIFY(board.ring->Pinned());
        QVERIFY(popup->CloseOnLeave());
        QCOMPARE(QApplication::focusWidget(), board.mainField);

        // A click takes them.
        board.ring->Click();
        QCOMPARE(QApplication::focusWidget(), board.field);
        QVERIFY(board.ring->PopupActive());
    }

    void shouldGiveKeysBackWhereTheyWereWhenAPopupCloses_data() { addWindowsOrSubWindows(); }
    void shouldGiveKeysBackWhereTheyWereWhenAPopupCloses()
    {
        WayBoard board;
        QVERIFY(board.showPainted());
        hover(board.ring);
        board.ring->Click();
        QTRY_COMPARE(QApplication::focusWidget(), board.field);
        hover(board.crossed);
        board.crossed->Click();
        TPopupForm *other = board.crossed->Popup();
        QTRY_COMPARE(QApplication::focusWidget(), other->DoneButton());
        other->DoneButton()->click();
        QVERIFY(other->isHidden());
        QTRY_COMPARE(QApplication::focusWidget(), board.field);
        QVERIFY(board.ring->PopupActive());
    }

    void shouldKeepPopupOnTheWayAndOpenNoRingCrossed_data() { addWindowsOrSubWindows(); }
    void shouldKeepPopupOnTheWayAndOpenNoRingCrossed()
    {
        WayBoard board;
        QVERIFY(board.showPainted());
        hover(board.ring);
        TPopupForm *popup = board.ring->Popup();
        pointAt(WayBoard::middleOf(board.crossed));
        leave(board.ring);
        enter(board.crossed);
        QVERIFY(shownUnpinned(board.ring));
        QVERIFY(!board.crossed->Hot());
        QVERIFY(!board.crossed->Popup());
        leave(board.crossed);
        pointAt(WayBoard::middleOf(popup));
        QTRY_VERIFY(board.ring->Pinned());
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(!board.crossed->Hot());
        // Arrived, the way is free again for the other rings.
        hover(board.crossed);
        QVERIFY(board.crossed->Hot());
    }

    void shouldCloseWhenPointerGoesAnotherWay_data()
    {
        QTest::addColumn<bool>("subWindows");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("then");
        QTest::addColumn<bool>("crossedLights");
        // In the main window's client area; the ring stands at (170, 200) to (190, 220).
        for (const bool sub : {false, true}) {
            const char *kind = sub ? "sub-windows" : "windows";
            QTest::addRow("%s, sideways", kind) << sub << QPoint(100, 210) << QPoint() << false;
            QTest::addRow("%s, on the way, then off it", kind)
                << sub << QPoint(180, 196) << QPoint(420, 196) << false;
            QTest::addRow("%s, resting on a ring crossed", kind)
                << sub << QPoint(170, 187) << QPoint() << true;
        }
    }
    void shouldCloseWhenPointerGoesAnotherWay()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, then);
        QFETCH(bool, crossedLights);
        WayBoard board;
        QVERIFY(board.showPainted());
        hover(board.ring);
        TPopupForm *popup = board.ring->Popup();
        pointAt(board.at(first));
        leave(board.ring);
        if (crossedLights)
            enter(board.crossed);
        if (!then.isNull())
            pointAt(board.at(then));
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(!board.ring->Hot());
        QCOMPARE(board.crossed->Hot(), crossedLights);
        QCOMPARE(shownUnpinned(board.crossed), crossedLights);
    }

    void shouldStayOpenBackOnItsRing_data()
    {
        QTest::addColumn<bool>("subWindows");
        QTest::addColumn<bool>("ringFirst");
        for (const bool sub : {false, true}) {
            const char *kind = sub ? "sub-windows" : "windows";
            QTest::addRow("%s, the popup tells the leave first", kind) << sub << false;
            QTest::addRow("%s, the ring tells the entry first", kind) << sub << true;
        }
    }
    void shouldStayOpenBackOnItsRing()
    {
        QFETCH(bool, ringFirst);
        WayBoard board;
        QVERIFY(board.showPainted());
        hover(board.ring);
        TPopupForm *popup = board.ring->Popup();
        pointAt(WayBoard::middleOf(popup));
        leave(board.ring);
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(board.menu->item(1)->item(0)->Checked());

        pointAt(WayBoard::middleOf(board.ring));
        if (ringFirst)
            enter(board.ring);
        leave(popup);
        if (!ringFirst)
            enter(board.ring);
        QVERIFY(shownUnpinned(board.ring));
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!board.menu->item(1)->item(0)->Checked());

        // As after any entry: leaving sideways closes it.
        pointAt(board.at(QPoint(100, 210)));
        leave(board.ring);
        QVERIFY(popup->isHidden());
    }
};

OFFSCREEN_TEST_MAIN(tst_MarkerGroup)
#include "tst_markergroup.moc"

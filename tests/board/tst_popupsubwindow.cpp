// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "SubWindows.h"
#include "TTitleStrip.h"
#include "TestMain.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace SetupCtrls;

// The popups as sub-windows of the main window, as on a platform that cannot place windows.
namespace {
// The panel's corner sets where the popup will stand relative to the board image. The child
// positions and sizes are not looked at in these tests, so no text is set.
TRadioPanel *basePanel(BoardWindow &board)
{
    auto *panel = new TRadioPanel;
    board.form.insertComponent(panel);
    panel->setGeometry(608, 40, 151, 113);
    return panel;
}

// A main window large enough to hold the base-address popup where the panel was laid out.
struct WideBoard : BoardWindow
{
    // At (638, 80), the furthest place used below, the popup reaches x = 638 + 194 = 832 and fits
    // into 1000 x 600. In the 400 x 300 of a plain BoardWindow it would be pushed back to the
    // edge, which one test below uses on purpose.
    WideBoard()
    {
        form.setClientWidth(1000);
        form.setClientHeight(600);
    }
};

// Delivers the event directly to the widget. The global position is worked out from where the
// widget stands at that moment, which matters while dragging because the strip moves along with
// the popup. The last argument is the state of the buttons: left while pressed or dragging, none
// on release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class tst_PopupSubWindow : public QObject
{
    Q_OBJECT

private slots:
    // Set before the first test builds a popup and kept for the whole class, since each popup here
    // has to be a child of the main window. It is taken back at the end because the setting is
    // global.
    void initTestCase() { SubWindows::setOverride(true); }
    void cleanupTestCase() { SubWindows::setOverride(std::nullopt); }
    void cleanup() { ScreenAccess::setCursorPosOverride(std::nullopt); }

    void shouldStandInMainWindowWherePanelWasLaidOut()
    {
        WideBoard board;
        TRadioPanel *panel = basePanel(board);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        board.image->move(50, 70);
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(popup->isVisible());
        QVERIFY(!popup->isWindow());
        QCOMPARE(popup->windowType(), Qt::SubWindow);
        QCOMPARE(popup->parentWidget(), board.form.clientArea());
        // The outer corner, strip included, where a window's frame would stand.
        QCOMPARE(popup->pos(), QPoint(50 + 588, 70 + 10));
        QCOMPARE(popup->screenFrame().topLeft(),
                 board.form.clientArea()->mapToGlobal(QPoint(50 + 588, 70 + 10)));
        // The outer size, border and strip included, is what a window's frame would measure: at
        // least 194 wide; the client area is as high as in a window.
        const int strip = popup->titleStrip()->height();
        QVERIFY(strip > 10);
        QCOMPARE(popup->size(), QSize(194, 222 + strip + 2));
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(192, 222));
        QCOMPARE(popup->clientArea()->size(), QSize(192, 222));
        QCOMPARE(popup->clientArea()->pos(), QPoint(1, 1 + strip));
        QVERIFY(popup->titleStrip()->isVisible());
        // Above the photograph.
        QVERIFY(popup->isAncestorOf(board.form.clientArea()->childAt(popup->pos() + QPoint(5, 5))));
    }

    void shouldStayWithinMainWindow_data()
    {
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QPoint>("placed");
        // In a client area of 400 x 300 the board image had its home at (20, 100) when the panel
        // was laid out at (608, 40); it has moved since.
        QTest::newRow("past the right and top edges") << QPoint(20, 30) << QPoint(400 - 194, 0);
        QTest::newRow("past the left and top edges") << QPoint(-650, 30) << QPoint(0, 0);
    }
    void shouldStayWithinMainWindow()
    {
        QFETCH(QPoint, moved);
        QFETCH(QPoint, placed);
        BoardWindow board;
        board.image->move(20, 100);
        TRadioPanel *panel = basePanel(board);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        board.image->move(moved);
        marker->MouseEnter();
        QCOMPARE(marker->Popup()->pos(), placed);
    }

    void shouldReportActivationWhenFocusEntersOrLeaves()
    {
        WideBoard board;
        auto *field = new QLineEdit(board.form.clientArea());
        field->setGeometry(10, 500, 80, 20);
        TRadioPanel *panel = basePanel(board);
        auto *a = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("T"),
                                  Highlight::htSettings, panel);
        auto *b = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("T"),
                                  Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        a->MouseEnter();
        TPopupForm *popup = a->Popup();
        QTRY_VERIFY(a->PopupActive() && b->PopupActive());
        QVERIFY(popup->titleStrip()->isActive());

        field->setFocus();
        QTRY_VERIFY(!a->PopupActive() && !b->PopupActive());
        QVERIFY(!popup->titleStrip()->isActive());
        // The main window passes its own activation on to its children; that is not the popup's.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&board.form, &activate);
        QVERIFY(!a->PopupActive());

        // A click on the popup activates it and gives the focus back where it was.
        sendMouse(popup->titleStrip(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        sendMouse(popup->titleStrip(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        QTRY_VERIFY(a->PopupActive());
        QCOMPARE(QApplication::focusWidget(), popup->firstControl());
    }

    // Reaching a marker by Tab shows its popup but leaves the focus on the marker. If the popup
    // took it, the next Tab would walk through the popup instead of going on to the next marker.
    void shouldLeaveKeysOnPhotographWhenTabShowsPopup()
    {
        WideBoard board;
        auto *first = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("A"));
        auto *second = board.addMarker("B", QRect(60, 10, 20, 20), QStringLiteral("B"));
        QVERIFY(board.showPainted());
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        first->setFocus(Qt::TabFocusReason);
        TPopupForm *popup = first->Popup();
        QVERIFY(popup && popup->isVisible());
        QVERIFY(first->hasFocus());
        QVERIFY(!popup->titleStrip()->isActive());
        // Above the photograph all the same.
        QVERIFY(popup->isAncestorOf(board.form.clientArea()->childAt(popup->pos() + QPoint(5, 5))));

        QTest::keyClick(first, Qt::Key_Tab);
        // The markers have different captions and so a popup each. One step of Tab has to close
        // the first and open the second, again without activating it.
        QVERIFY(second->hasFocus());
        QVERIFY(popup->isHidden());
        QVERIFY(second->Popup()->isVisible());
        QVERIFY(!second->Popup()->titleStrip()->isActive());

        // Activated, it gives the keys to its first control.
        second->Click();
        QCOMPARE(QApplication::focusWidget(), second->Popup()->firstControl());
    }

    void shouldHoldKeysOnPhotographWhenNoneShowElsewhere()
    {
        WideBoard board;
        board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("A"));
        // A sub-window built hidden with its button focused, as the help window is.
        TForm help;
        help.setPlacedToolWindowOf(&board.form);
        auto *start = new QPushButton(help.clientArea());
        start->setFocus();
        QVERIFY(board.showPainted());
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        QCOMPARE(QApplication::focusWidget(), board.image);

        // Keys put down on the main window's client area, as a sub-window leaves them that has
        // nowhere to give them back to.
        board.form.clientArea()->setFocus();
        QCOMPARE(QApplication::focusWidget(), board.image);
    }

    void shouldCloseOnLeaveOnlyWhenMouseLeftSubWindow_data()
    {
        QTest::addColumn<Qt::Edge>("edge");
        QTest::addColumn<int>("distance");
        QTest::newRow("6 above the strip") << Qt::TopEdge << 6;
        QTest::newRow("just left of the border") << Qt::LeftEdge << 1;
        QTest::newRow("just right of the border") << Qt::RightEdge << 1;
        QTest::newRow("just below the border") << Qt::BottomEdge << 1;
    }
    void shouldCloseOnLeaveOnlyWhenMouseLeftSubWindow()
    {
        QFETCH(Qt::Edge, edge);
        QFETCH(int, distance);
        WideBoard board;
        // Away from the screen's origin, so that the popup's place in the main window is not its
        // place on the screen.
        board.form.move(150, 120);
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        // Into the title strip, which is part of the popup.
        ScreenAccess::setCursorPosOverride(popup->mapToGlobal(QPoint(5, 3)));
        marker->MouseLeave();
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(marker->Pinned());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isVisible());

        const QRect outer = popup->rect();
        const QPoint away = edge == Qt::TopEdge     ? QPoint(20, outer.top() - distance)
                            : edge == Qt::LeftEdge  ? QPoint(outer.left() - distance, 40)
                            : edge == Qt::RightEdge ? QPoint(outer.right() + distance, 40)
                                                    : QPoint(20, outer.bottom() + distance);
        ScreenAccess::setCursorPosOverride(popup->mapToGlobal(away));
        QCoreApplication::sendEvent(popup, &leave);
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(!marker->Hot());
    }

    void shouldMoveWithinMainWindowWhenStripIsDragged()
    {
        WideBoard board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        TTitleStrip *strip = popup->titleStrip();
        const QPoint start = popup->pos();
        sendMouse(strip, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
        sendMouse(strip, QEvent::MouseMove, QPoint(10 + 30, 5 + 40), Qt::LeftButton);
        QCOMPARE(popup->pos(), start + QPoint(30, 40));
        // Dragged far up and left: the strip stays in the main window, to be grabbed again.
        sendMouse(strip, QEvent::MouseMove, QPoint(-5000, -5000), Qt::LeftButton);
        QCOMPARE(popup->pos(), QPoint(0, 0));
        sendMouse(strip, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
        sendMouse(strip, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton);
        QCOMPARE(popup->pos(), QPoint(0, 0));
    }

    void shouldCloseFromCloseBoxAndReopenWhereLeft()
    {
        WideBoard board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        popup->move(300, 200);
        marker->Click();
        popup->titleStrip()->findChild<QToolButton *>(QStringLiteral("CloseBox"))->click();
        QVERIFY(popup->isHidden());
        QVERIFY(!marker->Hot());
        marker->MouseEnter();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(300, 200));
        QVERIFY(!marker->Pinned());
    }

    void shouldCloseWithCtrlF4OnlyWhenFocusIsWithin()
    {
        WideBoard board;
        auto *field = new QLineEdit(board.form.clientArea());
        field->setGeometry(10, 500, 80, 20);
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(popup->isVisible());
        popup->activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(popup->isHidden());
        QVERIFY(!marker->Hot());
    }
};

OFFSCREEN_TEST_MAIN(tst_PopupSubWindow)
#include "tst_popupsubwindow.moc"

// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "TestMain.h"
#include "board/HighlightKeyboard_p.h"
#include "board/TPopupForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace SetupCtrls;

namespace {
// Bounds are relative to the photograph, not the window. The title does more than label: markers
// with equal titles are linked, so the seven spots below make three groups.
struct Spot
{
    const char *name;
    QRect bounds;
    const char *title;
};

// The main window's seven markers where its form description places them on the photograph.
const Spot MainSpots[] = {
    {"Base", {438, 108, 43, 26}, "Base &Address"},
    {"PullHighlightA", {7, 37, 17, 119}, "&Pull Up/Down"},
    {"PullHighlightB", {134, 37, 19, 119}, "&Pull Up/Down"},
    {"PullHighlightC", {255, 36, 18, 122}, "&Pull Up/Down"},
    {"BoardHighlight1", {384, 136, 17, 33}, "Option C"},
    {"BoardHighlight2", {456, 136, 41, 25}, "Option C"},
    {"BoardHighlight3", {472, 16, 73, 81}, "Option C"},
};

// A board as large as the main window's photograph, with its seven markers.
void addMainSpots(BoardWindow &board, bool popups)
{
    // The bounds in MainSpots fit a photograph of 600 by 220; the rightmost ends at 472 + 73 =
    // 545.
    board.image->setGeometry(20, 30, 600, 220);
    setSolidPicture(*board.image, 600, 220, QColor(102, 102, 102));
    // The photograph ends at 20 + 600 = 620, so a client width of 700 shows all of it.
    board.form.setClientWidth(700);
    for (const Spot &spot : MainSpots) {
        TBoardHighlight *marker =
            board.addMarker(spot.name, spot.bounds, QString::fromLatin1(spot.title));
        // With popups off, a test can walk the markers without new windows that might take the
        // activation from the form.
        marker->setCreatePopup(popups);
    }
}

// Keyboard focus exists only in an active window; until this succeeds QApplication::focusWidget()
// may be null and there is nothing to send keys to.
bool showActive(BoardWindow &board)
{
    if (!board.showPainted())
        return false;
    board.form.activateWindow();
    return QTest::qWaitForWindowActive(&board.form);
}

// Returns an empty string when nothing has focus, so a lost focus shows up as a failed comparison
// and not as a crash.
QString focusedName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The state a marker should be in after Tab reaches it. The popup pointer is tested first because
// a marker has none until it is first shown.
bool shownUnpinned(const TBoardHighlight *marker)
{
    return marker->Hot() && marker->Popup() && marker->Popup()->isVisible() && !marker->Pinned();
}

// Focus that arrives by a key shows the popup; the keys must stay on the photograph, whatever
// the platform does with a new window.
bool reactivate(BoardWindow &board)
{
    board.form.activateWindow();
    return QTest::qWaitForWindowActive(&board.form);
}
} // namespace

// Keys are sent to whichever widget has the focus, as a user's would be, so most tests first make
// the form active and do so again once a popup may have taken the activation.
class tst_HighlightKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void shouldOrderPlacesForReading_data()
    {
        QTest::addColumn<QList<QRect>>("places");
        // The order holds indexes into the list of places, not the places themselves.
        QTest::addColumn<QList<int>>("order");
        QList<QRect> main;
        for (const Spot &spot : MainSpots)
            main << spot.bounds;
        // The tall headers reach into every other spot's line: one line, left to right.
        QTest::newRow("main window's markers") << main << QList<int>{1, 2, 3, 4, 0, 5, 6};
        // The tops 0 and 2 make the first line, 40 and 38 the second. Within a line only the left
        // edge counts, so index 0 at x 0 comes before index 2 at x 20 although it lies lower.
        QTest::newRow("two lines given out of order")
            << QList<QRect>{{0, 40, 10, 10}, {50, 2, 10, 10}, {20, 38, 10, 10}, {0, 0, 10, 10}}
            << QList<int>{3, 1, 0, 2};
        // Rows 0 to 9 and 5 to 14 share five of ten pixels, exactly half, which still counts as
        // one line; the place at x 0 then comes first.
        QTest::newRow("half overlapping joins the line")
            << QList<QRect>{{50, 0, 10, 10}, {0, 5, 10, 10}} << QList<int>{1, 0};
        // One pixel lower only four of ten are shared, so the second place starts a new line and
        // its smaller left edge no longer matters.
        QTest::newRow("less than half starts a new line")
            << QList<QRect>{{50, 0, 10, 10}, {0, 6, 10, 10}} << QList<int>{0, 1};
        // Sorting must be stable, or linked and stacked markers could swap places from one call to
        // the next.
        QTest::newRow("equal places keep their order")
            << QList<QRect>{{5, 5, 10, 10}, {5, 5, 10, 10}} << QList<int>{0, 1};
        QTest::newRow("none") << QList<QRect>{} << QList<int>{};
    }

    void shouldOrderPlacesForReading()
    {
        QFETCH(QList<QRect>, places);
        QFETCH(QList<int>, order);
        QCOMPARE(HighlightKeyboard::readingOrder(places), order);
    }

    // Reading order is PullHighlightA, B, C, BoardHighlight1, Base, BoardHighlight2, 3. Keeping
    // the first marker of each title leaves the three stops listed. With PullHighlightA hidden,
    // the next visible one of its group takes over the stop.
    void shouldStopOncePerLinkedGroupInReadingOrder_data()
    {
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QStringList>("walked");
        QTest::newRow("every marker shown")
            << QString() << QStringList({"PullHighlightA", "BoardHighlight1", "Base"});
        QTest::newRow("the group's first marker hidden")
            << u"PullHighlightA"_qs << QStringList({"PullHighlightB", "BoardHighlight1", "Base"});
    }

    void shouldStopOncePerLinkedGroupInReadingOrder()
    {
        QFETCH(QString, hidden);
        QFETCH(QStringList, walked);
        BoardWindow board;
        addMainSpots(board, false);
        if (!hidden.isEmpty())
            board.image->findChild<TBoardHighlight *>(hidden)->hide();
        // A hidden marker never paints: shown, not painted.
        board.form.show();
        QVERIFY(reactivate(board));
        QStringList stops;
        // One Tab more than there are stops, to see the walk wrap around.
        for (int i = 0; i < walked.size() + 1; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << focusedName();
        }
        // After the last stop Tab returns to the first marker. The photograph, which holds the
        // focus at the start, is not a stop of its own.
        QCOMPARE(stops, walked + QStringList{walked.first()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), walked.last());
    }

    // On activation the photograph takes the focus, not a marker. Otherwise a Space or Return
    // meant for nothing in particular would open and pin a popup.
    void shouldLeaveMarkersUnfocusedWhenWindowIsActivated_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void shouldLeaveMarkersUnfocusedWhenWindowIsActivated()
    {
        QFETCH(int, key);
        BoardWindow board;
        addMainSpots(board, true);
        QVERIFY(showActive(board));
        QCOMPARE(QApplication::focusWidget(), board.image);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        for (const TBoardHighlight *marker : board.image->findChildren<TBoardHighlight *>()) {
            QVERIFY2(!marker->Hot(), qPrintable(marker->objectName()));
            // Not merely hidden: no popup may have been created at all.
            QVERIFY(!marker->Popup());
        }
        // The first Tab from the photograph leads to the first marker in reading order, and the
        // focus indicator appears with it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *first = board.image->findChild<TBoardHighlight *>(u"PullHighlightA"_qs);
        QVERIFY(first->hasFocus());
        QVERIFY(HighlightKeyboard::showsIndicator(*first));
    }

    // Where another control comes first in the tab order, activation gives it the focus, and the
    // photograph must not take the focus away from it.
    void shouldKeepFocusOfAnotherControlWhenWindowIsActivated()
    {
        BoardWindow board;
        auto *field = new QLineEdit(board.form.clientArea());
        field->setGeometry(330, 30, 60, 20);
        QWidget::setTabOrder(field, board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs));
        QVERIFY(showActive(board));
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void shouldGiveFocusBackToTheMarkerWhenWindowIsActivatedAgain()
    {
        BoardWindow board;
        board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs)->setCreatePopup(false);
        auto *second = board.addMarker("B", QRect(60, 10, 20, 20), u"B"_qs);
        // Popups are off for both markers, so the only other window that becomes active is the one
        // opened below.
        second->setCreatePopup(false);
        QVERIFY(showActive(board));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Coming back must restore the marker that had the focus, and not start over at the
        // photograph as a first activation does.
        QVERIFY(reactivate(board));
        QVERIFY(second->hasFocus());
    }

    // Only Tab and Shift+Tab count as keys. Lighting up for the other reasons would open popups
    // when the window is merely activated, or open one again as soon as it closes.
    void shouldActAsMouseOnlyWhenFocusComesByKeys_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("lights");
        QTest::newRow("Tab") << Qt::TabFocusReason << true;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true;
        QTest::newRow("window activated") << Qt::ActiveWindowFocusReason << false;
        QTest::newRow("popup closed") << Qt::PopupFocusReason << false;
        QTest::newRow("mouse") << Qt::MouseFocusReason << false;
        QTest::newRow("other") << Qt::OtherFocusReason << false;
    }

    // The focus goes to the second marker of the group, yet the first must light up too, since
    // being hot is shared by linked markers. Focus alone never pins.
    void shouldActAsMouseOnlyWhenFocusComesByKeys()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, lights);
        BoardWindow board;
        board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs);
        auto *pull = board.addMarker("P", QRect(60, 10, 20, 20), u"Pull"_qs);
        auto *linked = board.addMarker("Q", QRect(100, 10, 20, 20), u"Pull"_qs);
        QVERIFY(showActive(board));
        linked->setFocus(reason);
        QCOMPARE(pull->Hot(), lights);
        QCOMPARE(linked->Hot(), lights);
        // For the reasons that do not light the marker there may be no popup object, so the
        // pointer is tested before its visibility.
        QCOMPARE(linked->Popup() && linked->Popup()->isVisible(), lights);
        QVERIFY(!linked->Pinned());
    }

    void shouldCloseUnpinnedPopupWhenTabLeaves()
    {
        BoardWindow board;
        auto *first = board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs);
        auto *second = board.addMarker("B", QRect(60, 10, 20, 20), u"B"_qs);
        QVERIFY(showActive(board));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(first->hasFocus());
        // The popup just opened is a window of its own and may have become the active one; the
        // form needs the activation back before the next key is sent.
        QVERIFY(reactivate(board));
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(shownUnpinned(second));
        QVERIFY(reactivate(board));
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Backtab);
        QVERIFY(first->hasFocus());
        // The popup is hidden, not destroyed, when the focus moves on, so it can still be asked
        // here.
        QVERIFY(second->Popup()->isHidden());
        QVERIFY(!second->Hot());
        QVERIFY(shownUnpinned(first));
    }

    void shouldKeepPinnedPopupWhenTabLeaves()
    {
        BoardWindow board;
        auto *first = board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs);
        auto *second = board.addMarker("B", QRect(60, 10, 20, 20), u"B"_qs);
        QVERIFY(showActive(board));
        // This reason gives the marker the focus without lighting it, so the Tab below opens the
        // second marker's popup and no other.
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        // Tab has already opened the popup; the click turns it into a pinned one, which moving the
        // focus away must not close.
        second->Click();
        QVERIFY(reactivate(board));
        QTest::keyClick(second, Qt::Key_Backtab);
        QVERIFY(first->hasFocus());
        QVERIFY(second->Popup()->isVisible());
        QVERIFY(second->Pinned());
        // The menu entry of the second marker stays checked as long as its popup is pinned.
        QVERIFY(board.menu->item(1)->item(1)->Checked());
    }

    // Qt reports Return and the keypad's Enter as different keys, so each needs its own row. The
    // letter shows that other keys leave the marker alone.
    void shouldPinWithSpaceAndReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pins");
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
    }

    void shouldPinWithSpaceAndReturn()
    {
        QFETCH(int, key);
        QFETCH(bool, pins);
        BoardWindow board;
        auto *marker = board.addMarker("A", QRect(10, 10, 20, 20), u"A"_qs);
        QVERIFY(showActive(board));
        // Focused without Tab: nothing shows until the key.
        marker->setFocus(Qt::OtherFocusReason);
        QVERIFY(!marker->Hot());
        // One key press has to do it all from rest: light the marker, open its popup, pin it and
        // check its menu entry.
        QTest::keyClick(marker, Qt::Key(key));
        QCOMPARE(marker->Hot(), pins);
        QCOMPARE(marker->Pinned(), pins);
        QCOMPARE(marker->Popup() && marker->Popup()->isVisible(), pins);
        QCOMPARE(board.menu->item(1)->item(0)->Checked(), pins);
    }

    // The indicator is a black outer line with a white one inside it, so pixel 0, 0 must be black
    // and pixel 1, 1 white on whichever widget has the focus.
    void shouldShowWhereTheKeysAreHoweverTheyCame()
    {
        BoardWindow board;
        auto *first = board.addMarker("A", QRect(10, 10, 30, 30), u"A"_qs);
        auto *second = board.addMarker("B", QRect(60, 10, 30, 30), u"B"_qs);
        first->setCreatePopup(false);
        second->setCreatePopup(false);
        QVERIFY(showActive(board));
        // Kept from before any marker had the focus, to prove at the end that the indicator is
        // gone without a trace.
        const QColor rest = first->RestImage().pixelColor(0, 0);
        // grab() paints the widget anew at each call, so the lambdas see the focus as it is at
        // that moment.
        const auto corner = [](QWidget *widget) {
            return widget->grab().toImage().pixelColor(0, 0);
        };
        const auto inside = [](QWidget *widget) {
            return widget->grab().toImage().pixelColor(1, 1);
        };
        // With the window, the photograph holds the keys, and shows it.
        QCOMPARE(QApplication::focusWidget(), board.image);
        QCOMPARE(corner(board.image), QColor(Qt::black));
        QCOMPARE(inside(board.image), QColor(Qt::white));
        // Given by the program, not by Tab.
        first->setFocus(Qt::OtherFocusReason);
        QCOMPARE(corner(first), QColor(Qt::black));
        QCOMPARE(inside(first), QColor(Qt::white));
        // Only one indicator may show at a time: once the marker has the focus, the photograph's
        // corner is plain grey again.
        QCOMPARE(corner(board.image), QColor(102, 102, 102));
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QCOMPARE(corner(second), QColor(Qt::black));
        QCOMPARE(inside(second), QColor(Qt::white));
        QCOMPARE(corner(first), rest);
    }
};

OFFSCREEN_TEST_MAIN(tst_HighlightKeyboard)
#include "tst_highlightkeyboard.moc"

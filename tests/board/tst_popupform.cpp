// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "TEdit.h"
#include "TMessage.h"
#include "TStringList.h"
#include "TestMain.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QWindow>

using namespace SetupCtrls;

namespace {
// The base-address panel as the main window lays it out.
TRadioPanel *basePanel(BoardWindow &board)
{
    auto *panel = new TRadioPanel;
    board.form.insertComponent(panel);
    panel->setObjectName(QStringLiteral("BasePanel"));
    // The position and size many expected values below rest on. With the board image's home at
    // (20, 30), the panel lies 588 pixels to the right of it and 10 below; its height of 113 goes
    // into the popup's height.
    panel->setGeometry(608, 40, 151, 113);
    TStringList lines;
    lines.setStrings({QStringLiteral("Enter the base address.")});
    panel->setLines(&lines);
    return panel;
}

// Geometry of a named child, relative to its own parent. A child that isn't found gives an empty
// rectangle, so the comparison fails with a readable message instead of the test crashing.
QRect childBounds(const TPopupForm *popup, const char *name)
{
    const auto *child = popup->findChild<QWidget *>(QString::fromLatin1(name));
    return child ? child->geometry() : QRect();
}
} // namespace

// Popups here are mostly opened by calling the marker's handlers directly, while screen and
// pointer come from ScreenAccess overrides. Expected sizes are either outer ones, with the frame,
// or client ones, without it; the two differ by 4 pixels each way on the offscreen platform.
class tst_PopupForm : public QObject
{
    Q_OBJECT

private slots:
    // A screen this large keeps popups from being pushed back at its edges, so tests see the
    // computed position. Tests about tight screens replace the override before they open the
    // popup.
    void init() { ScreenAccess::setScreenRectOverride(QRect(0, 0, 4000, 3000)); }
    void cleanup()
    {
        ScreenAccess::setScreenRectOverride(std::nullopt);
        ScreenAccess::setCursorPosOverride(std::nullopt);
    }

    void shouldSizeFromPanelAndWidenToMinimum()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        // The ampersand in the title marks a mnemonic for the menu; the popup's caption must come
        // without it.
        auto *marker =
            board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("Base &Address"),
                            Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(popup);
        // The frame's size is only dependable once the window system has shown the window, so the
        // wait has to come before frameGeometry() is read.
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(popup->Caption(), QStringLiteral("Base Address"));
        QCOMPARE(popup->Tag(), 1);
        // A tool window of the main window, not above other programs.
        QVERIFY(popup->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup->parentWidget()->window(), &board.form);
        // 151 x (113 + 58 + 51), widened to the minimum outer width of 194: the frame the
        // offscreen platform draws takes 2 pixels on each side.
        QCOMPARE(popup->frameGeometry().size(), QSize(194, 226));
        // The client area is the outer size less the frame: 194 - 4 = 190 and 226 - 4 = 222, where
        // 222 is 113 + 58 + 51.
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(190, 222));
        QCOMPARE(QSize(popup->MinWidth(), popup->MinHeight()), QSize(194, 226));
        // Opening the popup moves the panel itself into it, at the top left corner, instead of
        // showing a copy.
        QCOMPARE(panel->parentWidget(), popup->clientArea());
        QCOMPARE(panel->geometry(), QRect(0, 0, 151, 113));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->InPopup());
        // From top to bottom: the memo starts 1 pixel below the panel's 113 and ends at 172, the
        // buttons follow after 6 pixels at 178 and end at 203, and the status bar takes the last
        // 19 up to 222. Across, the buttons are 58 wide with gaps of 2, and 6 pixels stay free at
        // both sides.
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 114, 178, 58));
        QCOMPARE(childBounds(popup, "PreviousButton"), QRect(6, 178, 58, 25));
        QCOMPARE(childBounds(popup, "NextButton"), QRect(66, 178, 58, 25));
        QCOMPARE(childBounds(popup, "DoneButton"), QRect(126, 178, 58, 25));
        QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 203, 190, 19));
        QCOMPARE(popup->StatusMemo()->toPlainText(), QStringLiteral("Enter the base address."));
        QVERIFY(popup->StatusMemo()->isReadOnly());

        // Enlarging moves the buttons and the status bar along; the panel stays at the left.
        popup->resize(300, 300);
        QCOMPARE(childBounds(popup, "DoneButton"), QRect(236, 256, 58, 25));
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 114, 288, 136));
        QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 281, 300, 19));
        QCOMPARE(panel->geometry(), QRect(0, 0, 151, 113));
    }

    // A panel's control tells a line longer than the bar: it ends in "…" where it is cut, is
    // whole in the tooltip and for a screen reader, and gets longer as the window gets wider.
    void shouldShortenStatusLineToItsRoom()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        auto *field = new TEdit(panel);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QString line = QStringLiteral("Clashes with the game port; free: 1F8, 208");
        QStatusTipEvent tip(line);
        // The tip is sent to the control inside the panel, not to the popup, so this also covers
        // its way up to the popup's status bar.
        QCoreApplication::sendEvent(field, &tip);
        const auto *shown = popup->PopupStatus()->findChild<QLabel *>();
        QVERIFY(shown);
        QVERIFY(shown->text().endsWith(u'…'));
        // Without its last character, the ellipsis, the shown text must be an unchanged beginning
        // of the line.
        QVERIFY(line.startsWith(shown->text().chopped(1)));
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <=
                shown->contentsRect().width());
        QCOMPARE(popup->PopupStatus()->toolTip(), line);
        QCOMPARE(popup->PopupStatus()->accessibleDescription(), line);
        // The accessible name has to be the full line even while the label shows a shortened one.
        // The const_cast is there because the query takes a non-const object.
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel *>(shown))
                     ->text(QAccessible::Name),
                 line);

        popup->resize(500, popup->height());
        // The text is fitted again when the label gets its new width, which may be after resize()
        // returns, so the checks here wait for it.
        QTRY_COMPARE(shown->text(), line);
        popup->resize(popup->MinWidth(), popup->height());
        QTRY_VERIFY(shown->text().endsWith(u'…'));
        // A control without words clears the line.
        QStatusTipEvent none{QString()};
        QCoreApplication::sendEvent(field, &none);
        QCOMPARE(shown->text(), QString());
    }

    void shouldPlaceWherePanelWasLaidOutFollowingBoardImage()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        // As centring would move it after its home was remembered at (20, 30).
        board.image->move(50, 70);
        marker->MouseEnter();
        // The panel's offset from the image's home, (608 - 20, 40 - 30) = (588, 10), is added to
        // where the image is now: (50 + 588, 70 + 10) = (638, 80). An unmoved image would give
        // (608, 40) again.
        const QPoint expected = board.form.clientArea()->mapToGlobal(QPoint(50 + 588, 70 + 10));
        QCOMPARE(marker->Popup()->frameGeometry().topLeft(), expected);
    }

    void shouldGrowMemoToItsTextWhereScreenHasRoom_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("whole");
        // The same text on a screen of 3000 pixels, where the memo can show all of it, and on one
        // of 250, where it must stop short and scroll.
        QTest::newRow("room enough") << 3000 << true;
        QTest::newRow("little room") << 250 << false;
    }
    void shouldGrowMemoToItsTextWhereScreenHasRoom()
    {
        QFETCH(int, screenHeight);
        QFETCH(bool, whole);
        // Takes the place of the tall screen set in init(), before the popup works out its size.
        ScreenAccess::setScreenRectOverride(QRect(0, 0, 4000, screenHeight));
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        TStringList lines;
        lines.setStrings({QStringLiteral(
            "Enter the base address(in hex, from 100 to 3F0) on the top and hit Enter; then set "
            "the card's address switch to match the one on the bottom.")});
        panel->setLines(&lines);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QPlainTextEdit *memo = popup->StatusMemo();
        // The memo outgrows its designed height of 58 in both rows, even where the screen can't
        // hold all of the text.
        QVERIFY(memo->height() > 58);
        // A scroll bar whose maximum is 0 has nothing to scroll, which means the whole text is in
        // view.
        QCOMPARE(memo->verticalScrollBar()->maximum() == 0, whole);
        const QRect outer = popup->frameGeometry();
        if (whole) {
            // Grown upwards: the bottom edge stays where the designed window's was.
            const QPoint laidOut = board.form.clientArea()->mapToGlobal(QPoint(608, 40));
            // 226 is the outer height with a memo of 58 pixels. The 1 is taken off because
            // QRect::bottom() is the last row inside the rectangle, that is top + height - 1.
            QCOMPARE(outer.bottom(), laidOut.y() + 226 - 1);
            // The minimum height grows with the memo, so the user can't make the window smaller
            // than what shows the whole text.
            QCOMPARE(popup->MinHeight(), outer.height());
        } else {
            // Growth ends at the screen's height: the popup fills it from top to bottom, and the
            // memo scrolls the rest.
            QCOMPARE(outer.height(), screenHeight);
            QCOMPARE(outer.top(), 0);
        }
    }

    void shouldPlaceWithoutPanelBelowBoardImage()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("Bare"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        // The height adds up without a panel: the memo ends at 29 + 58 = 87, then come 6 pixels of
        // gap, 25 of buttons and 19 of status bar, which makes 137, and the frame adds 4.
        QCOMPARE(popup->frameGeometry().size(), QSize(194, 141));
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 29, 178, 58));
        // The left edge is level with the image's at 20, and the top lies at 30 + 200 + 38 = 268
        // in the client area.
        const QPoint expected = board.form.clientArea()->mapToGlobal(QPoint(20, 30 + 200 + 38));
        QCOMPARE(popup->frameGeometry().topLeft(), expected);
        QCOMPARE(popup->focusWidget(), popup->DoneButton());
    }

    // A plain window without a board image: the popup opens at the corner of the marker's parent,
    // (40, 50), and the panel's own position of (300, 10) plays no part.
    void shouldPlaceAtParentWithoutBoardImage()
    {
        QWidget window;
        window.resize(400, 300);
        auto *container = new QWidget(&window);
        container->setGeometry(40, 50, 200, 100);
        auto *panel = new TRadioPanel(&window);
        panel->move(300, 10);
        auto *marker = new TBoardHighlight(container);
        marker->setRadioPanel(panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        marker->MouseEnter();
        QCOMPARE(marker->Popup()->frameGeometry().topLeft(), window.mapToGlobal(QPoint(40, 50)));
    }

    void shouldHideOnCloseAndReopenUnpinnedWhereLeft()
    {
        BoardWindow board;
        auto *a = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("T"));
        // Shares title and type with the first marker, so both use one popup and one menu entry.
        auto *b = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        a->MouseEnter();
        a->Click();
        TPopupForm *popup = a->Popup();
        TMenuItem *entry = board.menu->item(1)->item(0);
        QVERIFY(a->Pinned());
        QVERIFY(entry->Checked());
        // Stands for the user dragging and enlarging the window. The bounds are read back after
        // both changes, since they are what reopening has to restore.
        popup->move(popup->pos() + QPoint(15, 25));
        popup->resize(popup->size() + QSize(40, 30));
        const QRect bounds = popup->geometry();

        QTest::mouseClick(popup->DoneButton(), Qt::LeftButton);
        QVERIFY(popup->isHidden());
        QVERIFY(!entry->Checked());
        QVERIFY(!a->Hot() && !b->Hot());

        // Reopened through the other marker of the group, the popup is still the same window. Its
        // bounds survive the closing, but the pin does not, and so the entry stays unchecked.
        b->MouseEnter();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->geometry(), bounds);
        QVERIFY(!a->Pinned());
        QVERIFY(!entry->Checked());
    }

    void shouldCloseOnLeaveOnlyWhenMouseReallyLeft()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        // The pointer must already be inside the popup when the marker reports the leave, since
        // its position at that moment decides between keeping the popup open and closing it.
        ScreenAccess::setCursorPosOverride(popup->frameGeometry().topLeft() + QPoint(5, 5));
        marker->MouseLeave();
        QVERIFY(popup->CloseOnLeave());

        // From a button back into the popup's own client area.
        QEvent leave(QEvent::Leave);
        // A leave event alone proves nothing: the pointer is still within the popup, so it has to
        // stay open.
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isVisible());

        // bottomRight() is still the last pixel inside the rectangle, so one more each way is the
        // nearest point outside.
        ScreenAccess::setCursorPosOverride(popup->frameGeometry().bottomRight() + QPoint(1, 1));
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isHidden());
        // Closing also resets the flag, so the next time the popup is opened by hovering it
        // doesn't start with it set.
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!marker->Hot());
    }

    void shouldCloseOnceCursorLeavesFrameItCameOntoFromMarker()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QRect outer = popup->frameGeometry();
        // Makes sure that there is a frame above the client area; without one the corner used next
        // would not be on a frame at all.
        QVERIFY(outer.top() < popup->geometry().top());

        // Straight from the marker onto the frame: the client area never had the mouse, so it
        // reports no leave.
        ScreenAccess::setCursorPosOverride(outer.topLeft());
        marker->MouseLeave();
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(marker->Pinned());
        QVERIFY(popup->isVisible());
        ScreenAccess::setCursorPosOverride(outer.topLeft() - QPoint(0, 1));
        // No event is sent after the pointer moves away, so the popup has to notice by itself.
        // That takes some time, hence the waiting check.
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(!marker->Hot());
    }

    void shouldCloseOnceCursorLeavesFrameAfterLeavingClientArea()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // Set directly, in place of the way from the marker into the popup, because only what
        // happens after the client area is left matters here.
        popup->setCloseOnLeave(true);
        const QRect outer = popup->frameGeometry();
        QVERIFY(outer != popup->geometry());

        // Onto the frame, then away with no further word from the window system.
        ScreenAccess::setCursorPosOverride(outer.bottomRight());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isVisible());
        ScreenAccess::setCursorPosOverride(outer.bottomRight() + QPoint(1, 1));
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(!marker->Hot());
    }

    void shouldClampThroughShowPopupWithOuterSize()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        // The corner the popup would take on a large screen, from the panel's offset (588, 10) and
        // the image at its home (20, 30).
        const QPoint corner = board.form.clientArea()->mapToGlobal(QPoint(20 + 588, 30 + 10));
        // A screen that ends 50 pixels to the right of and 100 below the computed corner.
        const QRect screen(corner - QPoint(400, 400), QSize(450, 500));
        ScreenAccess::setScreenRectOverride(screen);
        marker->MouseEnter();
        const QRect outer = marker->Popup()->frameGeometry();
        QCOMPARE(outer.right(), screen.right());
        QCOMPARE(outer.bottom(), screen.bottom());
        QVERIFY(screen.contains(outer));
    }

    void shouldPressFocusedButtonWithReturn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        // The signals are kept as SIGNAL() strings so that a data row can choose one at run time.
        // They are matched by text, so each must agree exactly with the declared signature.
        QTest::newRow("Previous") << u"PreviousButton"_qs
                                  << QByteArray(SIGNAL(previousRequested()));
        QTest::newRow("Next") << u"NextButton"_qs << QByteArray(SIGNAL(nextRequested()));
        QTest::newRow("Done") << u"DoneButton"_qs << QByteArray(SIGNAL(closed()));
    }
    void shouldPressFocusedButtonWithReturn()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        auto *target = popup->findChild<QPushButton *>(button);
        QVERIFY(target);
        target->setFocus();
        QSignalSpy pressed(popup, signal.constData());
        QTest::keyClick(target, Qt::Key_Return);
        // Exactly one: if both the button and the popup acted on Return, the signal would come
        // twice.
        QCOMPARE(pressed.size(), 1);
    }

    // Every way that ends in a pinned popup, each with the same expectation about the focus.
    void shouldFocusFirstPanelControlWheneverShownPinned_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way :
             {"click", "menu entry", "tour", "next", "previous", "Return on the marker"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void shouldFocusFirstPanelControlWheneverShownPinned()
    {
        QFETCH(QString, way);
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        new QWidget(panel); // takes no focus
        auto *field = new TEdit(panel);
        field->setObjectName(QStringLiteral("BaseEdit"));
        field->setGeometry(56, 8, 41, 21);
        field->setText(QStringLiteral("200"));
        // Added first, so Other is entry 0 and Base entry 1 in the Settings menu; the menu and
        // walking cases below depend on that.
        auto *other = board.addMarker("Other", QRect(10, 10, 20, 20), QStringLiteral("Other"));
        auto *base = board.addMarker("Base", QRect(40, 10, 20, 20), QStringLiteral("Base &Address"),
                                     Highlight::htSettings, panel);
        // Only the tour case needs this, as the tour would otherwise have no reason to begin at
        // Base.
        board.image->setFirst(base);
        QVERIFY(board.showPainted());
        // Closed with the focus on Done: the window would give it back there.
        base->MouseEnter();
        TPopupForm *popup = base->Popup();
        popup->DoneButton()->setFocus();
        popup->DoneButtonClick();

        // Hovering shows the popup first and the focus is put on Done once more, so the click has
        // to move the focus in a window that is already open.
        if (way == u"click") {
            base->MouseEnter();
            popup->DoneButton()->setFocus();
            base->Click();
        } else if (way == u"menu entry") {
            board.menu->item(1)->item(1)->trigger();
        } else if (way == u"tour") {
            TMessage message(TMessage::WM_STARTTOUR);
            QCoreApplication::sendEvent(board.image, &message);
        } else if (way == u"next" || way == u"previous") {
            // Pins Other first. With only two entries, both next and previous lead from there to
            // Base.
            board.menu->item(1)->item(0)->trigger();
            if (way == u"next")
                other->NextButtonClick();
            else
                other->PreviousButtonClick();
        } else {
            base->setFocus();
            QTest::keyClick(base, Qt::Key_Return);
        }
        QVERIFY(base->Pinned());
        QVERIFY(popup->isVisible());
        // focusWidget() of the popup is the control that has or would get the focus within that
        // window, so the check doesn't depend on which window is active.
        QCOMPARE(popup->focusWidget(), field);
        // Typing replaces the address, as after Tab.
        QCOMPARE(field->selectedText(), QStringLiteral("200"));
    }

    // This panel holds text but no control that takes the focus, so the focus falls to Done, as it
    // does without a panel.
    void shouldFocusDoneWhenPanelHasNoControl()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("Text only"),
                                       Highlight::htSettings, basePanel(board));
        QVERIFY(board.showPainted());
        board.menu->item(1)->item(0)->trigger();
        QCOMPARE(marker->Popup()->focusWidget(), marker->Popup()->DoneButton());
    }

    void shouldTabThroughPanelButtonsAndMemoAndCloseOnEscape()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        auto *field = new TEdit(panel);
        field->setObjectName(QStringLiteral("BaseEdit"));
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        TMenuItem *entry = board.menu->item(1)->item(0);
        entry->trigger();
        TPopupForm *popup = marker->Popup();
        // A tool window counts as active while its main window is; the keys must go to the
        // popup.
        popup->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), popup->windowHandle());
        QCOMPARE(QApplication::focusWidget(), field);
        QStringList walked;
        // Five steps make the full round: three buttons, the memo, and back to the panel's field.
        // Each key goes to whichever widget has the focus by then, so a wrong stop shows up in the
        // list of names.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, QStringList({"PreviousButton", "NextButton", "DoneButton", "StatusMemo",
                                      "BaseEdit"}));

        // The walk ended on the field, so Escape is pressed inside a panel control and still has
        // to close the popup, uncheck the entry and put out the marker.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(popup->isHidden());
        QVERIFY(!entry->Checked());
        QVERIFY(!marker->Hot());
    }

    void shouldReportActivationToGroupAndPanel()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        QList<QPair<QObject *, bool>> calls;
        panel->setOnActivate([&](QObject *sender) { calls.append({sender, true}); });
        panel->setOnDeactivate([&](QObject *sender) { calls.append({sender, false}); });
        auto *a = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("T"),
                                  Highlight::htSettings, panel);
        auto *b = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("T"),
                                  Highlight::htSettings, panel);
        a->MouseEnter();
        TPopupForm *popup = a->Popup();
        // Drops whatever was reported while the popup was being shown, so that only the two events
        // sent below are counted.
        calls.clear();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(popup, &activate);
        // Only the popup gets the event, yet both markers of the group must report the change.
        QVERIFY(a->PopupActive() && b->PopupActive());
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(popup, &deactivate);
        QVERIFY(!a->PopupActive() && !b->PopupActive());
        // The handlers are given the popup as sender, not the panel, and run once for each event,
        // in order. The outer parentheses keep the macro from splitting its argument at the commas
        // of the template and the list.
        QCOMPARE(calls, (QList<QPair<QObject *, bool>>{{popup, true}, {popup, false}}));
    }
};

// As the test class is defined in a source file, its generated meta-object code has to be included
// after it.
OFFSCREEN_TEST_MAIN(tst_PopupForm)
#include "tst_popupform.moc"

// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "TMessage.h"
#include "TestMain.h"
#include "board/TPopupForm.h"

#include <QMenu>
#include <QTest>

using namespace SetupCtrls;

using Type = Highlight::THighlightType;

namespace {
// The names of the entries of a menu, in order.
QStringList entryNames(const TMenuItem *menu)
{
    QStringList names;
    for (int i = 0; i < menu->count(); ++i)
        names << menu->item(i)->objectName();
    return names;
}

// What the drop-down shows left of an entry's caption, where a check box goes.
QImage checkColumn(QMenu &dropDown, const TMenuItem *entry)
{
    // Within the drop-down's frame, which the first and the last entry touch.
    const QRect row = dropDown.actionGeometry(const_cast<TMenuItem *>(entry)).adjusted(2, 2, 0, -2);
    // The square is as wide as the trimmed row is high, so a row 20 pixels high gives a 16 x 16
    // image that takes in the check box but not the whole caption. grab() renders the menu
    // although no test has popped it up.
    return dropDown.grab(QRect(row.topLeft(), QSize(row.height(), row.height()))).toImage();
}

// Popup() is tested first because a marker has no popup until something has opened it. All three
// conditions are needed: a hidden popup still exists, and a popup opened by hovering is visible
// without being pinned.
bool shownPinned(const TBoardHighlight *marker)
{
    return marker->Popup() && marker->Popup()->isVisible() && marker->Pinned();
}
} // namespace

// Each test builds its own BoardWindow, adds its markers, and calls showPainted() before it reads
// the menus. In the menu bar item(0) is File, so the first type menu is item(1).
class tst_HighlightMenu : public QObject
{
    Q_OBJECT

private slots:
    // Parks the reported pointer away from the markers, so results don't depend on where the real
    // mouse happens to be. The override outlives a single test, hence the reset in cleanup().
    void init() { ScreenAccess::setCursorPosOverride(QPoint(-500, -500)); }
    void cleanup() { ScreenAccess::setCursorPosOverride(std::nullopt); }

    // Markers with equal titles share one entry, and entries keep the order in which titles first
    // appear: six markers with three titles give three entries, although PullC comes after
    // Option1.
    void shouldAddOneSettingsMenuWithOneEntryPerGroup()
    {
        BoardWindow board;
        const QString pull = QStringLiteral("&Pull Up/Down");
        const QString option = QStringLiteral("Option C");
        board.addMarker("Base", QRect(200, 100, 43, 26), QStringLiteral("Base &Address"));
        board.addMarker("PullA", QRect(7, 37, 17, 119), pull);
        board.addMarker("PullB", QRect(34, 37, 19, 119), pull);
        board.addMarker("Option1", QRect(100, 136, 17, 33), option);
        board.addMarker("PullC", QRect(55, 36, 18, 122), pull);
        board.addMarker("Option2", QRect(150, 136, 41, 25), option);
        QVERIFY(board.showPainted());
        QCOMPARE(board.topCaptions(), QStringList({"&File", "&Settings", "&Help"}));
        TMenuItem *settings = board.menu->item(1);
        QCOMPARE(settings->objectName(), QStringLiteral("Settings1"));
        QCOMPARE(settings->parent(), &board.form);
        // The object names are the titles without ampersand, space and slash, followed by a
        // number: "&Pull Up/Down" becomes PullUpDown1. The caption checked below keeps the title
        // unchanged, mnemonic included.
        QCOMPARE(entryNames(settings), QStringList({"BaseAddress1", "PullUpDown1", "OptionC1"}));
        QCOMPARE(settings->item(1)->Caption(), pull);
    }

    // Four different orders of adding the types, all with the same expected menu bar: Settings,
    // Calibration, Options, between File and Help.
    void shouldOrderTypeMenusWhateverOrderTypesAppear_data()
    {
        QTest::addColumn<QList<int>>("types");
        namespace B = Highlight;
        QTest::newRow("settings, calibration, options")
            << QList<int>{B::htSettings, B::htCalibration, B::htOptions};
        QTest::newRow("options, calibration, settings")
            << QList<int>{B::htOptions, B::htCalibration, B::htSettings};
        QTest::newRow("calibration, options, settings")
            << QList<int>{B::htCalibration, B::htOptions, B::htSettings};
        QTest::newRow("options, settings, calibration")
            << QList<int>{B::htOptions, B::htSettings, B::htCalibration};
    }
    void shouldOrderTypeMenusWhateverOrderTypesAppear()
    {
        QFETCH(QList<int>, types);
        BoardWindow board;
        // The markers sit side by side at x = 10, 40 and 70. They share name and title, so only
        // the type can set them apart.
        for (int i = 0; i < types.size(); ++i)
            board.addMarker("M", QRect(10 + 30 * i, 10, 20, 20), QStringLiteral("T"),
                            Type(types.at(i)));
        QVERIFY(board.showPainted());
        QCOMPARE(board.topCaptions(),
                 QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    }

    void shouldNameTypeMenuByFirstFreeNumber()
    {
        BoardWindow board;
        // Occupies the name before the menu is made. It is declared after the board so that it is
        // destroyed first and detaches itself from the form; in the other order the form would try
        // to delete an object on the stack.
        QObject taken(&board.form);
        taken.setObjectName(QStringLiteral("Settings1"));
        board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        QCOMPARE(board.menu->item(1)->objectName(), QStringLiteral("Settings2"));
    }

    void shouldWrapAroundWithNextAndPrevious_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("to");
        // Positions are entry indices in a menu of three: next from 2 goes to 0, previous from 0
        // goes to 2.
        QTest::newRow("next from first") << 0 << true << 1;
        QTest::newRow("next from last wraps") << 2 << true << 0;
        QTest::newRow("previous from first wraps") << 0 << false << 2;
        QTest::newRow("previous from last") << 2 << false << 1;
    }
    void shouldWrapAroundWithNextAndPrevious()
    {
        QFETCH(int, from);
        QFETCH(bool, next);
        QFETCH(int, to);
        BoardWindow board;
        QList<TBoardHighlight *> markers;
        // The titles must differ here: with equal ones the three markers would share a single
        // entry and there would be nothing to walk through.
        for (int i = 0; i < 3; ++i)
            markers << board.addMarker("M", QRect(10 + 30 * i, 10, 20, 20),
                                       QStringLiteral("Entry %1").arg(i));
        // A marker of another type never joins the walk.
        board.addMarker("O", QRect(10, 50, 20, 20), QStringLiteral("Other"), Highlight::htOptions);
        QVERIFY(board.showPainted());
        TMenuItem *settings = board.menu->item(1);
        // Triggering the entry opens the popup pinned without any hovering, which is the state the
        // walk starts from.
        settings->item(from)->trigger();
        QVERIFY(shownPinned(markers.at(from)));
        QVERIFY(settings->item(from)->Checked());

        const char *button = next ? "NextButton" : "PreviousButton";
        // The buttons are looked up by object name in the popup of the starting marker, so a real
        // click is tested and not just the handler.
        QTest::mouseClick(markers.at(from)->Popup()->findChild<QWidget *>(button), Qt::LeftButton);
        // The walk has to clear the old group completely (popup, check mark, highlight) as well as
        // open the new one, or two entries would look active at once.
        QVERIFY(markers.at(from)->Popup()->isHidden());
        QVERIFY(!settings->item(from)->Checked());
        QVERIFY(!markers.at(from)->Hot());
        QVERIFY(shownPinned(markers.at(to)));
        QVERIFY(settings->item(to)->Checked());
    }

    // With one entry the next one is the entry itself. The popup starts out unpinned from
    // hovering, so ending up pinned and checked shows that it was opened anew and not simply left
    // alone.
    void shouldReopenSingleEntryWithNext()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("Only"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        marker->NextButtonClick();
        QVERIFY(shownPinned(marker));
        QVERIFY(board.menu->item(1)->item(0)->Checked());
    }

    void shouldPinWithEntryAndCloseWithCheckedEntry()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        // Same title and type as the first marker, so both form one group with one entry and one
        // popup.
        auto *linked = board.addMarker("L", QRect(40, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        TMenuItem *entry = board.menu->item(1)->item(0);
        // The linked marker builds the popup; the entry belongs to the first one.
        linked->MouseEnter();
        QVERIFY(!linked->Pinned());
        entry->trigger();
        QVERIFY(shownPinned(linked));
        QVERIFY(entry->Checked());
        // The same entry works as a toggle: triggered while checked, it closes the popup and puts
        // out every marker of the group.
        entry->trigger();
        QVERIFY(linked->Popup()->isHidden());
        QVERIFY(!entry->Checked());
        QVERIFY(!marker->Hot() && !linked->Hot());
    }

    // An empty title still brings up the type's menu but adds no entry to it. Next and Previous
    // then have nowhere to go and must leave the popup open.
    void shouldGiveEmptyTitleTypeMenuButNoEntry()
    {
        BoardWindow board;
        auto *marker =
            board.addMarker("M", QRect(10, 10, 20, 20), QString(), Highlight::htCalibration);
        QVERIFY(board.showPainted());
        QCOMPARE(board.topCaptions(), QStringList({"&File", "&Calibration", "&Help"}));
        QCOMPARE(board.menu->item(1)->count(), 0);
        marker->MouseEnter();
        marker->NextButtonClick();
        marker->PreviousButtonClick();
        QVERIFY(marker->Popup()->isVisible());
    }

    void shouldDrawEveryEntryAlikeUntilItIsChecked()
    {
        BoardWindow board;
        QList<TBoardHighlight *> markers;
        for (int i = 0; i < 3; ++i)
            markers << board.addMarker("M", QRect(10 + 30 * i, 10, 20, 20), u"Entry %1"_qs.arg(i));
        QVERIFY(board.showPainted());
        TMenuItem *settings = board.menu->item(1);
        QMenu *dropDown = settings->menu();
        // Lays out the menu, which was never shown, so that the row geometry is settled before the
        // images are taken.
        dropDown->adjustSize();
        // Entry 2 serves as the reference because it is never checked in this test.
        const QImage fresh = checkColumn(*dropDown, settings->item(2));
        // Pinned once and closed again, an entry looks as it did, and as the others do.
        markers.at(0)->MouseEnter();
        markers.at(0)->Click();
        // Proves that the check mark falls within the compared area; without this the comparisons
        // at the end could pass while looking at the wrong pixels.
        QVERIFY(checkColumn(*dropDown, settings->item(0)) != fresh);
        markers.at(0)->Popup()->DoneButtonClick();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(checkColumn(*dropDown, settings->item(i)), fresh);
    }

    void shouldStartTourPinnedWithCheckMark()
    {
        BoardWindow board;
        board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("A"));
        auto *second = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("B"));
        // The tour is told to begin at the second marker, so a tour that simply took the first
        // entry would fail.
        board.image->setFirst(second);
        QVERIFY(board.showPainted());
        TMessage message(TMessage::WM_STARTTOUR);
        // sendEvent() delivers at once and leaves ownership with the caller, so the message may
        // live on the stack and the result can be checked right away.
        QCoreApplication::sendEvent(board.image, &message);
        QVERIFY(shownPinned(second));
        QVERIFY(board.menu->item(1)->item(1)->Checked());
        QVERIFY(!board.menu->item(1)->item(0)->Checked());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
OFFSCREEN_TEST_MAIN(tst_HighlightMenu)
#include "tst_highlightmenu.moc"

// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "board/HighlightAccessible_p.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QAccessible>
#include <QTest>

using namespace SetupCtrls;

namespace {
// Builds the panel whose lines serve as a marker's instructions. It joins the board's form before
// it is handed to the marker.
TRadioPanel *panelWith(BoardWindow &board, const QStringList &lines)
{
    auto *panel = new TRadioPanel;
    board.form.insertComponent(panel);
    TStringList text;
    text.setStrings(lines);
    panel->setLines(&text);
    return panel;
}

// Qt caches the interface and owns it, so callers must not delete it. Asking again for the same
// widget is cheap, and the state it reports is read afresh at each call.
QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}
} // namespace

// The checks go through Qt's accessibility interface, as a screen reader would, and compare what
// it reports with the marker's own state.
class tst_HighlightAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }

    // The description is the kind of spot, then a colon and the instruction lines joined by single
    // spaces. Without lines it ends in a full stop right after "spot", with no dangling colon.
    void shouldNameAndDescribeMarkerAsButton_data()
    {
        QTest::addColumn<Highlight::THighlightType>("type");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("description");
        QTest::newRow("settings with instructions")
            << Highlight::htSettings
            << QStringList{u"Enter the base address"_qs, u"and hit Enter."_qs}
            << u"Settings spot: Enter the base address and hit Enter."_qs;
        QTest::newRow("options") << Highlight::htOptions << QStringList{u"A feature."_qs}
                                 << u"Options spot: A feature."_qs;
        QTest::newRow("calibration") << Highlight::htCalibration << QStringList{u"Calibrate."_qs}
                                     << u"Calibration spot: Calibrate."_qs;
        QTest::newRow("no instructions")
            << Highlight::htSettings << QStringList{} << u"Settings spot."_qs;
    }

    void shouldNameAndDescribeMarkerAsButton()
    {
        QFETCH(Highlight::THighlightType, type);
        QFETCH(QStringList, lines);
        QFETCH(QString, description);
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), u"Base &Address"_qs, type,
                                       panelWith(board, lines));
        QAccessibleInterface *accessible = accessibleOf(marker);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        // The ampersand in the title marks a shortcut letter and must not be read out.
        QCOMPARE(accessible->text(QAccessible::Name), u"Base Address"_qs);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QVERIFY(accessible->state().focusable);
        QVERIFY(accessible->state().checkable);
        // Checkable but not checked: the marker can be pinned, and nothing has pinned it yet.
        QVERIFY(!accessible->state().checked);
    }

    // A name set on the widget itself wins over the title "T".
    void shouldPreferNameGivenToWidget()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), u"T"_qs);
        marker->setAccessibleName(u"Given"_qs);
        QCOMPARE(accessibleOf(marker)->text(QAccessible::Name), u"Given"_qs);
    }

    // Markers with the same title form a group, so pinning "A" also checks "B", while "C" with its
    // own title stays unchecked.
    void shouldBeCheckedWhileGroupIsPinned()
    {
        BoardWindow board;
        auto *owner = board.addMarker("A", QRect(10, 10, 20, 20), u"Pull"_qs);
        auto *linked = board.addMarker("B", QRect(40, 10, 20, 20), u"Pull"_qs);
        auto *other = board.addMarker("C", QRect(70, 10, 20, 20), u"Other"_qs);
        QVERIFY(board.showPainted());

        // Entering only opens the popup. Checked means pinned, so the state must not change before
        // the click.
        owner->MouseEnter();
        QVERIFY(!accessibleOf(linked)->state().checked);
        owner->Click();
        QVERIFY(accessibleOf(owner)->state().checked);
        QVERIFY(accessibleOf(linked)->state().checked);
        QVERIFY(!accessibleOf(other)->state().checked);

        // Closing with the popup's Done button ends the pin, and the whole group has to follow,
        // not just the marker that was clicked.
        owner->Popup()->DoneButtonClick();
        QVERIFY(!accessibleOf(owner)->state().checked);
        QVERIFY(!accessibleOf(linked)->state().checked);
    }

    void shouldPinWithPressAction()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), u"T"_qs);
        QVERIFY(board.showPainted());
        QAccessibleActionInterface *actions = accessibleOf(marker)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // No MouseEnter() comes first, so the action alone has to open the popup as well as pin
        // it.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(marker->Pinned());
        QVERIFY(marker->Popup()->isVisible());
        QVERIFY(accessibleOf(marker)->state().checked);
    }
};

OFFSCREEN_TEST_MAIN(tst_HighlightAccessible)
#include "tst_highlightaccessible.moc"

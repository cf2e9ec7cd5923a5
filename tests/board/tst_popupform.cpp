#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "TestMain.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {
// The base-address panel as the main window lays it out.
TRadioPanel *basePanel(BoardWindow &board)
{
    auto *panel = new TRadioPanel;
    board.form.insertComponent(panel);
    panel->setObjectName(QStringLiteral("BasePanel"));
    panel->setGeometry(608, 40, 151, 113);
    TStringList lines;
    lines.setStrings({QStringLiteral("Enter the base address.")});
    panel->setLines(&lines);
    return panel;
}

QRect childBounds(const TPopupForm *popup, const char *name)
{
    const auto *child = popup->findChild<QWidget *>(QString::fromLatin1(name));
    return child ? child->geometry() : QRect();
}
} // namespace

class tst_PopupForm : public QObject
{
    Q_OBJECT

private slots:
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
        auto *marker =
            board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("Base &Address"),
                            TBoardHighlight::htSettings, panel);
        QVERIFY(board.showPainted());
        marker->MouseEnter(false);
        TPopupForm *popup = marker->Popup();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(popup->Caption(), QStringLiteral("Base Address"));
        QCOMPARE(popup->Tag(), 1);
        QVERIFY(popup->windowFlags().testFlag(Qt::Tool));
        QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // 151 x (113 + 58 + 51), widened to the minimum width of 194.
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(194, 222));
        QCOMPARE(QSize(popup->MinWidth(), popup->MinHeight()), QSize(194, 222));
        QCOMPARE(panel->parentWidget(), popup->clientArea());
        QCOMPARE(panel->geometry(), QRect(0, 0, 151, 113));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->InPopup());
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 114, 182, 58));
        QCOMPARE(childBounds(popup, "PreviousButton"), QRect(6, 178, 58, 25));
        QCOMPARE(childBounds(popup, "NextButton"), QRect(68, 178, 58, 25));
        QCOMPARE(childBounds(popup, "DoneButton"), QRect(130, 178, 58, 25));
        QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 203, 194, 19));
        QCOMPARE(popup->StatusMemo()->toPlainText(), QStringLiteral("Enter the base address."));
        QVERIFY(popup->StatusMemo()->isReadOnly());

        // Enlarging moves the buttons and the status bar along; the panel stays at the left.
        popup->resize(300, 300);
        QCOMPARE(childBounds(popup, "DoneButton"), QRect(236, 256, 58, 25));
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 114, 288, 136));
        QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 281, 300, 19));
        QCOMPARE(panel->geometry(), QRect(0, 0, 151, 113));
    }

    void shouldPlaceWherePanelWasLaidOutFollowingBoardImage()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        auto *marker = board.addMarker("Base", QRect(10, 10, 43, 26), QStringLiteral("B"),
                                       TBoardHighlight::htSettings, panel);
        QVERIFY(board.showPainted());
        // As centring would move it after its home was remembered at (20, 30).
        board.image->move(50, 70);
        marker->MouseEnter(false);
        const QPoint expected = board.form.clientArea()->mapToGlobal(QPoint(50 + 588, 70 + 10));
        QCOMPARE(marker->Popup()->frameGeometry().topLeft(), expected);
    }

    void shouldPlaceWithoutPanelBelowBoardImage()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("Bare"));
        QVERIFY(board.showPainted());
        marker->MouseEnter(false);
        TPopupForm *popup = marker->Popup();
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(194, 141));
        QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 33, 182, 58));
        const QPoint expected = board.form.clientArea()->mapToGlobal(QPoint(20, 30 + 200 + 38));
        QCOMPARE(popup->frameGeometry().topLeft(), expected);
        QCOMPARE(popup->focusWidget(), popup->DoneButton());
    }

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
        marker->MouseEnter(false);
        QCOMPARE(marker->Popup()->frameGeometry().topLeft(), window.mapToGlobal(QPoint(40, 50)));
    }

    void shouldKeepPopupOnScreen_data()
    {
        QTest::addColumn<QPoint>("computed");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("left of screen") << QPoint(-30, 100) << QPoint(0, 100);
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
        QCOMPARE(TPopupForm::clampToScreen(QRect(computed, QSize(194, 222)), screen), placed);
    }

    void shouldHideOnCloseAndReopenUnpinnedWhereLeft()
    {
        BoardWindow board;
        auto *a = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("T"));
        auto *b = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        a->MouseEnter(false);
        a->Click();
        TPopupForm *popup = a->Popup();
        TMenuItem *entry = board.menu->item(1)->item(0);
        QVERIFY(a->Pinned());
        QVERIFY(entry->Checked());
        popup->move(popup->pos() + QPoint(15, 25));
        popup->resize(popup->size() + QSize(40, 30));
        const QRect bounds = popup->geometry();

        QTest::mouseClick(popup->DoneButton(), Qt::LeftButton);
        QVERIFY(popup->isHidden());
        QVERIFY(!entry->Checked());
        QVERIFY(!a->Hot() && !b->Hot());

        b->MouseEnter(false);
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
        marker->MouseEnter(false);
        TPopupForm *popup = marker->Popup();
        ScreenAccess::setCursorPosOverride(popup->frameGeometry().topLeft() + QPoint(5, 5));
        marker->MouseLeave(false);
        QVERIFY(popup->CloseOnLeave());

        // From a button back into the popup's own client area.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isVisible());

        ScreenAccess::setCursorPosOverride(popup->frameGeometry().bottomRight() + QPoint(1, 1));
        QCoreApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isHidden());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!marker->Hot());
    }

    void shouldBuildNoPopupWhenAFormCarriesItsCaptionAndType_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("built");
        QTest::newRow("same type") << 1 << false;
        QTest::newRow("other type") << 0 << true;
    }
    void shouldBuildNoPopupWhenAFormCarriesItsCaptionAndType()
    {
        QFETCH(int, tag);
        QFETCH(bool, built);
        TForm other;
        other.setCaption(QStringLiteral("Jumper J1"));
        other.setProperty("Tag", tag);
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("Jumper &J1"));
        marker->MouseEnter(false);
        QVERIFY(marker->Hot());
        QCOMPARE(marker->Popup() != nullptr, built);
    }

    void shouldReportActivationToGroupAndPanel()
    {
        BoardWindow board;
        TRadioPanel *panel = basePanel(board);
        QList<QPair<QObject *, bool>> calls;
        panel->setOnActivate([&](QObject *sender) { calls.append({sender, true}); });
        panel->setOnDeactivate([&](QObject *sender) { calls.append({sender, false}); });
        auto *a = board.addMarker("A", QRect(10, 10, 20, 20), QStringLiteral("T"),
                                  TBoardHighlight::htSettings, panel);
        auto *b = board.addMarker("B", QRect(40, 10, 20, 20), QStringLiteral("T"),
                                  TBoardHighlight::htSettings, panel);
        a->MouseEnter(false);
        TPopupForm *popup = a->Popup();
        calls.clear();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(popup, &activate);
        QVERIFY(a->PopupActive() && b->PopupActive());
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(popup, &deactivate);
        QVERIFY(!a->PopupActive() && !b->PopupActive());
        QCOMPARE(calls, (QList<QPair<QObject *, bool>>{{popup, true}, {popup, false}}));
    }
};

OFFSCREEN_TEST_MAIN(tst_PopupForm)
#include "tst_popupform.moc"

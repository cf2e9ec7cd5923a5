// SPDX-License-Identifier: MIT
// The popup as a window manager frames it. Run by the real-window tests on an X display; on a
// platform without frames there is nothing to check.
#include "BoardFixture.h"
#include "ScreenAccess.h"
#include "TestMain.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace SetupCtrls;

namespace {
TRadioPanel *panelAt(BoardWindow &board, const QRect &bounds, int memoHeight = 58)
{
    auto *panel = new TRadioPanel;
    board.form.insertComponent(panel);
    panel->setGeometry(bounds);
    panel->setMemoHeight(memoHeight);
    return panel;
}

bool framed(const QWidget *window)
{
    return window->frameGeometry().top() < window->geometry().top();
}
} // namespace

class tst_PopupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs a window manager's frame");
    }

    void shouldKeepWholeFramedPopupOnScreen()
    {
        BoardWindow board;
        // Laid out far beyond the screen, so the popup's place is past its bottom-right corner.
        TRadioPanel *panel = panelAt(board, QRect(5000, 5000, 151, 113));
        auto *marker = board.addMarker("M", QRect(10, 10, 40, 30), QStringLiteral("Far"),
                                       Highlight::htSettings, panel);
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTRY_VERIFY(framed(popup));
        const QRect screen = ScreenAccess::screenRect();
        QTRY_COMPARE(popup->frameGeometry().bottomRight(), screen.bottomRight());
    }

    void shouldApplyMinimumToOuterSize_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QSize>("client");
        QTest::newRow("pull-up panel") << QSize(200, 8) << QSize(200, 117);
        QTest::newRow("option panel") << QSize(362, 7) << QSize(362, 116);
    }
    void shouldApplyMinimumToOuterSize()
    {
        QFETCH(QSize, panel);
        QFETCH(QSize, client);
        BoardWindow board;
        auto *marker =
            board.addMarker("M", QRect(10, 10, 40, 30), QStringLiteral("Text"),
                            Highlight::htSettings, panelAt(board, QRect(QPoint(30, 40), panel)));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTRY_VERIFY(framed(popup));
        QTRY_COMPARE(popup->clientArea()->size(), client);
        // One pixel between the panel and the memo.
        QCOMPARE(popup->StatusMemo()->geometry(),
                 QRect(6, panel.height() + 1, client.width() - 12, 58));
        QCOMPARE(QSize(popup->MinWidth(), popup->MinHeight()), popup->frameGeometry().size());
    }
};

OFFSCREEN_TEST_MAIN(tst_PopupWindow)
#include "tst_popupwindow.moc"

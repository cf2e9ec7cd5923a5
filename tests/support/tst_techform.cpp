// SPDX-License-Identifier: MIT
#include "TButton.h"
#include "TForm.h"
#include "TestMain.h"
#include "support/TTechForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Tests the technical support window from its text builder to the way it closes. One test checks
// the pure string function; the others build a TTechForm whose parent is a TForm on the stack, so
// leaving the test destroys both. The button test runs once for each row of its _data slot. Input
// is sent only after the window is exposed.
class tst_TechForm : public QObject
{
    Q_OBJECT

private slots:
    void shouldJoinSupportText()
    {
        QCOMPARE(TTechForm::supportText(u"VORTA"_qs, u"at (555) 555-0100"_qs),
                 u"There are several ways to get technical support. First and fastest is to skim "
                 "the relevant sections of the manual. However, some questions require personal "
                 "assistance, and VORTA stands ready to provide that help. You can call us at "
                 "(555) 555-0100 for any of your product questions.\r\n\r\nIn order to provide "
                 "the best and fastest support possible, we ask that you be at your computer when "
                 "you call, and have the VORTA product manual and Software Master CD at hand."_qs);
    }

    void shouldLayOutWindow()
    {
        TForm mainWindow;
        // The empty last argument stands for no handler. The text uses CRLF line ends, which
        // matters for the block count below.
        auto *tech = new TTechForm(&mainWindow, u"First.\r\n\r\nSecond."_qs, {});
        QCOMPARE(tech->parent(), &mainWindow);
        QVERIFY(tech->isWindow());
        QCOMPARE(tech->objectName(), u"TechForm"_qs);
        QCOMPARE(tech->Caption(), u"Technical Support"_qs);
        QCOMPARE(tech->windowType(), Qt::Tool);
        QVERIFY(!tech->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(tech->Position(), Controls::poDefaultPosOnly);
        QCOMPARE(tech->ClientWidth(), 305);
        QCOMPARE(tech->ClientHeight(), 122);
        QCOMPARE(tech->TechMemo->objectName(), u"TechMemo"_qs);
        QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 305, 89));
        QVERIFY(tech->TechMemo->isReadOnly());
        QCOMPARE(tech->TechMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(tech->CloseButton->objectName(), u"CloseButton"_qs);
        QCOMPARE(tech->CloseButton->text(), u"Close"_qs);
        // Centred and flush with the bottom: (305 - 73) / 2 = 116, and 97 + 25 = 122.
        QCOMPARE(tech->CloseButton->geometry(), QRect(116, 97, 73, 25));
        QCOMPARE(tech->focusWidget(), tech->CloseButton);

        tech->setClientWidth(405);
        tech->setClientHeight(222);
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        // Two CRLF pairs give three blocks, the middle one empty, and toPlainText joins them with
        // a bare \n.
        QCOMPARE(tech->TechMemo->document()->blockCount(), 3);
        QCOMPARE(tech->TechMemo->toPlainText(), u"First.\n\nSecond."_qs);
        // Both sides grew by 100: the memo takes it all, while the button keeps its size, moves
        // down 100 and stays centred at (405 - 73) / 2 = 166.
        QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 405, 189));
        QCOMPARE(tech->CloseButton->geometry(), QRect(166, 197, 73, 25));
    }

    void shouldPassCloseButtonToHandler_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Esc") << true;
    }

    void shouldPassCloseButtonToHandler()
    {
        QFETCH(bool, byKey);
        TForm mainWindow;
        QList<QObject *> senders;
        auto *tech = new TTechForm(&mainWindow, u"text"_qs,
                                   [&senders](QObject *Sender) { senders << Sender; });
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        // Esc goes to the memo, not the button, yet the handler must still see CloseButton as the
        // sender.
        if (byKey)
            QTest::keyClick(tech->TechMemo, Qt::Key_Escape);
        else
            QTest::mouseClick(tech->CloseButton, Qt::LeftButton);
        // Comparing the whole list also catches a second call.
        QCOMPARE(senders, QList<QObject *>{tech->CloseButton});
    }

    void shouldOnlyHideWhenClosed()
    {
        TForm mainWindow;
        // QPointer turns null if the window is deleted, so it can be tested after close().
        QPointer<TTechForm> tech = new TTechForm(&mainWindow, u"text"_qs, {});
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        QVERIFY(tech->close());
        // A window that deletes itself on close only posts a deferred delete. Without this line
        // that delete would still be pending and the next check would pass regardless.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tech);
        QVERIFY(tech->isHidden());
    }
};

OFFSCREEN_TEST_MAIN(tst_TechForm)
#include "tst_techform.moc"

// SPDX-License-Identifier: MIT
#include "ScreenAccess.h"
#include "TButton.h"
#include "TForm.h"
#include "TestMain.h"
#include "support/TTechForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace SetupCtrls;

// Checks the technical support window: the text put together for it, its layout, the size chosen
// for its memo and how it closes. supportText and memoSize are tried without a window, the latter
// with a made-up height function; the other cases build a TTechForm owned by a TForm on the stack.
// The screen case joins the parts, with supportText, the translations and roomFor all bearing on
// one shown window.
class tst_TechForm : public QObject
{
    Q_OBJECT

private slots:
    void shouldJoinSupportText()
    {
        // The second argument is set in after 'You can call us', so it has to bring its own
        // preposition. The line ends stay CR LF in the result; the layout case shows the memo
        // reading each pair as one break.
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
        auto *tech = new TTechForm(&mainWindow, u"First.\r\n\r\nSecond."_qs, {});
        QCOMPARE(tech->parent(), &mainWindow);
        QVERIFY(tech->isWindow());
        QCOMPARE(tech->objectName(), u"TechForm"_qs);
        QCOMPARE(tech->Caption(), u"Technical Support"_qs);
        QCOMPARE(tech->windowType(), Qt::Tool);
        QVERIFY(!tech->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(tech->Position(), Controls::poMainFormCenter);
        // The numbers hang together: the button is centred, (305 - 73) / 2 = 116, ends at the
        // window's lower edge, 122 - 25 = 97, and starts 8 pixels below the memo's 89.
        QCOMPARE(tech->ClientWidth(), 305);
        QCOMPARE(tech->ClientHeight(), 122);
        QCOMPARE(tech->TechMemo->objectName(), u"TechMemo"_qs);
        QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 305, 89));
        QVERIFY(tech->TechMemo->isReadOnly());
        QCOMPARE(tech->TechMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(tech->CloseButton->objectName(), u"CloseButton"_qs);
        QCOMPARE(tech->CloseButton->text(), u"Close"_qs);
        QCOMPARE(tech->CloseButton->geometry(), QRect(116, 97, 73, 25));
        QCOMPARE(tech->focusWidget(), tech->CloseButton);

        // With 100 pixels more each way the memo takes them all, 405 by 189, while the button
        // keeps its size and moves half as far across, 116 + 50 = 166, and the full way down, 97 +
        // 100 = 197.
        tech->setClientWidth(405);
        tech->setClientHeight(222);
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        QCOMPARE(tech->TechMemo->document()->blockCount(), 3);
        QCOMPARE(tech->TechMemo->toPlainText(), u"First.\n\nSecond."_qs);
        QCOMPARE(tech->TechMemo->geometry(), QRect(0, 0, 405, 189));
        QCOMPARE(tech->CloseButton->geometry(), QRect(166, 197, 73, 25));
    }

    void shouldSizeMemoToText_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("linesAt305");
        QTest::addColumn<QSize>("size");
        // A text of linesAt305 lines of 15 pixels at the designed width, in fewer as it widens.
        QTest::newRow("fits as designed") << QSize(1000, 500) << 5 << QSize(305, 89);
        QTest::newRow("taller") << QSize(1000, 500) << 12 << QSize(305, 180);
        // Twelve lines need 180 pixels at width 305, but 150 hold ten. At 381 the text takes 12 *
        // 305 / 381 = 9.6, so ten lines and 150 pixels. A width of 366 would do as well: the
        // result is not the smallest width that fits.
        QTest::newRow("wider where too low") << QSize(1000, 150) << 12 << QSize(381, 150);
        // At the full width of 400 the text still takes 31 lines, 465 pixels, so the memo just
        // fills the room.
        QTest::newRow("no room for all") << QSize(400, 100) << 40 << QSize(400, 100);
        QTest::newRow("never below the designed size") << QSize(200, 50) << 12 << QSize(305, 89);
    }

    void shouldSizeMemoToText()
    {
        QFETCH(QSize, room);
        QFETCH(int, linesAt305);
        QFETCH(QSize, size);
        const auto heightFor = [linesAt305](int width) {
            // 305.0 makes the division a floating-point one; in whole numbers the started last
            // line would be dropped before ceil could count it.
            return 15 * int(std::ceil(linesAt305 * 305.0 / width));
        };
        QCOMPARE(TTechForm::memoSize(QSize(305, 89), room, heightFor), size);
    }

    // At 1280 x 800, at every scale and in every language, the whole text shows at once, and the
    // window centred over a main window that fills the screen covers no menu.
    void shouldShowWholeTextOnScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        for (const char *language : {"en", "de", "ja"}) {
            // The second and third sizes are 1280 x 800 at scales of 1.5 and 2.
            for (const QSize screen : {QSize(1280, 800), QSize(853, 533), QSize(640, 400)}) {
                QTest::addRow("%s, %dx%d", language, screen.width(), screen.height())
                    << QString::fromLatin1(language) << screen;
            }
        }
    }

    void shouldShowWholeTextOnScreen()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        QTranslator kit;
        QTranslator program;
        if (language != u"en"_qs) {
            QVERIFY(kit.load(u"setupctrls_"_qs + language, QStringLiteral(SETUP_KIT_CATALOGUES)));
            QVERIFY(program.load(u"setup-utility_"_qs + language,
                                 QStringLiteral(SETUP_PROGRAM_CATALOGUES)));
            QCoreApplication::installTranslator(&kit);
            QCoreApplication::installTranslator(&program);
        }
        // Runs before the two translators are destroyed, since locals go in reverse order, and
        // also when a later check returns early; translators left installed would change the texts
        // of other cases.
        const auto uninstall = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&kit);
            QCoreApplication::removeTranslator(&program);
        });
        ScreenAccess::setScreenRectOverride(QRect(QPoint(0, 0), screen));
        const auto restore = qScopeGuard([] { ScreenAccess::setScreenRectOverride({}); });
        // Looked up after the translators are installed. When the catalogues have no match for
        // this context and source text, translate returns the English text without an error.
        const QString callHow = QCoreApplication::translate(
            "TMainForm",
            "Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 555-0147",
            "SetSup.CallHow");
        TForm mainWindow;
        auto *tech = new TTechForm(&mainWindow, TTechForm::supportText(u"VORTA"_qs, callHow), {});
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        // A maximum of 0 means there is nothing to scroll to, so the whole text is on view.
        QCOMPARE(tech->TechMemo->verticalScrollBar()->maximum(), 0);
        QVERIFY2(
            tech->TechMemo->width() <= TTechForm::roomFor(screen).width() &&
                tech->TechMemo->height() <= TTechForm::roomFor(screen).height(),
            qPrintable(u"%1 x %2"_qs.arg(tech->TechMemo->width()).arg(tech->TechMemo->height())));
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
        // Either way the handler runs once with the Close button as its sender: Esc pressed in the
        // memo counts as a press of the button.
        auto *tech = new TTechForm(&mainWindow, u"text"_qs,
                                   [&senders](QObject *Sender) { senders << Sender; });
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        if (byKey)
            QTest::keyClick(tech->TechMemo, Qt::Key_Escape);
        else
            QTest::mouseClick(tech->CloseButton, Qt::LeftButton);
        QCOMPARE(senders, QList<QObject *>{tech->CloseButton});
    }

    void shouldOnlyHideWhenClosed()
    {
        TForm mainWindow;
        QPointer<TTechForm> tech = new TTechForm(&mainWindow, u"text"_qs, {});
        tech->show();
        QVERIFY(QTest::qWaitForWindowExposed(tech));
        QVERIFY(tech->close());
        // Carries out pending deleteLater calls, which would otherwise wait for the event loop; a
        // window that deleted itself on closing would be gone now and the QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tech);
        QVERIFY(tech->isHidden());
    }
};

OFFSCREEN_TEST_MAIN(tst_TechForm)
#include "tst_techform.moc"

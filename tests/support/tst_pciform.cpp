// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "ScreenAccess.h"
#include "TButton.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TestMain.h"
#include "VORDRV.h"
#include "support/TPCIForm.h"
#include "support/TSetupSupporter.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <limits>

using namespace SetupCtrls;

namespace {

// A main window with a "&File" menu holding "&Exit", as a host has it.
struct Host
{
    // Startup is left to the tests, because names, answers and the environment have to be in place
    // before it runs. The caption is a parameter so that a test can offer a menu that does not
    // match.
    explicit Host(const QString &fileCaption = u"&File"_qs)
    {
        auto *menu = new TMainMenu(&window);
        file = new TMenuItem(menu);
        file->setCaption(fileCaption);
        menu->add(file);
        auto *exit = new TMenuItem(file);
        exit->setCaption(u"&Exit"_qs);
        file->add(exit);
        auto *help = new TMenuItem(menu);
        help->setCaption(u"&Help"_qs);
        menu->add(help);
        window.setMenu(menu);
        supporter = new TSetupSupporter(&window);
        supporter->setCardNameA(u"TRN-36"_qs);
    }
    // Answers card n with answers[n]; keeps which cards were asked.
    void answer(const QStringList &answers)
    {
        // The handler captures this Host, so a Host must stay where it was built. A call with
        // another sender is answered but not recorded, which makes the later check on the cards
        // asked fail.
        supporter->setOnGetCardString([this, answers](QObject *Sender, int CardIndex) {
            if (Sender == supporter)
                asked << CardIndex;
            // A card beyond the given answers gets a text made from its index. With an empty list
            // and two cards, the answers are "card 0" and "card 1".
            return answers.value(CardIndex, u"card %1"_qs.arg(CardIndex));
        });
    }
    // Captions come in menu order from the top, so comparing the list checks the position of an
    // item as well as its presence.
    QStringList fileCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < file->count(); ++i)
            captions << file->item(i)->Caption();
        return captions;
    }

    TForm window;
    TMenuItem *file;
    TSetupSupporter *supporter;
    // Kept in the order of asking and with repeats, so that a test can tell when a card was asked
    // a second time.
    QList<int> asked;
};

} // namespace

// The driver library on the path decides what a process can test, so ctest runs the slots in
// groups, each with the library path it needs (see CMakeLists.txt).
class tst_PCIForm : public QObject
{
    Q_OBJECT

private slots:
    // A fixed screen keeps sizes and positions from depending on the machine that runs the test.
    void initTestCase() { ScreenAccess::setScreenRectOverride(QRect(0, 0, 800, 600)); }

    void shouldLayOutWindow()
    {
        TForm mainWindow;
        QList<QObject *> closedBy;
        // The constructor shows the window itself: nothing here calls show before the visibility
        // check below. The function passed in receives the object that asked for closing.
        auto *cards =
            new TPCIForm(&mainWindow, u"TRN-36"_qs, [&](QObject *Sender) { closedBy << Sender; });
        QCOMPARE(cards->parent(), &mainWindow);
        QCOMPARE(cards->objectName(), u"PCIForm"_qs);
        QCOMPARE(cards->Caption(), u"TRN-36 Cards installed"_qs);
        QCOMPARE(cards->windowType(), Qt::Tool);
        QVERIFY(!cards->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(cards->Position(), Controls::poDefaultPosOnly);
        QVERIFY(cards->isVisible());
        QCOMPARE(cards->ClientWidth(), 305);
        QCOMPARE(cards->ClientHeight(), 122);

        TMemo *memo = cards->PCIMemo;
        QCOMPARE(memo->objectName(), u"PCIMemo"_qs);
        QCOMPARE(memo->geometry(), QRect(0, 0, 305, 89));
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->font().family(), InstalledFonts::family(u"Tahoma"_qs));
        QVERIFY(memo->font().bold());
        QVERIFY(memo->ReadOnly());
        QCOMPARE(memo->ScrollBars(), TMemo::ssVertical);

        TButton *close = cards->CloseButton;
        QCOMPARE(close->objectName(), u"CloseButton"_qs);
        QCOMPARE(close->Caption(), u"Close"_qs);
        // Placed from the new window's outer width, 320 plus any frame the platform has drawn by
        // then (none on a real display, where the frame comes later), then moved with the memo
        // by 8, 8: 115 without a frame.
        const int frame = cards->frameGeometry().width() - cards->geometry().width();
        // Without a frame, 320 - 73 is 247, halved by integer division to 123, and less 8 gives
        // 115. The frame is added before the halving, so an odd frame width changes the rounding
        // too.
        QCOMPARE(close->geometry(), QRect((320 + frame - 73) / 2 - 8, 97, 73, 25));
        QVERIFY(close->isVisible());
        QVERIFY(close->Cancel());

        // Both sides grow by 100. The memo takes all of it, from 305 by 89 to 405 by 189, while
        // the button keeps its size and moves 50 to the right and 100 down, so that it stays
        // centred under the memo.
        cards->setClientWidth(405);
        cards->setClientHeight(222);
        // The new layout may only arrive through the event loop, so the memo is polled. Once it
        // has its size, the button can be compared directly.
        QTRY_COMPARE(memo->geometry(), QRect(0, 0, 405, 189));
        QCOMPARE(close->geometry(), QRect((320 + frame - 73) / 2 - 8 + 50, 197, 73, 25));

        cards->activateWindow();
        // Key handling depends on the active window, so the test waits for activation before
        // sending Escape.
        QVERIFY(QTest::qWaitForWindowActive(cards));
        // The key goes to the memo and not to the button, which proves that the Cancel button
        // answers Escape wherever the focus is in the window. Exactly one close with the button as
        // sender must result.
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(closedBy, QList<QObject *>{close});
    }

    // The rows lie on both sides of each limit: -1 and 0 below, 16 and 17 above. Where the count
    // is 0 or less, one answer is still on offer, so a card asked by mistake would show up in the
    // memo. The largest int shows that the count is checked before anything loops over it.
    void shouldListNonEmptyAnswers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("memo");
        const QString none = u"No Card Found"_qs;
        QTest::newRow("text, empty, text")
            << 3 << QStringList{u"A"_qs, u""_qs, u"C"_qs} << QStringList{u"A"_qs, u"C"_qs};
        QTest::newRow("every answer empty")
            << 2 << QStringList{u""_qs, u""_qs} << QStringList{none};
        QTest::newRow("no card") << 0 << QStringList{u"A"_qs} << QStringList{none};
        QTest::newRow("negative count") << -1 << QStringList{u"A"_qs} << QStringList{none};
        QTest::newRow("as many as a PC holds")
            << 16 << QStringList(16, u"A"_qs) << QStringList(16, u"A"_qs);
        QTest::newRow("more than a PC holds")
            << 17 << QStringList(17, u"A"_qs) << QStringList{none};
        QTest::newRow("the largest count")
            << std::numeric_limits<int>::max() << QStringList{} << QStringList{none};
    }

    // cardLines asks for the cards and drops empty answers; listCards puts what is left into the
    // memo, or the "No Card Found" line when nothing is. The number of questions is checked apart
    // from the text: a count of 3 asks three times, while -1 and 17 ask nothing.
    void shouldListNonEmptyAnswers()
    {
        QFETCH(int, count);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, memo);
        TForm mainWindow;
        auto *cards = new TPCIForm(&mainWindow, u"TRN-36"_qs, {});
        QList<int> asked;
        cards->listCards(TPCIForm::cardLines(count, [&](int CardIndex) {
            asked << CardIndex;
            // at() needs an index within the list, so asking for a card beyond the answers is an
            // error in itself and gets no default text.
            return answers.at(CardIndex);
        }));
        // A count that no PC has is the driver's fault: nothing is asked.
        QCOMPARE(asked.size(), count <= TPCIForm::MaxCards ? std::max(count, 0) : 0);
        QCOMPARE(cards->PCIMemo->Lines()->Strings(), memo);
        // The plain text is compared as well, since it would show a blank line left over at the
        // end.
        QCOMPARE(cards->PCIMemo->toPlainText(), memo.join(u'\n'));
    }

    // Without a card handler the supporter has no way to list cards, so neither the window nor the
    // menu item is made. The header then keeps its normal text and does not claim that no card was
    // found.
    void shouldBuildNothingWithoutCardEvent()
    {
        Host host;
        host.supporter->Startup();
        QVERIFY(!host.supporter->PCIForm());
        QVERIFY(host.window.findChildren<TPCIForm *>().isEmpty());
        QCOMPARE(host.fileCaptions(), QStringList{u"&Exit"_qs});
        QCOMPARE(host.supporter->HeaderLabel()->text(), u"TRN-36 Series Settings Program"_qs);
    }

    // With the simulated driver on the library path.
    void shouldListSimulatedCards_data()
    {
        // The cards column is either the number of cards to simulate or "reported " followed by
        // the count the driver is to claim.
        QTest::addColumn<QByteArray>("cards");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("memo");
        QTest::addColumn<QString>("header");
        const QString found = u"TRN-36 Series Settings Program"_qs;
        const QString notFound = u"No TRN-36 Series Card Found"_qs;
        QTest::newRow("text, empty, text")
            << QByteArray("3") << QStringList{u"first"_qs, u""_qs, u"third"_qs}
            << QStringList{u"first"_qs, u"third"_qs} << found;
        // The header follows the lines listed and not the count: two cards that both answer with
        // nothing still give the "not found" header. No fault line is expected, since 2 is a count
        // a PC can have.
        QTest::newRow("every answer empty") << QByteArray("2") << QStringList{u""_qs, u""_qs}
                                            << QStringList{u"No Card Found"_qs} << notFound;
        QTest::newRow("no card") << QByteArray("0") << QStringList{}
                                 << QStringList{u"No Card Found"_qs} << notFound;
        // A count outside 0 to 16 adds a second line naming the number reported, whereas 0 cards
        // gives the first line alone.
        QTest::newRow("negative count")
            << QByteArray("-2") << QStringList{}
            << QStringList{u"No Card Found"_qs,
                           u"Driver fault: it reported -2 cards, and a PC holds 0 to 16."_qs}
            << notFound;
        QTest::newRow("more than a PC holds")
            << QByteArray("reported 17") << QStringList{}
            << QStringList{u"No Card Found"_qs,
                           u"Driver fault: it reported 17 cards, and a PC holds 0 to 16."_qs}
            << notFound;
        QTest::newRow("the largest count")
            << QByteArray("reported 2147483647") << QStringList{}
            << QStringList{u"No Card Found"_qs,
                           u"Driver fault: it reported 2147483647 cards, and a PC holds 0 to 16."_qs}
            << notFound;
    }

    void shouldListSimulatedCards()
    {
        QFETCH(QByteArray, cards);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, memo);
        QFETCH(QString, header);
        // The simulated driver has at most 16 cards; it can be made to report any count.
        if (cards.startsWith("reported ")) {
            // The prefix "reported " has nine characters, so mid(9) leaves the bare number, such
            // as 17. Two cards stay simulated, and if the driver's claim were not checked they
            // could be asked, which the size check below would catch.
            qputenv("VORDRV_SIM_CARDS", "2");
            qputenv("VORDRV_SIM_REPORTED", cards.mid(9));
        } else {
            qputenv("VORDRV_SIM_CARDS", cards);
        }
        // A failed comparison returns from the test early. The guard clears the variable even
        // then, so that the next row does not inherit the claimed count. The number of cards needs
        // no such guard, as each row sets it anew.
        const auto unset = qScopeGuard([] { qunsetenv("VORDRV_SIM_REPORTED"); });
        Host host;
        // The handler has to be set before Startup, which is where the cards are asked.
        host.answer(answers);
        host.supporter->Startup();

        // Checked first, so that a run without the simulated library on its path fails here and
        // not in the comparisons that follow.
        QVERIFY(VORDRV::DriverBound);
        // In the rows with a faulty count the answers are empty, so this also proves that no card
        // was asked there.
        QCOMPARE(host.asked.size(), answers.size());
        TPCIForm *window = host.supporter->PCIForm();
        QVERIFY(window);
        QCOMPARE(window->parent(), &host.window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->PCIMemo->Lines()->Strings(), memo);
        QCOMPARE(host.supporter->HeaderLabel()->text(), header);
        // A faulty count must not cut Startup short: the help window is still due and the timer
        // that brings it is running.
        QVERIFY(host.supporter->HelpPending());
        QVERIFY(host.supporter->TimerRunning());
    }

    void shouldPutItemAtopFileMenu()
    {
        qputenv("VORDRV_SIM_CARDS", "1");
        Host host;
        // With the second name set and in use, both the menu item and the window title must carry
        // it in place of the first.
        host.supporter->setCardNameB(u"TRN36Q"_qs);
        host.supporter->setUseCardNameB(true);
        host.answer({u"only"_qs});
        host.supporter->Startup();

        QCOMPARE(host.fileCaptions(),
                 (QStringList{u"Display TRN36Q Cards Installed"_qs, u"&Exit"_qs}));
        TMenuItem *item = host.file->item(0);
        QCOMPARE(item->objectName(), u"DisplayPCI"_qs);
        QCOMPARE(item->parent(), host.file);
        TPCIForm *window = host.supporter->PCIForm();
        QCOMPARE(window->Caption(), u"TRN36Q Cards installed"_qs);

        // Closing only hides the window. The pointer stays valid, and the menu item shows the same
        // window again with its lines intact.
        window->CloseButton->click();
        QVERIFY(window->isHidden());
        item->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->PCIMemo->Lines()->Strings(), QStringList{u"only"_qs});
        // Still a single question after the window was reopened: the list is made once, in
        // Startup, and not read again from the driver.
        QCOMPARE(host.asked, QList<int>{0});
    }

    void shouldAddNoItemUnlessMenuIsExactlyFile_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("no ampersand") << u"File"_qs;
        QTest::newRow("lower case") << u"&file"_qs;
        QTest::newRow("trailing blank") << u"&File "_qs;
    }

    // The menu is found by its exact caption, with ampersand, case and blanks all counting. When
    // it is not found only the menu item is left out; the window is still built and lists the
    // cards.
    void shouldAddNoItemUnlessMenuIsExactlyFile()
    {
        QFETCH(QString, caption);
        qputenv("VORDRV_SIM_CARDS", "2");
        Host host(caption);
        host.answer({});
        host.supporter->Startup();
        QCOMPARE(host.fileCaptions(), QStringList{u"&Exit"_qs});
        // The search covers the whole window, so an item added under another menu would be noticed
        // too.
        QVERIFY(host.window.findChildren<TMenuItem *>(u"DisplayPCI"_qs).isEmpty());
        QVERIFY(host.supporter->PCIForm()->isVisible());
        QCOMPARE(host.supporter->PCIForm()->PCIMemo->Lines()->Strings(),
                 (QStringList{u"card 0"_qs, u"card 1"_qs}));
    }

    // This form has no main menu at all, so Startup must pass over the menu item and still fill
    // the window.
    void shouldListWithoutMainMenu()
    {
        qputenv("VORDRV_SIM_CARDS", "1");
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->setOnGetCardString([](QObject *, int) { return u"card"_qs; });
        supporter->Startup();
        QCOMPARE(supporter->PCIForm()->PCIMemo->Lines()->Strings(), QStringList{u"card"_qs});
    }

    // With no library on the path, or one that lacks an export. The simulated count is 3: had
    // the count been asked of a library that lacks an export, cards would be listed.
    void shouldFindNoCardWithoutUsableDriver()
    {
        qputenv("VORDRV_SIM_CARDS", "3");
        Host host;
        host.answer({});
        host.supporter->Startup();
        QVERIFY(!VORDRV::DriverBound);
        QVERIFY(host.asked.isEmpty());
        QCOMPARE(host.supporter->PCIForm()->PCIMemo->Lines()->Strings(),
                 QStringList{u"No Card Found"_qs});
        QCOMPARE(host.supporter->HeaderLabel()->text(), u"No TRN-36 Series Card Found"_qs);
        // value(0) gives an empty string when the menu is empty, so a missing item fails the
        // comparison and does not stop the program. The item is expected even though no driver was
        // bound.
        QCOMPARE(host.fileCaptions().value(0), u"Display TRN-36 Cards Installed"_qs);
        // The rest of Startup completed: the help window follows.
        QVERIFY(host.supporter->HelpPending());
        // The help window is opened by a timer, so the event loop has to run before it becomes
        // visible.
        QTRY_VERIFY(host.supporter->HelpForm()->isVisible());
    }
};

OFFSCREEN_TEST_MAIN(tst_PCIForm)
#include "tst_pciform.moc"

// SPDX-License-Identifier: MIT
#include "ComponentState.h"
#include "FormReader.h"
#include "InstalledFonts.h"
#include "ScreenAccess.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TestMain.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <thread>

using namespace SetupCtrls;

namespace {

// A host whose description binds the supporter's value-returning events.
class THost : public TForm
{
    Q_OBJECT
public:
    QList<int> asked;

public slots:
    QString CardString(QObject *, int CardIndex)
    {
        asked << CardIndex;
        return QStringLiteral("Card %1").arg(CardIndex);
    }
    // ItsAllBad is an out parameter: clearing it lets a caller that passed true see that its own
    // variable, not a copy, came through the bound event.
    QString CalibString(QObject *, uchar Channel, bool &ItsAllBad)
    {
        ItsAllBad = false;
        return QStringLiteral("Channel %1").arg(Channel);
    }
};

} // namespace

// Checks the supporter component without a card program's window. A typical case makes a
// TSetupSupporter as a child of a TForm, sets its properties and calls Startup, which builds the
// header label and two hidden support windows and starts a timer; the first tick shows the help
// window and stops the timer. Ticks need a running event loop, so state read right after Startup
// is that before the tick, and later states are waited for. A supporter made with new belongs to
// its form and is destroyed with it.
class tst_SetupSupporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        // The cases see an 800 x 600 screen, whatever the machine has; the override is not taken
        // back within this class.
        ScreenAccess::setScreenRectOverride(QRect(0, 0, 800, 600));
    }

    // A description names just the properties it changes, so these are the values the others keep:
    // the description read for THost sets Channels to 4 and leaves ChangeButtons true. The label
    // and window pointers are null until Startup has built what they point to.
    void shouldStartWithNewComponentValues()
    {
        TSetupSupporter supporter;
        QVERIFY(supporter.CompanyName().isEmpty());
        QVERIFY(supporter.CardNameA().isEmpty());
        QVERIFY(supporter.CardNameB().isEmpty());
        QVERIFY(supporter.CallHow().isEmpty());
        QVERIFY(!supporter.UseCardNameB());
        QVERIFY(!supporter.MultiPort());
        QCOMPARE(supporter.Channels(), 8);
        QVERIFY(supporter.ChangeButtons());
        QVERIFY(supporter.bSeries());
        QVERIFY(!supporter.OnBeginCalib());
        QVERIFY(!supporter.OnGetCardString());
        QVERIFY(!supporter.OnGetCalibString());
        QVERIFY(!supporter.OnStartButtonClick());
        QVERIFY(!supporter.OnStopButtonClick());
        QVERIFY(!supporter.HelpPending());
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        QVERIFY(!supporter.HeaderLabel());
        QVERIFY(!supporter.HelpForm());
        QVERIFY(!supporter.TechForm());
    }

    void shouldKeepChannelsInAByte_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("largest") << 255 << 255;
        // Clamped to the ends of the range, not wrapped: a plain conversion to a byte would give
        // 44 for 300 and 255 for -1.
        QTest::newRow("above a byte") << 300 << 255;
        QTest::newRow("negative") << -1 << 0;
    }

    void shouldKeepChannelsInAByte()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        TSetupSupporter supporter;
        supporter.setChannels(value);
        QCOMPARE(supporter.Channels(), stored);
    }

    void shouldCaptionHeader_data()
    {
        QTest::addColumn<bool>("cardFound");
        QTest::addColumn<bool>("bSeries");
        QTest::addColumn<QString>("caption");
        QTest::newRow("found, series") << true << true << u"TRN-36 Series Settings Program"_qs;
        QTest::newRow("found") << true << false << u"TRN-36 Settings Program"_qs;
        // The word Card comes with the series wording: without it a missing card is reported as
        // 'No TRN-36 Found'.
        QTest::newRow("none, series") << false << true << u"No TRN-36 Series Card Found"_qs;
        QTest::newRow("none") << false << false << u"No TRN-36 Found"_qs;
    }

    void shouldCaptionHeader()
    {
        QFETCH(bool, cardFound);
        QFETCH(bool, bSeries);
        QFETCH(QString, caption);
        QCOMPARE(TSetupSupporter::headerCaption(u"TRN-36"_qs, bSeries, cardFound), caption);
    }

    void shouldNameModelInHeaderAndHelp_data()
    {
        QTest::addColumn<bool>("useCardNameB");
        QTest::addColumn<bool>("bSeries");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("heading");
        QTest::newRow("name A, series") << false << true << u"TRN-36 Series Settings Program"_qs
                                        << u"VORTA TRN-36 Series Settings Program"_qs;
        // Name B replaces name A in both texts. The test sets both names for every row, so the
        // flag alone decides, not whether a name is empty.
        QTest::newRow("name B, series") << true << true << u"TRN36Q Series Settings Program"_qs
                                        << u"VORTA TRN36Q Series Settings Program"_qs;
        QTest::newRow("name A, no series") << false << false << u"TRN-36 Settings Program"_qs
                                           << u"VORTA TRN-36 Settings Program"_qs;
    }

    void shouldNameModelInHeaderAndHelp()
    {
        QFETCH(bool, useCardNameB);
        QFETCH(bool, bSeries);
        QFETCH(QString, header);
        QFETCH(QString, heading);
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->setCompanyName(u"VORTA"_qs);
        supporter->setCardNameA(u"TRN-36"_qs);
        supporter->setCardNameB(u"TRN36Q"_qs);
        supporter->setUseCardNameB(useCardNameB);
        supporter->setBSeries(bSeries);
        supporter->Startup();
        QCOMPARE(supporter->HeaderLabel()->text(), header);
        supporter->HelpForm()->show();
        QCOMPARE(supporter->HelpForm()->HelpRich->document()->firstBlock().text(), heading);
    }

    void shouldPutHeaderLabelAcrossTopOfMainWindow()
    {
        TForm mainWindow;
        mainWindow.resize(640, 400);
        // On view before Startup is called: Qt leaves a child added to a visible parent hidden
        // until it is shown itself, so the visibility check below proves that Startup shows the
        // label.
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();

        QLabel *label = supporter->HeaderLabel();
        QVERIFY(label);
        QCOMPARE(label->objectName(), u"HeaderLabel"_qs);
        QCOMPARE(label->parentWidget(), mainWindow.clientArea());
        QCOMPARE(mainWindow.clientArea()->findChildren<QLabel *>(u"HeaderLabel"_qs).size(), 1);
        QVERIFY(label->isVisible());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->font().family(), InstalledFonts::family(u"Tahoma"_qs));
        QCOMPARE(label->font().pixelSize(), 24);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(label->width(), mainWindow.clientArea()->width());
        QVERIFY(label->height() > 0);

        mainWindow.resize(900, 400);
        QTRY_COMPARE(label->width(), mainWindow.clientArea()->width());
    }

    void shouldBuildWindowsOwnedByMainWindow()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        // The parent is the main window, not the supporter, so the windows are destroyed with the
        // former and outlive a supporter deleted early.
        QCOMPARE(supporter->HelpForm()->parent(), &mainWindow);
        QCOMPARE(supporter->TechForm()->parent(), &mainWindow);
        QVERIFY(supporter->HelpForm()->isHidden());
        QVERIFY(supporter->TechForm()->isHidden());
        QVERIFY(supporter->HelpPending());
        QVERIFY(supporter->TimerRunning());
    }

    void shouldBuildNothingInDesignMode()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        ComponentState::setDesigning(supporter, true);
        supporter->Startup();
        QVERIFY(!supporter->HeaderLabel());
        QVERIFY(!supporter->HelpForm());
        QVERIFY(!supporter->TechForm());
        QVERIFY(!supporter->HelpPending());
        QVERIFY(!supporter->TimerRunning());
        QVERIFY(mainWindow.findChildren<QWidget *>(u"HeaderLabel"_qs).isEmpty());
    }

    void shouldRefuseStartupWithoutMainWindow()
    {
        TSetupSupporter supporter;
        // Without a parent there is no window to build into. The refusal must not leave a timer
        // running, or a tick would come for windows that were not built.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, supporter.Startup());
        QVERIFY(!supporter.TimerRunning());
    }

    void shouldShowHelpAtFirstTickAndStopTimer()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        THelpForm *help = supporter->HelpForm();
        // No tick can come in between, as timer events are delivered by the event loop, which
        // first runs in the wait below.
        QVERIFY(!help->isVisible());
        QTRY_VERIFY(help->isVisible());
        QVERIFY(!supporter->HelpPending());
        QVERIFY(!supporter->TimerRunning());
        QVERIFY(supporter->TechForm()->isHidden());
    }

    void shouldDiscardPendingTickWhenDestroyed()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        // A QPointer, so that the checks can tell a deleted window from a hidden one: the window
        // has to survive, as the main window owns it, yet stay hidden, because the supporter's
        // timer goes with the supporter.
        QPointer<THelpForm> help = supporter->HelpForm();
        delete supporter;
        // Waiting out three intervals: the absence of a tick can only be seen over time.
        QTest::qWait(300);
        QVERIFY(help);
        QVERIFY(help->isHidden());
    }

    void shouldNotStartTimerWhenOnBeginCalibIsSetWhileStopped()
    {
        TSetupSupporter supporter;
        // Assigning this event restarts a running timer, as the next case shows; on a stopped
        // supporter it just stores the handler.
        supporter.setOnBeginCalib([](QObject *) {});
        QVERIFY(supporter.OnBeginCalib());
        QVERIFY(!supporter.TimerRunning());
    }

    void shouldRestartIntervalWhenOnBeginCalibIsSetWhileRunning()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        QElapsedTimer sinceStartup;
        sinceStartup.start();
        // Lets about half the 100 ms interval pass. With the restart at 50 ms the tick is due near
        // 150 ms; an interval left running would end near 100 ms, some 50 ms after the restart,
        // and fail the check for 95.
        QTRY_VERIFY(sinceStartup.elapsed() >= 50 || supporter->HelpForm()->isVisible());
        if (!supporter->HelpPending())
            QSKIP("the first tick came before the interval could be restarted");
        QElapsedTimer sinceRestart;
        // Started before the event is assigned, so the measured time cannot come out shorter than
        // the restarted interval.
        sinceRestart.start();
        supporter->setOnBeginCalib([](QObject *) {});
        QVERIFY(supporter->TimerRunning());
        QTRY_VERIFY(supporter->HelpForm()->isVisible());
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(sinceRestart.elapsed() >= 95,
                 qPrintable(QStringLiteral("tick %1 ms after the restart, %2 ms after Startup")
                                .arg(sinceRestart.elapsed())
                                .arg(sinceStartup.elapsed())));
    }

    // A thread other than the supporter's cannot have its timer: the one way to make a start fail.
    void shouldRaiseOutOfResourcesWhenNoTimerCanBeHad()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        // Qt warns when a timer is stopped or started from a foreign thread. Each of these lines
        // takes up one such message and fails the test if it does not arrive, so UpdateTimer has
        // to try both: stopping the timer left running by Startup and starting a new one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"killTimer"_qs));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"startTimer"_qs));
        QString raised;
        // The exception has to be caught inside the thread, as one leaving a std::thread's
        // function ends the program. join orders the write to raised before the read below, so no
        // lock is needed.
        std::thread other([&] {
            try {
                supporter->UpdateTimer();
            } catch (const EOutOfResources &error) {
                raised = QString::fromUtf8(error.what());
            }
        });
        other.join();
        QCOMPARE(raised, u"Not enough timers available"_qs);
        QVERIFY(!supporter->TimerRunning());
    }

    void shouldHideWindowOfSender()
    {
        TSetupSupporter supporter;
        TForm window;
        // The button sits in the client area, not directly in the form, and the supporter has no
        // parent: the window to hide is found from the sender alone.
        auto *button = new QPushButton(window.clientArea());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        supporter.HideParentForm(button);
        QVERIFY(window.isHidden());

        QObject notAControl;
        QVERIFY_THROWS_EXCEPTION(EInvalidCast, supporter.HideParentForm(&notAControl));
    }

    void shouldBindHostEventsFromDescription()
    {
        THost host;
        // The event values are matched with slots of the host being read, so THost must declare
        // CardString and CalibString under exactly these names.
        FormReader::read(&host, "object Host: THost\n"
                                "  object SetSup: TSetupSupporter\n"
                                "    CompanyName = 'VORTA'\n"
                                "    Channels = 4\n"
                                "    OnGetCardString = CardString\n"
                                "    OnGetCalibString = CalibString\n"
                                "  end\n"
                                "end\n");
        auto *supporter = host.findChild<TSetupSupporter *>(u"SetSup"_qs);
        QVERIFY(supporter);
        QCOMPARE(supporter->parent(), &host);
        QCOMPARE(supporter->CompanyName(), u"VORTA"_qs);
        QCOMPARE(supporter->Channels(), 4);
        QVERIFY(supporter->ChangeButtons());
        QCOMPARE(supporter->OnGetCardString()(supporter, 2), u"Card 2"_qs);
        QCOMPARE(host.asked, QList<int>{2});
        // Starts as true, so that false afterwards must come from the slot.
        bool itsAllBad = true;
        QCOMPARE(supporter->OnGetCalibString()(supporter, 7, itsAllBad), u"Channel 7"_qs);
        QVERIFY(!itsAllBad);
    }
};

OFFSCREEN_TEST_MAIN(tst_SetupSupporter)
#include "tst_setupsupporter.moc"

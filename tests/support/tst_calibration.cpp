// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"
#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TestMain.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimerEvent>

#include <deque>

using namespace SetupCtrls;

using namespace MessageBoxFlags;

namespace {

// The controls of one calibration row, held in variables as a host holds them.
struct HostRow
{
    // The controls become children of parent, which deletes them; the row itself only holds
    // pointers and frees nothing.
    explicit HostRow(QWidget *parent)
        : memo(new TMemo(parent)), button(new TButton(parent)), hint(new QLabel(parent))
    {
        // Starting from "Stop" lets a test see whether the supporter rewrote the button: it reads
        // "Start" after a run that gave the button back and still "Stop" when it was left alone.
        button->setCaption(u"Stop"_qs);
    }
    TMemo *memo;
    TButton *button;
    QWidget *hint;
};

// Answers message boxes in place of the user and keeps what they asked.
struct Answers
{
    Answers()
    {
        // The callback captures this, so the object has to stay where it was built until the
        // destructor takes the callback out again.
        MessageBoxService::setAnswerer([this](const MessageBoxService::Request &request) -> int {
            asked.push_back(request);
            // The request is recorded before this check, so an unprepared box still counts in
            // asked. Cancel as the fallback ends a run whose failure box the test did not queue an
            // answer for.
            if (answers.empty())
                return IDCANCEL;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    // Without this, a message box in a later test would call into a destroyed object.
    ~Answers() { MessageBoxService::setAnswerer({}); }
    std::vector<MessageBoxService::Request> asked;
    std::deque<int> answers;
};

// Adjacent literals are joined before the suffix applies, so the second piece needs neither the
// prefix nor a suffix of its own.
const QString totalFailure = u"Total A/D failure. The card may not be installed, or it may be "
                             "installed at a different base address."_qs;

// One tick as the timer delivers it, through the hidden window and its exception guard.
void tick(TSetupSupporter &supporter)
{
    // A failed QVERIFY leaves only this helper. The failure is recorded, but the calling test runs
    // on to its own checks.
    QObject *window = supporter.findChild<QObject *>(u"TimerWindow"_qs);
    QVERIFY(window);
    // The id 0 belongs to no registered timer, so the tests rely on the window acting on the event
    // whatever its id. sendEvent delivers at once, so the whole pass, message boxes included, is
    // over when tick returns.
    QTimerEvent event(0);
    QCoreApplication::sendEvent(window, &event);
}

// Reads the timers that Qt itself holds for the hidden window, which is a different question from
// TimerRunning: that is also true while only the help window's timer is pending.
QList<int> timersOf(TSetupSupporter &supporter)
{
    QObject *window = supporter.findChild<QObject *>(u"TimerWindow"_qs);
    QList<int> ids;
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(window))
        ids << timer.timerId;
    return ids;
}

} // namespace

// The slots drive passes with tick instead of waiting for intervals, so the number of passes is
// exact. Only shouldTimeHelpApartFromPasses lets the event loop run until a real timer fires.
class tst_Calibration : public QObject
{
    Q_OBJECT

private slots:
    void shouldWriteEveryChannelIntoEveryRow()
    {
        QWidget host;
        HostRow first(&host);
        HostRow second(&host);
        const QStringList prepared = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs,   u"e"_qs,
                                      u"f"_qs, u"g"_qs, u"h"_qs, u"kept"_qs};
        // Nine lines stand against eight channels: the pass has to overwrite the first eight in
        // place and leave the ninth, "kept", rather than clear the memo.
        second.memo->Lines()->setStrings(prepared);
        QWidget *noControl = nullptr;

        TSetupSupporter supporter;
        supporter.AddCalibRow(&first.memo, &first.button, &first.hint);
        // A variable that holds null is a valid part of a row. Since second.hint is not handed
        // over, it also serves as the hint that must stay untouched.
        supporter.AddCalibRow(&second.memo, &second.button, &noControl);
        // The row follows the host's variable to the object it holds when the pass runs.
        TMemo *replaced = first.memo;
        // The old memo remains a child of host, so it can still be checked for being empty and is
        // deleted with host.
        first.memo = new TMemo(&host);

        int begun = 0;
        QList<int> asked;
        supporter.setOnBeginCalib([&](QObject *Sender) {
            QCOMPARE(Sender, &supporter);
            ++begun;
        });
        // This handler returns a QString, so QCOMPARE, which leaves a function by a plain return,
        // cannot be used in it. The channels are collected and compared after the tick.
        supporter.setOnGetCalibString([&](QObject *, quint8 Channel, bool &ItsAllBad) {
            asked << Channel;
            // Clearing the flag is what keeps the total failure box away; the returned text alone
            // does not.
            ItsAllBad = false;
            return QStringLiteral("%1 mV").arg(Channel * 10);
        });
        Answers answers;
        supporter.SetCalibrating(true);
        tick(supporter);

        QCOMPARE(begun, 1);
        QCOMPARE(asked, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QStringList expected;
        // The count is not set in this test, so eight is the supporter's default. Channel 3, for
        // example, has to give "Channel 3", a tab and "30 mV".
        for (int channel = 0; channel < 8; ++channel)
            expected << QStringLiteral("Channel %1\t%2 mV").arg(channel).arg(channel * 10);
        QCOMPARE(first.memo->Lines()->Strings(), expected);
        QVERIFY(replaced->Lines()->Strings().isEmpty());
        QCOMPARE(second.memo->Lines()->Strings(), expected + QStringList{u"kept"_qs});
        // Checks the text the widget shows as well as the Lines object, so the two cannot drift
        // apart.
        QCOMPARE(second.memo->toPlainText().split(u'\n').value(3), u"Channel 3\t30 mV"_qs);
        // The host is never shown, so isVisible would be false for both hints. isHidden tells the
        // one that the pass hid from the one it left alone.
        QVERIFY(first.hint->isHidden());
        QVERIFY(!second.hint->isHidden());
        QVERIFY(answers.asked.empty());
        QVERIFY(supporter.Calibrating());
        QVERIFY(supporter.TimerRunning());

        tick(supporter);
        // OnBeginCalib comes once per pass, not once per run, and the second pass asks for all
        // eight channels again, 16 in total.
        QCOMPARE(begun, 2);
        QCOMPARE(asked.size(), 16);
    }

    // A host declares its controls with their own classes; the row takes those variables as
    // they are and follows them.
    void shouldTakeVariablesOfDerivedClasses()
    {
        QWidget host;
        TMemo *memo = new TMemo(&host);
        TButton *button = new TButton(&host);
        TLabel *hint = new TLabel(&host);
        TSetupSupporter supporter;
        // C++ does not convert a TLabel** to a QWidget**, so this call compiles only while
        // AddCalibRow accepts variables of the derived types themselves.
        supporter.AddCalibRow(&memo, &button, &hint);
        TLabel *first = hint;
        hint = new TLabel(&host);
        supporter.setChannels(1);
        supporter.setOnGetCalibString([](QObject *, quint8, bool &ItsAllBad) {
            ItsAllBad = false;
            return u"ok"_qs;
        });
        supporter.SetCalibrating(true);
        tick(supporter);
        QVERIFY(hint->isHidden());
        QVERIFY(!first->isHidden());
        QCOMPARE(memo->Lines()->Strings(), QStringList{u"Channel 0\tok"_qs});
    }

    // Bad channels are marked by a leading "!" in the table; "ok" clears the flag.
    void shouldFailWhenFlagEndsTrue_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("failed");
        // The flag is true before the first channel, so with nobody to clear it a pass over no
        // channels counts as a total failure.
        QTest::newRow("no channels") << 0 << QStringList{} << true;
        QTest::newRow("every channel bad") << 3 << QStringList{u"!"_qs, u"!"_qs, u"!"_qs} << true;
        // The flag carries over from channel to channel: "!" sets it, "ok" clears it, and the
        // empty answer leaves it false, so the pass succeeds.
        QTest::newRow("one good channel") << 3 << QStringList{u"!"_qs, u"ok"_qs, u""_qs} << false;
        // The last write decides: "ok" clears the flag, the empty answer keeps it, "!" sets it
        // again. One good channel is therefore not enough.
        QTest::newRow("set again after good")
            << 3 << QStringList{u"ok"_qs, u""_qs, u"!"_qs} << true;
    }

    void shouldFailWhenFlagEndsTrue()
    {
        QFETCH(int, channels);
        QFETCH(QStringList, answers);
        QFETCH(bool, failed);
        // No rows: the host is still asked for every channel.
        TSetupSupporter supporter;
        supporter.setChannels(channels);
        int asked = 0;
        supporter.setOnGetCalibString([&](QObject *, quint8 Channel, bool &ItsAllBad) {
            ++asked;
            // at() requires a valid index, so a data row needs one answer for each of its
            // channels.
            const QString answer = answers.at(Channel);
            if (answer == u"ok"_qs)
                ItsAllBad = false;
            else if (answer == u"!"_qs)
                ItsAllBad = true;
            return answer;
        });
        Answers box;
        supporter.SetCalibrating(true);
        tick(supporter);

        QCOMPARE(asked, channels);
        // One box for a failed pass, none otherwise. The box is answered with Cancel, which is why
        // calibrating and the timer must then be off.
        QCOMPARE(box.asked.size(), size_t(failed));
        QCOMPARE(supporter.Calibrating(), !failed);
        QCOMPARE(supporter.TimerRunning(), !failed);
        if (failed) {
            QCOMPARE(box.asked[0].text, totalFailure);
            QCOMPARE(box.asked[0].caption, u"Total A/D failure"_qs);
            QCOMPARE(box.asked[0].flags, 0x50135u);
        }
    }

    void shouldRetryThenCancel()
    {
        QWidget host;
        HostRow row(&host);
        TSetupSupporter supporter;
        supporter.AddCalibRow(&row.memo, &row.button, &row.hint);
        int started = 0;
        supporter.setOnStartButtonClick([&](QObject *) { ++started; });
        // The handler never touches the flag, so it stays true and each pass ends in the failure
        // box.
        supporter.setOnGetCalibString([](QObject *, quint8, bool &) { return u"none"_qs; });
        Answers box;
        // The first pass takes Retry, which keeps run, timer and caption as they are; the second
        // takes Cancel, which ends the run.
        box.answers = {IDRETRY, IDCANCEL};
        supporter.SetCalibrating(true);

        tick(supporter);
        QCOMPARE(box.asked.size(), size_t(1));
        QVERIFY(supporter.Calibrating());
        QVERIFY(supporter.TimerRunning());
        QCOMPARE(row.button->Caption(), u"Stop"_qs);

        tick(supporter);
        QCOMPARE(box.asked.size(), size_t(2));
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        QCOMPARE(row.button->Caption(), u"Start"_qs);
        // The end of the run replaced the handler along with the caption, so this click must reach
        // the start handler.
        row.button->click();
        QCOMPARE(started, 1);
    }

    void shouldRestoreButtonsOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("changeButtons");
        QTest::addColumn<bool>("startAssigned");
        QTest::newRow("change buttons, start handler") << true << true;
        QTest::newRow("change buttons, no start handler") << true << false;
        QTest::newRow("keep buttons") << false << true;
    }

    void shouldRestoreButtonsOnlyWhenAllowed()
    {
        QFETCH(bool, changeButtons);
        QFETCH(bool, startAssigned);
        QWidget host;
        HostRow first(&host);
        HostRow second(&host);
        int stopped = 0;
        int started = 0;
        // These stand for the host's own stop handlers. A count that stays 0 after the clicks
        // below shows that they were taken off the buttons.
        first.button->setOnClick([&](QObject *) { ++stopped; });
        second.button->setOnClick([&](QObject *) { ++stopped; });
        TSetupSupporter supporter;
        supporter.AddCalibRow(&first.memo, &first.button, &first.hint);
        supporter.AddCalibRow(&second.memo, &second.button, &second.hint);
        supporter.setChangeButtons(changeButtons);
        if (startAssigned)
            supporter.setOnStartButtonClick([&](QObject *) { ++started; });
        supporter.SetCalibrating(true);

        // The run ends in every data row; only the captions and handlers depend on ChangeButtons.
        supporter.RestoreButtons();
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        for (TButton *button : {first.button, second.button}) {
            QCOMPARE(button->Caption(), changeButtons ? u"Start"_qs : u"Stop"_qs);
            button->click();
        }
        // Two buttons are clicked once each. Kept buttons give 2 stops; changed ones give none,
        // even without a start handler, when a click does nothing that is counted.
        QCOMPARE(stopped, changeButtons ? 0 : 2);
        QCOMPARE(started, changeButtons && startAssigned ? 2 : 0);
    }

    void shouldEndRunWithoutOnGetCalibString()
    {
        QWidget host;
        HostRow row(&host);
        TSetupSupporter supporter;
        supporter.AddCalibRow(&row.memo, &row.button, &row.hint);
        int begun = 0;
        supporter.setOnBeginCalib([&](QObject *) { ++begun; });
        Answers box;
        supporter.SetCalibrating(true);
        tick(supporter);

        // OnBeginCalib has already been called by the time the unassigned handler is reported.
        QCOMPARE(begun, 1);
        QCOMPARE(box.asked.size(), size_t(1));
        QCOMPARE(box.asked[0].text,
                 u"Error: calibration begun, but OnGetCalibString isn't assigned."_qs);
        QCOMPARE(box.asked[0].caption, u"OnGetCalibString Not Assigned"_qs);
        QCOMPARE(box.asked[0].flags, 0x50030u);
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        QCOMPARE(row.button->Caption(), u"Start"_qs);
        // The pass stops before it touches the row's hint or memo; only the button changes.
        QVERIFY(!row.hint->isHidden());
        QVERIFY(row.memo->Lines()->Strings().isEmpty());
    }

    void shouldShowPendingHelpBeforeAnyPass()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        int asked = 0;
        supporter->setOnGetCalibString([&](QObject *, quint8, bool &ItsAllBad) {
            ++asked;
            ItsAllBad = false;
            return QString();
        });
        supporter->SetCalibrating(true);
        supporter->Startup();

        tick(*supporter);
        // The pending help uses up the first tick, so no channel is read although calibrating is
        // on. The next tick is the first pass.
        QCOMPARE(asked, 0);
        QVERIFY(supporter->HelpForm()->isVisible());
        QVERIFY(!supporter->HelpPending());
        QVERIFY(supporter->TimerRunning());
        tick(*supporter);
        QCOMPARE(asked, 8);
    }

    // The help window has a single-shot timer of its own: the passes' timer runs only while
    // calibrating.
    void shouldTimeHelpApartFromPasses()
    {
        TForm mainWindow;
        auto *supporter = new TSetupSupporter(&mainWindow);
        supporter->Startup();
        QVERIFY(supporter->TimerRunning());
        // TimerRunning is true here on account of the help timer alone, which is not registered on
        // the hidden window.
        QVERIFY(timersOf(*supporter).isEmpty());
        // Runs the event loop until the single shot fires; after that nothing is left running.
        QTRY_VERIFY(supporter->HelpForm()->isVisible());
        QVERIFY(!supporter->TimerRunning());
        supporter->SetCalibrating(true);
        QCOMPARE(timersOf(*supporter).size(), 1);
    }

    // A second start must neither add a timer nor restart the running one.
    void shouldStartTimerOnce()
    {
        TSetupSupporter supporter;
        supporter.SetCalibrating(true);
        const QList<int> first = timersOf(supporter);
        QCOMPARE(first.size(), 1);
        supporter.SetCalibrating(true);
        // Comparing the ids, not just their number, also notices a timer that was replaced by
        // another.
        QCOMPARE(timersOf(supporter), first);
        supporter.SetCalibrating(false);
        QVERIFY(timersOf(supporter).isEmpty());
    }

    void shouldReportHostExceptionAndEndRun_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("report");
        // The handler throws "Card gone" and the box says "Card gone.", so the report adds the
        // full stop.
        QTest::newRow("standard exception") << true << u"Card gone."_qs;
        QTest::newRow("anything else") << false << u"Unknown exception."_qs;
    }

    void shouldReportHostExceptionAndEndRun()
    {
        QFETCH(bool, standard);
        QFETCH(QString, report);
        QWidget host;
        HostRow row(&host);
        TSetupSupporter supporter;
        supporter.AddCalibRow(&row.memo, &row.button, &row.hint);
        // The return type has to be written out: the body only throws, so it would be deduced as
        // void.
        supporter.setOnGetCalibString([standard](QObject *, quint8, bool &) -> QString {
            if (standard)
                throw std::runtime_error("Card gone");
            // An int is not a std::exception, so only a catch-all handler can stop it.
            throw 42;
        });
        Answers box;
        supporter.SetCalibrating(true);
        tick(supporter);

        QCOMPARE(box.asked.size(), size_t(1));
        QCOMPARE(box.asked[0].text, report);
        QCOMPARE(box.asked[0].flags, unsigned(MB_OK | MB_ICONSTOP));
        // Ending the run keeps the timer from bringing up the same box on each further tick.
        QVERIFY(!supporter.Calibrating());
        QVERIFY(!supporter.TimerRunning());
        QCOMPARE(row.button->Caption(), u"Start"_qs);
    }
};

OFFSCREEN_TEST_MAIN(tst_Calibration)
#include "tst_calibration.moc"

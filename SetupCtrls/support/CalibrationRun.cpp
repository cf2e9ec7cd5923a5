// SPDX-License-Identifier: MIT
#include "support/CalibrationRun_p.h"

#include "ExceptionReport.h"
#include "MessageBoxService.h"
#include "TButton.h"
#include "TMemo.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace SetupCtrls {

namespace {

// Runs calibration as a series of timed passes. While m_calibrating is set, a timer on a hidden
// TimerWindow calls tick(), which either gives the tick away or runs pass(); pass() asks the
// supporter's handler for every channel's text and shows it in the rows' memos. Changes of state
// go through setCalibrating(), which also starts or stops the timer. A pass that throws, lacks its
// handler or finds every channel bad stops the run.
constexpr int PassInterval = 100;

// The hidden window that receives the passes' timer. An exception that escapes a tick is reported
// here, so the event loop never sees it.
class TimerWindow : public QObject
{
public:
    TimerWindow(QObject *parent, std::function<void()> onTimer)
        : QObject(parent), m_onTimer(std::move(onTimer))
    {
        setObjectName(QStringLiteral("TimerWindow"));
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        try {
            m_onTimer();
        } catch (const std::exception &error) {
            ExceptionReport::show(error);
        } catch (...) {
            // A host handler may throw anything; nothing may cross the event loop.
            ExceptionReport::show(
                QCoreApplication::translate("SetupCtrls::TSetupSupporter", "Unknown exception"));
        }
    }

private:
    std::function<void()> m_onTimer;
};

} // namespace

// The timer window is both a child of the supporter and held by m_timerWindow, so this object must
// be destroyed before the supporter deletes its children. The callback holds this, which ties it
// to the object's address.
CalibrationRun::CalibrationRun(TSetupSupporter &supporter, std::function<bool()> takesTick)
    : m_supporter(supporter), m_takesTick(std::move(takesTick)),
      m_timerWindow(std::make_unique<TimerWindow>(&supporter, [this] { tick(); }))
{}

CalibrationRun::~CalibrationRun()
{
    // Sets the flag directly, not through setCalibrating(), so no calibratingChanged is emitted
    // during destruction; restartTimer() then only stops the timer.
    m_calibrating = false;
    restartTimer();
}

void CalibrationRun::setCalibrating(bool value)
{
    if (m_calibrating == value)
        return;
    // The flag changes before the signal and the timer after it. A directly connected handler that
    // calls setCalibrating(false) on the start signal is thus obeyed: restartTimer() below reads
    // the flag again and starts nothing.
    m_calibrating = value;
    emit m_supporter.calibratingChanged(value);
    restartTimer();
}

void CalibrationRun::restartTimer()
{
    // An identifier of 0 means no timer, which is what timerRunning() tests; startTimer() also
    // returns 0 when it fails.
    if (m_timerId != 0) {
        m_timerWindow->killTimer(m_timerId);
        m_timerId = 0;
    }
    if (!m_calibrating)
        return;
    m_timerId = m_timerWindow->startTimer(PassInterval);
    if (m_timerId == 0)
        throw EOutOfResources("Not enough timers available");
}

void CalibrationRun::addRow(TCalibRow row)
{
    m_rows.append(std::move(row));
}

void CalibrationRun::restoreButtons()
{
    // ChangeButtons governs only the handlers and captions; the run is ended below in either case.
    if (m_supporter.ChangeButtons()) {
        for (const TCalibRow &row : std::as_const(m_rows)) {
            if (TButton *button = row.RowButton()) {
                button->setOnClick(m_supporter.OnStartButtonClick());
                button->setCaption(
                    row.StartCaption.isEmpty()
                        ? QCoreApplication::translate("SetupCtrls::TSetupSupporter", "Start")
                        : row.StartCaption);
            }
        }
    }
    setCalibrating(false);
}

void CalibrationRun::showChannelResult(quint8 channel, const QString &text)
{
    // The channel number is also the line index in the memo. Channel 3 with the text "0800" gives
    // "Channel 3", a tab and "0800" at index 3, in the memo of every row that has one.
    const QString line =
        QCoreApplication::translate("SetupCtrls::TSetupSupporter", "Channel %1").arg(channel) +
        QLatin1Char('\t') + text;
    for (const TCalibRow &row : std::as_const(m_rows)) {
        if (TMemo *memo = row.ResultLines())
            memo->Lines()->setString(channel, line);
    }
}

void CalibrationRun::tick()
{
    // A tick that is taken skips its pass only; the timer keeps running and the next tick asks
    // again.
    if (m_takesTick && m_takesTick())
        return;
    // A failing pass would fail again at every tick, each time with a report of its own: it
    // ends the run before the report is shown.
    try {
        pass();
    } catch (...) {
        restoreButtons();
        // Passes the exception on to TimerWindow::timerEvent(), which reports it.
        throw;
    }
}

void CalibrationRun::pass()
{
    using namespace MessageBoxFlags;
    // A handler may replace an event while it runs; the copies keep the running ones alive.
    if (const TNotifyEvent beginCalib = m_supporter.OnBeginCalib())
        beginCalib(&m_supporter);
    const TCalibEvent calibString = m_supporter.OnGetCalibString();
    if (!calibString) {
        // Stopped before the box for the same reason as below: its event loop would deliver
        // further ticks. restoreButtons() afterwards finds the run already ended and only resets
        // the buttons.
        setCalibrating(false);
        MessageBoxService::show(
            QCoreApplication::translate(
                "SetupCtrls::TSetupSupporter",
                "Error: calibration begun, but OnGetCalibString isn't assigned."),
            QCoreApplication::translate("SetupCtrls::TSetupSupporter",
                                        "OnGetCalibString Not Assigned"),
            MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
        restoreButtons();
        return;
    }
    for (const TCalibRow &row : std::as_const(m_rows)) {
        if (QWidget *control = row.HiddenControl())
            control->hide();
    }
    // One flag serves all the channels of a pass and starts as true, so the pass counts as a total
    // failure unless a handler call clears it. With 0 channels no call is made, and the failure
    // box appears.
    bool itsAllBad = true;
    const int channels = m_supporter.Channels();
    for (int channel = 0; channel < channels; ++channel)
        showChannelResult(quint8(channel), calibString(&m_supporter, quint8(channel), itsAllBad));
    if (!itsAllBad)
        return;
    // The timer stops before the box opens, so no pass runs while it is up.
    setCalibrating(false);
    const QString failureText = m_supporter.CalibFailureText();
    const QString failureCaption = m_supporter.CalibFailureCaption();
    // The supporter's own text and caption are used where they are not empty. Cancel is the
    // default button, so pressing Enter ends the run.
    const int answer = MessageBoxService::show(
        !failureText.isEmpty()
            ? failureText
            : QCoreApplication::translate(
                  "SetupCtrls::TSetupSupporter",
                  "Total A/D failure. The card may not be installed, or it may be installed at a "
                  "different base address."),
        !failureCaption.isEmpty()
            ? failureCaption
            : QCoreApplication::translate("SetupCtrls::TSetupSupporter", "Total A/D failure"),
        MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    // Retry starts the timer afresh, so the next pass comes about 100 ms later, and the buttons
    // stay as they are during a run.
    if (answer == IDRETRY)
        setCalibrating(true);
    else
        restoreButtons();
}

} // namespace SetupCtrls

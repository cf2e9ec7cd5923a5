// SPDX-License-Identifier: MIT
#pragma once

#include "support/TSetupSupporter.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace SetupCtrls {

// The calibration passes of a setup supporter: its rows, whether a run is going, and the timer
// whose every tick is one pass. The passes read the supporter's properties and events as they
// are at that moment. Internal to the supporter.
class CalibrationRun
{
public:
    // The timer belongs to a hidden child of supporter. Before each pass, takesTick may use the
    // tick for something else (the pending help window) by returning true.
    CalibrationRun(TSetupSupporter &supporter, std::function<bool()> takesTick);
    ~CalibrationRun();

    bool calibrating() const { return m_calibrating; }
    void setCalibrating(bool value);
    // Stops the timer, then starts it again for 100 ms while a run is going; throws
    // EOutOfResources when it cannot be had.
    void restartTimer();
    bool timerRunning() const { return m_timerId != 0; }

    void addRow(TCalibRow row);
    void restoreButtons();
    void showChannelResult(quint8 channel, const QString &text);

private:
    void tick();
    void pass();

    TSetupSupporter &m_supporter;
    std::function<bool()> m_takesTick;
    QList<TCalibRow> m_rows;
    bool m_calibrating = false;
    std::unique_ptr<QObject> m_timerWindow;
    int m_timerId = 0;
};

} // namespace SetupCtrls

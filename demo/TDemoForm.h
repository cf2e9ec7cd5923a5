// SPDX-License-Identifier: MIT
#pragma once

#include "support/TCardHostForm.h"

namespace SetupCtrls {
class TCheckBox;
} // namespace SetupCtrls

// The demonstration host: lists the installed cards the driver library reports and calibrates
// the first card's eight channels, reading them through the driver's port entry points.
class TDemoForm : public SetupCtrls::TCardHostForm
{
    Q_OBJECT

public:
    explicit TDemoForm(QWidget *parent = nullptr);

    SetupCtrls::TCheckBox *FailCheck;

    // The simulated A/D reading of a channel: a 12-bit count around mid-scale, varying from
    // pass to pass; a failed card floats the bus.
    static quint16 simulatedReading(quint8 channel, int pass, bool failed);
    // A reading as a calibration line's text: the count and its voltage on a -5 to +5 V range.
    static QString readingText(quint16 count);

public slots:
    void Exit1Click(QObject *Sender);

protected:
    QString cardLine(int CardIndex, const CardInfo &info) const override;
    void beginPass(int pass) override;
    QString channelText(quint8 Channel, quint16 reading) const override;
};

#pragma once

#include "support/TSetupMainForm.h"

class TButton;
class TCheckBox;
class TMemo;

// The demonstration host: lists the installed cards the driver library reports and calibrates
// the first card's eight channels, reading them through the driver's port entry points.
class TDemoForm : public TSetupMainForm
{
    Q_OBJECT

public:
    explicit TDemoForm(QWidget *parent = nullptr);

    TMemo *CalibMemo;
    TButton *StartButton;
    // Hidden by the first calibration pass.
    QWidget *CalibHint;
    TCheckBox *FailCheck;

    // The simulated A/D reading of a channel: a 12-bit count around mid-scale, varying from
    // pass to pass; a failed card floats the bus, which reads all ones.
    static quint16 simulatedReading(quint8 channel, int pass, bool failed);
    static constexpr quint16 FloatingBus = 0xFFFF;
    // A reading as a calibration line's text: the count and its voltage on a -5 to +5 V range.
    static QString readingText(quint16 count);

public slots:
    QString SetSupGetCardString(QObject *Sender, int CardIndex);
    void SetSupBeginCalib(QObject *Sender);
    QString SetSupGetCalibString(QObject *Sender, uchar Channel, bool &ItsAllBad);
    void StartButtonClick(QObject *Sender);
    void StopButtonClick(QObject *Sender);
    void Exit1Click(QObject *Sender);

private:
    int m_pass = 0;
};

#pragma once

#include "support/TSetupMainForm.h"

class TBaseAddress;
class TButton;
class TEdit;
class TMemo;

// The main window of the AIO-8 settings program. The photograph, the markers and their panels
// live in its form description; the class holds the handlers, among them the host events that
// list the installed cards and read the eight input channels while the trimmers are turned. The
// supporter SetSup, the Help menu's handlers and the start-up come with TSetupMainForm.
class TAnalogForm : public TSetupMainForm
{
    Q_OBJECT

public:
    explicit TAnalogForm(QWidget *parent = nullptr);

    TMemo *CalibMemo;
    TButton *StartButton;
    QWidget *CalibHint;
    TBaseAddress *BaseBA;
    TEdit *BaseEdit;

public slots:
    QString SetSupGetCardString(QObject *Sender, int CardIndex);
    void SetSupBeginCalib(QObject *Sender);
    QString SetSupGetCalibString(QObject *Sender, uchar Channel, bool &ItsAllBad);
    void StartButtonClick(QObject *Sender);
    void StopButtonClick(QObject *Sender);
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
    void Exit1Click(QObject *Sender);

private:
    int m_pass = 0;
};

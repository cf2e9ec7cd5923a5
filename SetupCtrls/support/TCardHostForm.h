// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "support/TSetupMainForm.h"

#include <optional>

namespace SetupCtrls {

// The main window of a card's setup program that talks to its cards through the driver library:
// it answers the supporter's events for the installed-cards window and the calibration passes,
// and reports a missing driver or a card that does not answer, so that the card's own class only
// says how a card is described and a channel is read (the virtual functions below). Its form
// description binds the slots: on SetSup OnGetCardString = SetSupGetCardString, OnBeginCalib =
// SetSupBeginCalib, OnGetCalibString = SetSupGetCalibString, OnStartButtonClick =
// StartButtonClick and OnStopButtonClick = StopButtonClick, and on each row's button OnClick =
// StartButtonClick. After readDescription the class adds its rows with addCalibRow.
class SETUPCTRLS_EXPORT TCardHostForm : public TSetupMainForm
{
    Q_OBJECT

public:
    // What the driver reports of an installed card.
    struct CardInfo
    {
        quint32 deviceId = 0;
        quint32 baseAddress = 0;
        quint32 irq = 0;
    };

    // The card whose channels readChannel reads by default.
    static constexpr int CalibratedCard = 0;
    // What a read from a card that does not answer gives: a bus that nothing drives.
    static constexpr quint16 FloatingBus = 0xFFFF;

public slots:
    // The card's line in the cards window, from cardLine; empty, so not listed, when the driver
    // is not bound or the card does not answer.
    QString SetSupGetCardString(QObject *Sender, int CardIndex);
    // Runs beginPass with the number of passes begun before, while the driver is bound.
    void SetSupBeginCalib(QObject *Sender);
    // The channel's text from channelText, which clears ItsAllBad; "no driver" when the driver
    // library cannot be bound and "no response" when readChannel has no reading leave it as it is.
    QString SetSupGetCalibString(QObject *Sender, uchar Channel, bool &ItsAllBad);
    // The button that sent it becomes "Stop" with the supporter's OnStopButtonClick, and the
    // passes start.
    void StartButtonClick(QObject *Sender);
    // Ends the passes; the rows' buttons get "Start" back.
    void StopButtonClick(QObject *Sender);

protected:
    explicit TCardHostForm(QWidget *parent = nullptr);

    // Adds a calibration row of three components of the description, by name: the memo whose
    // line n shows channel n, the button, and a control the first pass hides and the end of the
    // run shows again. When the run ends the button gets back the caption it has now. Throws
    // when the description lacks one of them.
    void addCalibRow(const char *memo, const char *button, const char *hidden);

    // The line of a card that answered. By default the model name, " #", the index, " at ", the
    // base address in hexadecimal and "h, IRQ " with the interrupt: "AIO-8 #0 at 300h, IRQ 5".
    virtual QString cardLine(int CardIndex, const CardInfo &info) const;
    // At the start of each pass, with the driver bound: where a card is told to convert its
    // channels. Does nothing by default.
    virtual void beginPass(int pass);
    // A channel's reading, or none when the card does not answer. By default the 16-bit word at
    // offset 2 × Channel of CalibratedCard, none when it reads FloatingBus.
    virtual std::optional<quint16> readChannel(quint8 Channel);
    // A reading as the channel's text. By default the reading in decimal.
    virtual QString channelText(quint8 Channel, quint16 reading) const;

private:
    int m_passes = 0;
};

} // namespace SetupCtrls

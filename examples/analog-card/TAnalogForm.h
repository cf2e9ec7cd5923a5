// SPDX-License-Identifier: MIT
#pragma once

#include "support/TCardHostForm.h"

namespace SetupCtrls {
class TBaseAddress;
class TEdit;
} // namespace SetupCtrls

// The main window of the AIO-8 settings program. The photograph, the markers and their panels
// live in its form description; the class holds the address entry's handler and says how the
// eight input channels are read and shown while the trimmers are turned. The supporter SetSup,
// the Help menu's handlers and the start-up come with TSetupMainForm; the cards window, the
// Start and Stop buttons and the reports of a missing driver or card with TCardHostForm.
class TAnalogForm : public SetupCtrls::TCardHostForm
{
    Q_OBJECT

public:
    explicit TAnalogForm(QWidget *parent = nullptr);

    SetupCtrls::TBaseAddress *BaseBA;
    SetupCtrls::TEdit *BaseEdit;

public slots:
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
    void Exit1Click(QObject *Sender);

protected:
    void beginPass(int pass) override;
    QString channelText(quint8 Channel, quint16 reading) const override;
};

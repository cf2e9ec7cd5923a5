// SPDX-License-Identifier: MIT
#include "TDemoForm.h"

#include "FormComponent.h"
#include "TCheckBox.h"
#include "VORDRV.h"
#include "support/TSetupSupporter.h"

using namespace SetupCtrls;

TDemoForm::TDemoForm(QWidget *parent) : TCardHostForm(parent)
{
    readDescription(QStringLiteral(":/DemoForm.form"));
    FailCheck = formComponent<TCheckBox>(this, "FailCheck");
    addCalibRow("CalibMemo", "StartButton", "CalibHint");
}

quint16 TDemoForm::simulatedReading(quint8 channel, int pass, bool failed)
{
    if (failed)
        return FloatingBus;
    // Channel n sees n volts above -4 V, with a little noise of -3 to +3 counts.
    return quint16(410 + 410 * channel + pass % 7 - 3);
}

QString TDemoForm::readingText(quint16 count)
{
    const double volts = count * 10.0 / 4096.0 - 5.0;
    return tr("%1 counts, %2 V").arg(count).arg(volts, 0, 'f', 3);
}

QString TDemoForm::cardLine(int CardIndex, const CardInfo &info) const
{
    return tr("Card %1: ID %2 at %3h, IRQ %4")
        .arg(CardIndex)
        .arg(QString::number(info.deviceId, 16).toUpper().rightJustified(4, QLatin1Char('0')))
        .arg(QString::number(info.baseAddress, 16).toUpper())
        .arg(info.irq);
}

void TDemoForm::beginPass(int pass)
{
    // The simulated card converts every channel at the start of a pass; its results wait in
    // its ports, two bytes a channel.
    const bool failed = FailCheck->isChecked();
    for (int channel = 0; channel < SetSup->Channels(); ++channel)
        VORDRV::RelOutPort(CalibratedCard, uint32_t(2 * channel),
                           simulatedReading(quint8(channel), pass, failed));
}

void TDemoForm::Exit1Click(QObject *)
{
    close();
}

QString TDemoForm::channelText(quint8, quint16 reading) const
{
    return readingText(reading);
}

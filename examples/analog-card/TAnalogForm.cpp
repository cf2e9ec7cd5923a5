// SPDX-License-Identifier: MIT
#include "TAnalogForm.h"

#include "FormComponent.h"
#include "TEdit.h"
#include "VORDRV.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"
#include "support/TSetupSupporter.h"

using namespace SetupCtrls;

TAnalogForm::TAnalogForm(QWidget *parent) : TCardHostForm(parent)
{
    readDescription(QStringLiteral(":/AnalogForm.form"));
    BaseBA = formComponent<TBaseAddress>(this, "BaseBA");
    BaseEdit = formComponent<TEdit>(this, "BaseEdit");
    addCalibRow("CalibMemo", "StartButton", "CalibHint");
}

void TAnalogForm::BaseEditKeyPress(QObject *, QChar &Key)
{
    BaseAddressEntry::keyPress(*BaseEdit, *BaseBA, Key);
}

void TAnalogForm::Exit1Click(QObject *)
{
    close();
}

void TAnalogForm::beginPass(int pass)
{
    // A stand-in for the converter, which leaves each result in two bytes from offset
    // 2 * channel: channel n sees n volts above -3.5 V, with a little noise.
    for (int channel = 0; channel < SetSup->Channels(); ++channel)
        VORDRV::RelOutPort(CalibratedCard, uint32_t(2 * channel),
                           quint16(717 + 410 * channel + pass % 5 - 2));
}

QString TAnalogForm::channelText(quint8, quint16 reading) const
{
    return QStringLiteral("%1 V").arg(reading * 10.0 / 4096.0 - 5.0, 0, 'f', 3);
}

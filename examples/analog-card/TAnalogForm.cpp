#include "TAnalogForm.h"

#include "FormComponent.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TMemo.h"
#include "VORDRV.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"
#include "support/TSetupSupporter.h"

namespace {

// The card whose channels are read; its converter leaves each result in two bytes from offset
// 2 * channel.
constexpr int CalibratedCard = 0;
constexpr quint16 FloatingBus = 0xFFFF;

} // namespace

TAnalogForm::TAnalogForm(QWidget *parent) : TSetupMainForm(parent)
{
    readDescription(QStringLiteral(":/AnalogForm.form"));
    CalibMemo = formComponent<TMemo>(this, "CalibMemo");
    StartButton = formComponent<TButton>(this, "StartButton");
    CalibHint = formComponent<TLabel>(this, "CalibHint");
    BaseBA = formComponent<TBaseAddress>(this, "BaseBA");
    BaseEdit = formComponent<TEdit>(this, "BaseEdit");
    SetSup->AddCalibRow(&CalibMemo, &StartButton, &CalibHint);
}

QString TAnalogForm::SetSupGetCardString(QObject *, int CardIndex)
{
    if (!VORDRV::DriverBound)
        return {};
    uint32_t deviceId = 0;
    uint32_t baseAddress = 0;
    uint32_t irq = 0;
    if (VORDRV::QueryCardInfo(CardIndex, &deviceId, &baseAddress, &irq) != 0)
        return {};
    return QStringLiteral("AIO-8 #%1 at %2h, IRQ %3")
        .arg(CardIndex)
        .arg(QString::number(baseAddress, 16).toUpper())
        .arg(irq);
}

void TAnalogForm::SetSupBeginCalib(QObject *)
{
    // A stand-in for the converter: channel n sees n volts above -3.5 V, with a little noise.
    if (!VORDRV::DriverBound)
        return;
    for (int channel = 0; channel < SetSup->Channels(); ++channel)
        VORDRV::RelOutPort(CalibratedCard, uint32_t(2 * channel),
                           quint16(717 + 410 * channel + m_pass % 5 - 2));
    ++m_pass;
}

QString TAnalogForm::SetSupGetCalibString(QObject *, uchar Channel, bool &ItsAllBad)
{
    if (!VORDRV::DriverBound)
        return QStringLiteral("no driver");
    const quint16 count = VORDRV::RelInPort(CalibratedCard, uint32_t(2 * Channel));
    if (count == FloatingBus)
        return QStringLiteral("no response");
    ItsAllBad = false;
    return QStringLiteral("%1 V").arg(count * 10.0 / 4096.0 - 5.0, 0, 'f', 3);
}

void TAnalogForm::StartButtonClick(QObject *)
{
    StartButton->setCaption(QStringLiteral("Stop"));
    StartButton->setOnClick(SetSup->OnStopButtonClick());
    SetSup->SetCalibrating(true);
}

void TAnalogForm::StopButtonClick(QObject *)
{
    SetSup->RestoreButtons();
}

void TAnalogForm::BaseEditKeyPress(QObject *, QChar &Key)
{
    BaseAddressEntry::keyPress(*BaseEdit, *BaseBA, Key);
}

void TAnalogForm::Exit1Click(QObject *)
{
    close();
}

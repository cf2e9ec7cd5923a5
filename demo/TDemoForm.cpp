#include "TDemoForm.h"

#include "FormComponent.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "VORDRV.h"
#include "support/TSetupSupporter.h"

namespace {

constexpr int CalibratedCard = 0;

} // namespace

TDemoForm::TDemoForm(QWidget *parent) : TSetupMainForm(parent)
{
    readDescription(QStringLiteral(":/DemoForm.form"));
    CalibMemo = formComponent<TMemo>(this, "CalibMemo");
    StartButton = formComponent<TButton>(this, "StartButton");
    CalibHint = formComponent<TLabel>(this, "CalibHint");
    FailCheck = formComponent<TCheckBox>(this, "FailCheck");
    SetSup->AddCalibRow(&CalibMemo, &StartButton, &CalibHint);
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
    return QStringLiteral("%1 counts, %2 V").arg(count).arg(volts, 0, 'f', 3);
}

QString TDemoForm::SetSupGetCardString(QObject *, int CardIndex)
{
    if (!VORDRV::DriverBound)
        return {};
    uint32_t deviceId = 0;
    uint32_t baseAddress = 0;
    uint32_t irq = 0;
    if (VORDRV::QueryCardInfo(CardIndex, &deviceId, &baseAddress, &irq) != 0)
        return {};
    return QStringLiteral("Card %1: ID %2 at %3h, IRQ %4")
        .arg(CardIndex)
        .arg(QString::number(deviceId, 16).toUpper().rightJustified(4, QLatin1Char('0')))
        .arg(QString::number(baseAddress, 16).toUpper())
        .arg(irq);
}

void TDemoForm::SetSupBeginCalib(QObject *)
{
    // The simulated card converts every channel at the start of a pass; its results wait in
    // its ports, two bytes a channel.
    if (!VORDRV::DriverBound)
        return;
    for (int channel = 0; channel < SetSup->Channels(); ++channel)
        VORDRV::RelOutPort(CalibratedCard, uint32_t(2 * channel),
                           simulatedReading(quint8(channel), m_pass, FailCheck->isChecked()));
    ++m_pass;
}

QString TDemoForm::SetSupGetCalibString(QObject *, uchar Channel, bool &ItsAllBad)
{
    if (!VORDRV::DriverBound)
        return QStringLiteral("no driver");
    const quint16 count = VORDRV::RelInPort(CalibratedCard, uint32_t(2 * Channel));
    if (count == FloatingBus)
        return QStringLiteral("no response");
    ItsAllBad = false;
    return readingText(count);
}

void TDemoForm::StartButtonClick(QObject *)
{
    StartButton->setCaption(QStringLiteral("Stop"));
    StartButton->setOnClick(SetSup->OnStopButtonClick());
    SetSup->SetCalibrating(true);
}

void TDemoForm::StopButtonClick(QObject *)
{
    SetSup->RestoreButtons();
}

void TDemoForm::Exit1Click(QObject *)
{
    close();
}

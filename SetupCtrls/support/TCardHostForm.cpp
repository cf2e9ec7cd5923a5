// SPDX-License-Identifier: MIT
#include "support/TCardHostForm.h"

#include "FormComponent.h"
#include "TButton.h"
#include "TMemo.h"
#include "VORDRV.h"
#include "support/TSetupSupporter.h"

#include <QPointer>

namespace SetupCtrls {

namespace {

// A program that lists no cards has not bound the driver library at its start; a failed binding
// is tried again at the next call.
bool driverBound()
{
    VORDRV::BindDriverLibrary();
    return VORDRV::DriverBound;
}

template <typename T> std::function<T *()> follower(T *component)
{
    // The lambda holds a QPointer, so it returns null once the component is destroyed instead of a
    // dangling pointer.
    return [pointer = QPointer<T>(component)]() -> T * { return pointer.data(); };
}

} // namespace

TCardHostForm::TCardHostForm(QWidget *parent) : TSetupMainForm(parent) {}

void TCardHostForm::addCalibRow(const char *memo, const char *button, const char *hidden)
{
    auto *resultLines = formComponent<TMemo>(this, memo);
    auto *rowButton = formComponent<TButton>(this, button);
    auto *hiddenControl = formComponent<QWidget>(this, hidden);
    // The caption as the card's description has it, in the card's words for the user's language.
    SetSup->AddCalibRow({follower(resultLines), follower(rowButton), follower(hiddenControl),
                         rowButton->Caption()});
    // What a pass hides explains the run, and stands again once it has ended.
    connect(SetSup, &TSetupSupporter::calibratingChanged, hiddenControl,
            [hiddenControl](bool calibrating) {
                if (!calibrating)
                    hiddenControl->show();
            });
}

QString TCardHostForm::SetSupGetCardString(QObject *, int CardIndex)
{
    if (!driverBound())
        return {};
    CardInfo info;
    // Any result but 0 gives the same empty string as a driver that is not bound.
    if (VORDRV::QueryCardInfo(CardIndex, &info.deviceId, &info.baseAddress, &info.irq) != 0)
        return {};
    return cardLine(CardIndex, info);
}

void TCardHostForm::SetSupBeginCalib(QObject *)
{
    // The pass gets the count from before the increment; without a driver no pass is counted.
    if (driverBound())
        beginPass(m_passes++);
}

QString TCardHostForm::SetSupGetCalibString(QObject *, uchar Channel, bool &ItsAllBad)
{
    if (!driverBound())
        return tr("no driver");
    const std::optional<quint16> reading = readChannel(Channel);
    if (!reading)
        return tr("no response");
    // Cleared only by a channel that answers and never set here, so one good channel is enough and
    // later failures do not undo it.
    ItsAllBad = false;
    return channelText(Channel, *reading);
}

void TCardHostForm::StartButtonClick(QObject *Sender)
{
    // The same button becomes the stop button by taking over the supporter's stop handler. With
    // any other sender this is skipped, but calibrating still starts.
    if (auto *button = qobject_cast<TButton *>(Sender)) {
        button->setCaption(tr("Stop"));
        button->setOnClick(SetSup->OnStopButtonClick());
    }
    SetSup->SetCalibrating(true);
}

void TCardHostForm::StopButtonClick(QObject *)
{
    SetSup->RestoreButtons();
}

QString TCardHostForm::cardLine(int CardIndex, const CardInfo &info) const
{
    // The address is shown in upper-case hexadecimal: 688 reads as 2B0h.
    return tr("%1 #%2 at %3h, IRQ %4")
        .arg(SetSup->ModelName())
        .arg(CardIndex)
        .arg(QString::number(info.baseAddress, 16).toUpper())
        .arg(info.irq);
}

// Does nothing with the pass number; SetSupBeginCalib counts the pass all the same.
void TCardHostForm::beginPass(int) {}

std::optional<quint16> TCardHostForm::readChannel(quint8 Channel)
{
    // Channels lie two addresses apart, so channel 3 is read at offset 6.
    const quint16 reading = VORDRV::RelInPort(CalibratedCard, 2u * Channel);
    // This value counts as no answer, so it is never returned as a reading.
    if (reading == FloatingBus)
        return std::nullopt;
    return reading;
}

QString TCardHostForm::channelText(quint8, quint16 reading) const
{
    // The plain decimal reading; the channel makes no difference here.
    return QString::number(reading);
}

} // namespace SetupCtrls

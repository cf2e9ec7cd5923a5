// SPDX-License-Identifier: MIT
#include "support/TSetupSupporter.h"

#include "ComponentState.h"
#include "TForm.h"
#include "support/CalibrationRun_p.h"
#include "support/StartupWindows_p.h"
#include "support/THelpForm.h"
#include "support/TTechForm.h"

#include <algorithm>

namespace SetupCtrls {

// Keeps a card's words and event handlers and passes the active work to two helpers. m_run exists
// from construction and does the calibration passes, their rows and buttons; m_windows exists only
// after Startup and holds the header label and the windows. Until then the window getters give
// null and UpdateTimer reaches m_run alone. m_run can ask m_windows to show the pending help
// through a callback, which answers false while there are no windows.
TSetupSupporter::TSetupSupporter(QObject *parent)
    : QObject(parent), m_helpDocument(new TStringList(this)), m_supportText(new TStringList(this)),
      m_sheetChecklist(new TStringList(this)),
      m_run(std::make_unique<CalibrationRun>(
          *this, [this] { return m_windows && m_windows->showPendingHelp(); }))
{}

// Defined here because the header only forward-declares the two helper classes, and unique_ptr
// needs the complete types to delete them. m_run goes before m_windows, which its callback reads.
TSetupSupporter::~TSetupSupporter() = default;

void TSetupSupporter::setChannels(int channels)
{
    // Clamped before the cast to quint8, which would otherwise wrap: 300 is stored as 255, not 44,
    // and -1 as 0.
    m_channels = quint8(std::clamp(channels, 0, 255));
}

void TSetupSupporter::setOnBeginCalib(TNotifyEvent handler)
{
    m_onBeginCalib = std::move(handler);
    UpdateTimer();
}

QString TSetupSupporter::ModelName() const
{
    return m_useCardNameB ? m_cardNameB : m_cardNameA;
}

QByteArray TSetupSupporter::helpDocumentShown() const
{
    // The number of lines decides, not their content: a list holding one blank line already
    // replaces the built-in document.
    if (m_helpDocument->count() > 0)
        return THelpForm::ownDocument(m_helpDocument->Strings());
    return THelpForm::helpDocument(m_companyName, ModelName(), m_bSeries, m_multiPort,
                                   bool(m_onGetCardString));
}

QString TSetupSupporter::supportTextShown() const
{
    if (m_supportText->count() > 0)
        return m_supportText->Strings().join(QLatin1String("\r\n"));
    return TTechForm::supportText(m_companyName, m_callHow);
}

QString TSetupSupporter::headerCaption(const QString &modelName, bool bSeries, bool cardFound)
{
    // With bSeries and the model "X", a found card gives "X Series Settings Program" and a missing
    // one "No X Series Card Found".
    if (cardFound)
        return (bSeries ? tr("%1 Series Settings Program") : tr("%1 Settings Program"))
            .arg(modelName);
    return (bSeries ? tr("No %1 Series Card Found") : tr("No %1 Found")).arg(modelName);
}

void TSetupSupporter::Startup()
{
    if (ComponentState::isDesigning(this))
        return;
    auto *mainWindow = qobject_cast<TForm *>(parent());
    if (!mainWindow)
        throw std::logic_error("The setup supporter must be owned by the main window");
    m_windows = std::make_unique<StartupWindows>(*this, *mainWindow);
    // Marked pending before UpdateTimer, which starts the help window's timer only while the help
    // is pending.
    m_windows->setHelpPending();
    UpdateTimer();
}

void TSetupSupporter::UpdateTimer()
{
    m_run->restartTimer();
    if (m_windows)
        m_windows->restartHelpTimer();
}

void TSetupSupporter::HideParentForm(QObject *Sender)
{
    auto *control = qobject_cast<QWidget *>(Sender);
    if (!control)
        throw EInvalidCast("Invalid class typecast");
    // Hides the top-level window around the control, or the control itself when it is a window.
    control->window()->hide();
}

void TSetupSupporter::ShowCardsWindow(QObject *)
{
    TPCIForm *cards = PCIForm();
    if (!cards)
        return;
    cards->show();
    // show() does nothing to a window already visible behind others, so it is raised as well.
    cards->raise();
}

void TSetupSupporter::SetCalibrating(bool Value)
{
    m_run->setCalibrating(Value);
}

void TSetupSupporter::RestoreButtons()
{
    m_run->restoreButtons();
}

void TSetupSupporter::ShowChannelResult(quint8 Channel, const QString &Text)
{
    m_run->showChannelResult(Channel, Text);
}

void TSetupSupporter::AddCalibRow(TCalibRow row)
{
    m_run->addRow(std::move(row));
}

QLabel *TSetupSupporter::HeaderLabel() const
{
    return m_windows ? m_windows->headerLabel() : nullptr;
}

THelpForm *TSetupSupporter::HelpForm() const
{
    return m_windows ? m_windows->helpForm() : nullptr;
}

TTechForm *TSetupSupporter::TechForm() const
{
    return m_windows ? m_windows->techForm() : nullptr;
}

TPCIForm *TSetupSupporter::PCIForm() const
{
    return m_windows ? m_windows->pciForm() : nullptr;
}

bool TSetupSupporter::HelpPending() const
{
    return m_windows && m_windows->helpPending();
}

bool TSetupSupporter::Calibrating() const
{
    return m_run->calibrating();
}

bool TSetupSupporter::TimerRunning() const
{
    return m_run->timerRunning() || (m_windows && m_windows->helpTimerRunning());
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "support/TSetupSupporter.h"

#include "Anchors.h"
#include "ComponentState.h"
#include "ExceptionReport.h"
#include "MenuLookup.h"
#include "MessageBoxService.h"
#include "TButton.h"
#include "TFont.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "VORDRV.h"
#include "support/THelpForm.h"
#include "support/TPCIForm.h"
#include "support/TTechForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int TimerInterval = 100;

// The hidden window that receives the supporter's timer. An exception that escapes a tick is
// reported here, so the event loop never sees it.
class TimerWindow : public QObject
{
public:
    TimerWindow(QObject *parent, std::function<void()> onTimer)
        : QObject(parent), m_onTimer(std::move(onTimer))
    {
        setObjectName(QStringLiteral("TimerWindow"));
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        try {
            m_onTimer();
        } catch (const std::exception &error) {
            ExceptionReport::show(error);
        } catch (...) {
            // A host handler may throw anything; nothing may cross the event loop.
            ExceptionReport::show(
                QCoreApplication::translate("TSetupSupporter", "Unknown exception"));
        }
    }

private:
    std::function<void()> m_onTimer;
};

} // namespace

TSetupSupporter::TSetupSupporter(QObject *parent)
    : QObject(parent), m_helpDocument(new TStringList(this)), m_supportText(new TStringList(this)),
      m_sheetChecklist(new TStringList(this)),
      m_timerWindow(new TimerWindow(this, [this] { TimerTick(); }))
{}

TSetupSupporter::~TSetupSupporter()
{
    m_calibrating = false;
    UpdateTimer();
    delete m_timerWindow;
}

void TSetupSupporter::setChannels(int channels)
{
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
    const QString modelName = ModelName();

    auto *label = new QLabel(mainWindow->clientArea());
    label->setObjectName(QStringLiteral("HeaderLabel"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TFont font;
    font.setName(QStringLiteral("Tahoma"));
    font.setSize(18);
    font.setStyle(Controls::fsBold);
    label->setFont(font.toQFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    m_headerLabel = label;

    m_helpForm = new THelpForm(mainWindow, helpDocumentShown());
    m_techForm = new TTechForm(mainWindow, supportTextShown(),
                               [this](QObject *Sender) { HideParentForm(Sender); });

    bool cardFound = true;
    if (m_onGetCardString)
        cardFound = BuildCardsWindow(mainWindow, modelName);
    else
        m_pciForm = nullptr;
    label->setText(headerCaption(modelName, m_bSeries, cardFound));
    // Aligned to the top: a strip across the client area as high as its text.
    label->setGeometry(0, 0, mainWindow->clientArea()->width(), label->sizeHint().height());
    Anchors::set(label, Controls::akLeft | Controls::akTop | Controls::akRight);
    label->show();

    m_helpPending = true;
    UpdateTimer();
}

bool TSetupSupporter::BuildCardsWindow(TForm *mainWindow, const QString &modelName)
{
    const QPointer<TSetupSupporter> guard(this);
    const TMainMenu *menu = mainWindow->Menu();
    //: The caption of the File menu of a program's form, in this language: the installed-cards
    //: entry goes atop it.
    if (TMenuItem *file =
            menu ? entryByCaption(*menu, tr("&File"), QStringLiteral("&File")) : nullptr) {
        auto *item = new TMenuItem(file);
        item->setObjectName(QStringLiteral("DisplayPCI"));
        item->setCaption(tr("Display %1 Cards Installed").arg(modelName));
        item->setOnClick([guard](QObject *Sender) {
            if (guard)
                guard->ShowCardsWindow(Sender);
        });
        file->insert(0, item);
    }

    m_pciForm = new TPCIForm(mainWindow, modelName, [guard](QObject *Sender) {
        if (guard)
            guard->HideParentForm(Sender);
    });

    // A library that is missing or lacks an export is asked nothing: no card.
    VORDRV::BindDriverLibrary();
    const int count = VORDRV::DriverBound ? VORDRV::GetNumCards() : 0;
    const QStringList lines = TPCIForm::cardLines(
        count, [this](int CardIndex) { return m_onGetCardString(this, CardIndex); });
    m_pciForm->listCards(lines);
    return !lines.isEmpty();
}

void TSetupSupporter::UpdateTimer()
{
    if (m_timerId != 0) {
        m_timerWindow->killTimer(m_timerId);
        m_timerId = 0;
    }
    if (!m_calibrating && !m_helpPending)
        return;
    m_timerId = m_timerWindow->startTimer(TimerInterval);
    if (m_timerId == 0)
        throw EOutOfResources("Not enough timers available");
}

void TSetupSupporter::HideParentForm(QObject *Sender)
{
    auto *control = qobject_cast<QWidget *>(Sender);
    if (!control)
        throw EInvalidCast("Invalid class typecast");
    control->window()->hide();
}

void TSetupSupporter::ShowCardsWindow(QObject *)
{
    if (!m_pciForm)
        return;
    m_pciForm->show();
    m_pciForm->raise();
}

void TSetupSupporter::SetCalibrating(bool Value)
{
    if (m_calibrating == Value)
        return;
    m_calibrating = Value;
    UpdateTimer();
}

void TSetupSupporter::RestoreButtons()
{
    if (m_changeButtons) {
        for (const TCalibRow &row : std::as_const(m_calibRows)) {
            if (TButton *button = row.RowButton()) {
                button->setOnClick(m_onStartButtonClick);
                button->setCaption(tr("Start"));
            }
        }
    }
    SetCalibrating(false);
}

void TSetupSupporter::ShowChannelResult(quint8 Channel, const QString &Text)
{
    const QString line = tr("Channel %1").arg(Channel) + QLatin1Char('\t') + Text;
    for (const TCalibRow &row : std::as_const(m_calibRows)) {
        if (TMemo *memo = row.ResultLines())
            memo->Lines()->setString(Channel, line);
    }
}

void TSetupSupporter::TimerTick()
{
    if (m_helpPending) {
        if (m_helpForm) {
            m_helpForm->show();
            m_helpForm->raise();
            // Active as a shown form is, so that the keys reach Start at once.
            m_helpForm->activateWindow();
        }
        m_helpPending = false;
        UpdateTimer();
        return;
    }
    // A failing pass would fail again at every tick, each time with a report of its own: it
    // ends the run before the report is shown.
    try {
        CalibrationPass();
    } catch (...) {
        RestoreButtons();
        throw;
    }
}

void TSetupSupporter::CalibrationPass()
{
    using namespace MessageBoxFlags;
    // A handler may replace an event while it runs; the copies keep the running ones alive.
    if (const TNotifyEvent beginCalib = m_onBeginCalib)
        beginCalib(this);
    const TCalibEvent calibString = m_onGetCalibString;
    if (!calibString) {
        SetCalibrating(false);
        MessageBoxService::show(
            tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
            tr("OnGetCalibString Not Assigned"),
            MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
        RestoreButtons();
        return;
    }
    for (const TCalibRow &row : std::as_const(m_calibRows)) {
        if (QWidget *control = row.HiddenControl())
            control->hide();
    }
    bool itsAllBad = true;
    const int channels = m_channels;
    for (int channel = 0; channel < channels; ++channel)
        ShowChannelResult(quint8(channel), calibString(this, quint8(channel), itsAllBad));
    if (!itsAllBad)
        return;
    // The timer stops before the box opens, so no pass runs while it is up.
    SetCalibrating(false);
    const int answer = MessageBoxService::show(
        !m_calibFailureText.isEmpty()
            ? m_calibFailureText
            : tr("Total A/D failure. The card may not be installed, or it may be installed at a "
                 "different base address."),
        !m_calibFailureCaption.isEmpty() ? m_calibFailureCaption : tr("Total A/D failure"),
        MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        RestoreButtons();
}

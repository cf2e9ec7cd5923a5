#include "TSetupSupporter.h"

#include "Anchors.h"
#include "ComponentState.h"
#include "ExceptionReport.h"
#include "TFont.h"
#include "TForm.h"
#include "THelpForm.h"
#include "TTechForm.h"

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
        }
    }

private:
    std::function<void()> m_onTimer;
};

} // namespace

TSetupSupporter::TSetupSupporter(QObject *parent)
    : QObject(parent), m_timerWindow(new TimerWindow(this, [this] { TimerTick(); }))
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

QString TSetupSupporter::headerCaption(const QString &modelName, bool bSeries, bool cardFound)
{
    if (cardFound)
        return modelName + (bSeries ? QStringLiteral(" Series") : QString()) +
               QStringLiteral(" Settings Program");
    return QStringLiteral("No ") + modelName +
           (bSeries ? QStringLiteral(" Series Card") : QString()) + QStringLiteral(" Found");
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

    const bool cardsListed = bool(m_onGetCardString);
    m_helpForm =
        new THelpForm(mainWindow, THelpForm::helpDocument(m_companyName, modelName, m_bSeries,
                                                          m_multiPort, cardsListed));
    m_techForm = new TTechForm(mainWindow, TTechForm::supportText(m_companyName, m_callHow),
                               [this](QObject *Sender) { HideParentForm(Sender); });

    // The installed-cards item and window, built when OnGetCardString is assigned, come with the
    // card driver binding; until then every host counts as having found its card.
    const bool cardFound = true;
    label->setText(headerCaption(modelName, m_bSeries, cardFound));
    // Aligned to the top: a strip across the client area as high as its text.
    label->setGeometry(0, 0, mainWindow->clientArea()->width(), label->sizeHint().height());
    Anchors::set(label, Controls::akLeft | Controls::akTop | Controls::akRight);
    label->show();

    m_helpPending = true;
    UpdateTimer();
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

void TSetupSupporter::TimerTick()
{
    if (m_helpPending) {
        if (m_helpForm) {
            m_helpForm->show();
            m_helpForm->raise();
        }
        m_helpPending = false;
        UpdateTimer();
        return;
    }
    // Calibration passes run here once the calibration support exists; until then the timer
    // only runs while help is pending.
}

// SPDX-License-Identifier: MIT
#include "support/StartupWindows_p.h"

#include "Anchors.h"
#include "MenuLookup.h"
#include "TFont.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "VORDRV.h"
#include "support/THelpForm.h"
#include "support/TPCIForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QCoreApplication>
#include <QLabel>

namespace SetupCtrls {

namespace {

constexpr int HelpDelay = 100;

} // namespace

StartupWindows::StartupWindows(TSetupSupporter &supporter, TForm &mainWindow)
{
    const QString modelName = supporter.ModelName();

    auto *label = new QLabel(mainWindow.clientArea());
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

    const QPointer<TSetupSupporter> guard(&supporter);
    m_helpForm = new THelpForm(&mainWindow, supporter.helpDocumentShown());
    m_techForm = new TTechForm(&mainWindow, supporter.supportTextShown(), [guard](QObject *Sender) {
        if (guard)
            guard->HideParentForm(Sender);
    });

    const bool cardFound =
        supporter.OnGetCardString() ? buildCardsWindow(supporter, mainWindow, modelName) : true;
    label->setText(TSetupSupporter::headerCaption(modelName, supporter.bSeries(), cardFound));
    // Aligned to the top: a strip across the client area as high as its text.
    label->setGeometry(0, 0, mainWindow.clientArea()->width(), label->sizeHint().height());
    Anchors::set(label, Controls::akLeft | Controls::akTop | Controls::akRight);
    label->show();

    m_helpTimer.setSingleShot(true);
    m_helpTimer.setInterval(HelpDelay);
    QObject::connect(&m_helpTimer, &QTimer::timeout, [this] { showPendingHelp(); });
}

bool StartupWindows::buildCardsWindow(TSetupSupporter &supporter, TForm &mainWindow,
                                      const QString &modelName)
{
    const QPointer<TSetupSupporter> guard(&supporter);
    const TMainMenu *menu = mainWindow.Menu();
    //: The caption of the File menu of a program's form, in this language: the installed-cards
    //: entry goes atop it.
    if (TMenuItem *file =
            menu ? entryByCaption(
                       *menu, QCoreApplication::translate("SetupCtrls::TSetupSupporter", "&File"),
                       QStringLiteral("&File"))
                 : nullptr) {
        auto *item = new TMenuItem(file);
        item->setObjectName(QStringLiteral("DisplayPCI"));
        item->setCaption(
            QCoreApplication::translate("SetupCtrls::TSetupSupporter", "Display %1 Cards Installed")
                .arg(modelName));
        item->setOnClick([guard](QObject *Sender) {
            if (guard)
                guard->ShowCardsWindow(Sender);
        });
        file->insert(0, item);
    }

    m_pciForm = new TPCIForm(&mainWindow, modelName, [guard](QObject *Sender) {
        if (guard)
            guard->HideParentForm(Sender);
    });

    // A library that is missing or lacks an export is asked nothing: no card.
    VORDRV::BindDriverLibrary();
    const int count = VORDRV::DriverBound ? VORDRV::GetNumCards() : 0;
    const TPCIEvent cardString = supporter.OnGetCardString();
    const QStringList lines = TPCIForm::cardLines(
        count, [&](int CardIndex) { return cardString(&supporter, CardIndex); });
    m_pciForm->listCards(lines, TPCIForm::countFault(count));
    return !lines.isEmpty();
}

void StartupWindows::restartHelpTimer()
{
    m_helpTimer.stop();
    if (!m_helpPending)
        return;
    m_helpTimer.start();
    if (!helpTimerRunning())
        throw EOutOfResources("Not enough timers available");
}

bool StartupWindows::helpTimerRunning() const
{
    // A timer that could not be had reads as active, with the identifier 0.
    return m_helpTimer.timerId() > 0;
}

bool StartupWindows::showPendingHelp()
{
    if (!m_helpPending)
        return false;
    m_helpTimer.stop();
    m_helpPending = false;
    if (m_helpForm) {
        m_helpForm->show();
        m_helpForm->raise();
        // Active as a shown form is, so that the keys reach Start at once.
        m_helpForm->activateWindow();
    }
    return true;
}

} // namespace SetupCtrls

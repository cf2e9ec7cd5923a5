// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTimer>

class QLabel;

namespace SetupCtrls {

class TForm;
class THelpForm;
class TPCIForm;
class TSetupSupporter;
class TTechForm;

// What a setup supporter builds at start-up on its main window, which owns all of it: the header
// label, the help and support windows and, while the supporter's OnGetCardString is assigned,
// the installed-cards item and window with the cards the driver library reports. The help window
// is shown by a single-shot timer. Internal to the supporter.
class StartupWindows
{
public:
    // Builds everything from the supporter's properties as they are now; only the cards window
    // is shown.
    StartupWindows(TSetupSupporter &supporter, TForm &mainWindow);

    QLabel *headerLabel() const { return m_headerLabel; }
    THelpForm *helpForm() const { return m_helpForm; }
    TTechForm *techForm() const { return m_techForm; }
    TPCIForm *pciForm() const { return m_pciForm; }

    bool helpPending() const { return m_helpPending; }
    // From now until the help window is shown; restartHelpTimer then times it.
    void setHelpPending() { m_helpPending = true; }
    // Stops the help's timer, then starts it again for 100 ms while help is pending; throws
    // EOutOfResources when it cannot be had.
    void restartHelpTimer();
    bool helpTimerRunning() const;
    // Shows the help window, made active, when it is pending; returns whether it was.
    bool showPendingHelp();

private:
    // Returns whether a card was listed.
    bool buildCardsWindow(TSetupSupporter &supporter, TForm &mainWindow, const QString &modelName);

    QPointer<QLabel> m_headerLabel;
    QPointer<THelpForm> m_helpForm;
    QPointer<TTechForm> m_techForm;
    QPointer<TPCIForm> m_pciForm;
    bool m_helpPending = false;
    QTimer m_helpTimer;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

namespace SetupCtrls {

class TForm;
class TSetupMainForm;
class TSetupSupporter;

// The settings sheet's entries of a setup program's "&File" menu, above the entries it has:
// "Print Settings…" (Ctrl+P, through Qt's print preview) and "Save Settings as PDF…". Printing
// needs Qt Print Support, which a module of the kit loads only when the sheet is printed.
class SettingsSheetMenu : public QObject
{
    Q_OBJECT

public:
    // At the first activation of every setup program's window: keeps the addresses its user
    // applies (AddressMemory), and adds the entries to its "&File" menu unless the supporter's
    // SettingsSheet is false or the window has no such menu. Owned by the window; a second call
    // adds nothing.
    static void install(TSetupMainForm &mainWindow);

    // Shows the print preview of the sheet; a message box says why when it cannot.
    void printSheet();
    // Asks where to save the sheet and writes it there.
    void saveSheet();

private:
    SettingsSheetMenu(TForm &mainWindow, TSetupSupporter &supporter);

    QPointer<TForm> m_window;
    QPointer<TSetupSupporter> m_supporter;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "sheet/SettingsSheetMenu_p.h"

#include "MenuLookup.h"
#include "MessageBoxService.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "address/AddressMemory.h"
#include "sheet/PrintModule_p.h"
#include "sheet/SettingsSheet_p.h"
#include "support/TSetupMainForm.h"
#include "support/TSetupSupporter.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace SetupCtrls {

namespace {

// Adds the settings sheet's entries to a setup window's File menu and carries them out. install()
// parents one SettingsSheetMenu to the window, and the entries' click handlers call printSheet()
// and saveSheet() on that object. Both build a new SettingsSheet from the window and supporter at
// each click, so no sheet is kept between clicks. Failures of either reach the user as a warning
// box.
constexpr int CtrlP = 0x4000 + 'P';

void paintSheet(QPainter &painter, const QRectF &page, void *sheet)
{
    // The cast is unchecked: the context has to be the SettingsSheet that printSheet() passes
    // along with this function.
    static_cast<const SettingsSheet *>(sheet)->paint(painter, page);
}

} // namespace

SettingsSheetMenu::SettingsSheetMenu(TForm &mainWindow, TSetupSupporter &supporter)
    : QObject(&mainWindow), m_window(&mainWindow), m_supporter(&supporter)
{
    setObjectName(QStringLiteral("SettingsSheetMenu"));
}

void SettingsSheetMenu::install(TSetupMainForm &mainWindow)
{
    if (!mainWindow.SetSup)
        return;
    TSetupSupporter &supporter = *mainWindow.SetSup;
    // Comes before the checks below, so applied addresses are kept even in a program that has no
    // sheet or no File menu.
    AddressMemory::attach(mainWindow, supporter.ModelName());
    // The search goes by type among the window's direct children, which works because the
    // constructor makes the window the parent.
    if (!supporter.SettingsSheet() ||
        mainWindow.findChild<SettingsSheetMenu *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const TMainMenu *menu = mainWindow.Menu();
    //: The caption of the File menu of a program's form, in this language: the settings sheet's
    //: entries go there.
    TMenuItem *file =
        menu ? entryByCaption(*menu,
                              QCoreApplication::translate("SetupCtrls::TSetupSupporter", "&File"),
                              QStringLiteral("&File"))
             : nullptr;
    if (!file)
        return;
    auto *sheetMenu = new SettingsSheetMenu(mainWindow, supporter);
    // Above the entries the File menu has, which end with Exit.
    const auto entry = [file](int index, const QString &name, const QString &caption) {
        auto *item = new TMenuItem(file);
        item->setObjectName(name);
        item->setCaption(caption);
        file->insert(index, item);
        return item;
    };
    // The place of the last entry, or 0 in an empty menu. With Open and Exit the count is 2 and at
    // is 1: print goes to 1, save to 2, the separator to 3, and Exit ends up at 4.
    const int at = std::max(0, file->count() - 1);
    TMenuItem *print = entry(at, QStringLiteral("PrintSettings1"), tr("&Print Settings…"));
    print->setShortCut(CtrlP);
    print->setOnClick([sheetMenu](QObject *) { sheetMenu->printSheet(); });
    TMenuItem *save = entry(at + 1, QStringLiteral("SaveSettings1"), tr("Save Settings as P&DF…"));
    save->setOnClick([sheetMenu](QObject *) { sheetMenu->saveSheet(); });
    // The count now includes the two new entries, so it exceeds 2 only if the menu had entries
    // before. An empty menu gets no separator, as nothing would follow it.
    if (file->count() > 2)
        entry(at + 2, QStringLiteral("SheetSeparator1"), QStringLiteral("-"));
}

void SettingsSheetMenu::printSheet()
{
    // Both are QPointers, which turn null once the window or the supporter is destroyed.
    if (!m_window || !m_supporter)
        return;
    // Lives on the stack and is handed over by address, so it has to outlast the preview; the
    // dialog's exec() holds the call until the preview is closed.
    SettingsSheet sheet(*m_window, *m_supporter);
    QString error;
    if (!PrintModule::preview(m_window, SettingsSheet::pageLayout(QLocale::system()),
                              tr("%1 settings").arg(m_supporter->ModelName()), paintSheet, &sheet,
                              &error))
        MessageBoxService::show(tr("Printing is not available: %1").arg(error),
                                tr("Print Settings"),
                                MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
}

void SettingsSheetMenu::saveSheet()
{
    if (!m_window || !m_supporter)
        return;
    const SettingsSheet sheet(*m_window, *m_supporter);
    // Empty when the platform has no documents folder to offer; the dialog then starts in the home
    // folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        m_window, tr("Save Settings as PDF"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(sheet.suggestedFileName()),
        tr("PDF files (*.pdf)"));
    // Cancelling the dialog gives an empty path, which ends the command without a message.
    if (path.isEmpty())
        return;
    QString error;
    if (!sheet.writePdf(path, &error))
        MessageBoxService::show(error, tr("Save Settings as PDF"),
                                MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
}

} // namespace SetupCtrls

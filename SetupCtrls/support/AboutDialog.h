// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QDialog>

namespace SetupCtrls {

// The window of Help > About: the program's title and version, its copyright holder and licence
// (its ProgramIdentity's, or in the kit's own programs its maker and the kit's licence), the
// component library and Qt it was built on, and Qt's own About box. It never waits for the user:
// it opens beside the main window, which owns it, and closing it only hides it.
class SETUPCTRLS_EXPORT AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // title: the program's title, as its header shows it; companyName: its maker, the copyright
    // holder of a program without a ProgramIdentity.
    AboutDialog(QWidget *mainWindow, const QString &title, const QString &companyName);

    // The lines under the title; the version is QCoreApplication's.
    static QString details(const QString &companyName);
};

} // namespace SetupCtrls

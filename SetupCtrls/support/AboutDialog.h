// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QDialog>

// The window of Help > About: the program's title and version, its maker, its licence, the
// component library and Qt it was built on, and Qt's own About box. It never waits for the user:
// it opens beside the main window, which owns it, and closing it only hides it.
class SETUPCTRLS_EXPORT AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // title: the program's title, as its header shows it; companyName: its maker.
    AboutDialog(QWidget *mainWindow, const QString &title, const QString &companyName);

    // The lines under the title; the version is QCoreApplication's.
    static QString details(const QString &companyName);
};

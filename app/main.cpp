// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "ExceptionReport.h"
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "TMainForm.h"
#include "Translations.h"

#include <QApplication>
#include <QIcon>

using namespace SetupCtrls;

int main(int argc, char *argv[])
{
    // The name stays the executable's: it is the X11 window class the desktop entry matches.
    QCoreApplication::setApplicationName(QStringLiteral("setup-utility"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vorta.com"));
    // The desktop entry's name, and on Wayland the window's application id. No display name: Qt
    // would add it to every window's title.
    QGuiApplication::setDesktopFileName(QStringLiteral(SETUP_APP_ID));
    CommandLine commandLine(
        QCoreApplication::translate("main", "Shows where the jumpers and the address switch of "
                                            "the TRN-36 digital-input card are and how to set "
                                            "them."),
        CommandLine::Windows);
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    InstalledFonts::preload();
    QApplication app(argc, argv);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
    Translations::load();
    SetupCtrls::registerClasses();
    try {
        TMainForm mainForm;
        mainForm.show();
        return app.exec();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
        return 1;
    }
}

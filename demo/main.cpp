// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "SetupCtrls.h"
#include "TDemoForm.h"
#include "Translations.h"

#include <QApplication>
#include <QIcon>

using namespace SetupCtrls;

// Answers the command line before any window exists, then creates QApplication, loads the
// translations, registers the component classes and hands control to the form's run(), whose
// result becomes the exit status.
int main(int argc, char *argv[])
{
    // Set first, because the help, version and error texts read these values.
    QCoreApplication::setApplicationName(QStringLiteral("setup-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    CommandLine commandLine(
        QCoreApplication::translate("main", "A host of the component library that lists the "
                                            "installed cards and runs calibration passes through "
                                            "the card driver library."),
        CommandLine::Windows);
    // Tests for presence, not value: --help yields status 0 and still ends here, before
    // QApplication needs a display.
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
    Translations::load();
    // Precedes run() because TDemoForm's constructor reads a form description and looks up its
    // components.
    SetupCtrls::registerClasses();
    return TSetupMainForm::run<TDemoForm>();
}

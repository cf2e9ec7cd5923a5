// SPDX-License-Identifier: MIT
#include "support/SetupProgram.h"

#include "CommandLine.h"
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "Translations.h"

#include <QApplication>

namespace SetupCtrls {

// Starts a setup program in a fixed order and returns its exit status. The command line is read
// before QApplication exists and may end the program there; translations and classes follow the
// application, and the main window comes last.
int SetupProgram::run(int &argc, char **argv, const ProgramIdentity &identity,
                      const std::function<std::unique_ptr<TSetupMainForm>()> &makeMainWindow)
{
    identity.install();
    CommandLine commandLine(identity.description, CommandLine::Windows);
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    InstalledFonts::preload();
    QApplication app(argc, argv);
    Translations::load(identity.name);
    SetupCtrls::registerClasses();
    return TSetupMainForm::run(makeMainWindow);
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramIdentity.h"
#include "SetupCtrlsExport.h"
#include "support/TSetupMainForm.h"

#include <functional>
#include <memory>

namespace SetupCtrls {

// The program's identity, defined in the source that setupctrls_program of the kit's CMake
// package writes for the program's target from its project.
ProgramIdentity setupProgramIdentity();

// The whole of a card's main(): return SetupProgram::run<TMyCardForm>(argc, argv);
class SETUPCTRLS_EXPORT SetupProgram
{
public:
    // Installs the program's identity, answers --help, --version and a wrong option (also without
    // a display) and a missing display, then makes the application in the user's language with
    // the kit's classes registered, and runs the main window Form until it closes
    // (TSetupMainForm::run). Returns the status to end with.
    template <typename Form> static int run(int &argc, char **argv)
    {
        return run(argc, argv, setupProgramIdentity(),
                   [] { return std::unique_ptr<TSetupMainForm>(std::make_unique<Form>()); });
    }
    static int run(int &argc, char **argv, const ProgramIdentity &identity,
                   const std::function<std::unique_ptr<TSetupMainForm>()> &makeMainWindow);
};

} // namespace SetupCtrls

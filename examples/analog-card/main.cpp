// SPDX-License-Identifier: MIT
#include "TAnalogForm.h"
#include "support/SetupProgram.h"

using namespace SetupCtrls;

// Runs the program around TAnalogForm; the result becomes the exit status.
int main(int argc, char *argv[])
{
    return SetupProgram::run<TAnalogForm>(argc, argv);
}

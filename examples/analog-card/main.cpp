// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "TAnalogForm.h"
#include "Translations.h"

#include <QApplication>

// Loads fonts before the QApplication exists, then translations and class registrations, and lets
// TSetupMainForm run the window.
int main(int argc, char *argv[])
{
    InstalledFonts::preload();
    QApplication app(argc, argv);
    Translations::load();
    SetupCtrls::registerClasses();
    return TSetupMainForm::run<TAnalogForm>();
}

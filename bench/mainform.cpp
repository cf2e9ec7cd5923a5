// SPDX-License-Identifier: MIT
// Our main window built from its form description, as the program builds it, quitting after the
// board image's first complete paint. Kept apart from the program, which reads no command line.
#include "FirstPaintQuit.h"
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "TMainForm.h"
#include "board/TBoardImage.h"

#include <QApplication>

using namespace SetupCtrls;

int main(int argc, char *argv[])
{
    InstalledFonts::preload();
    QApplication app(argc, argv);
    SetupCtrls::registerClasses();
    TMainForm mainForm;
#ifdef WITHOUT_STARTUP
    mainForm.setOnActivate(nullptr);
#endif
    new FirstPaintQuit(mainForm.BoardImage1);
    mainForm.show();
    return app.exec();
}

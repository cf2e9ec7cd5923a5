#include "ExceptionReport.h"
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "TAnalogForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    InstalledFonts::preload();
    QApplication app(argc, argv);
    SetupCtrls::registerClasses();
    try {
        TAnalogForm form;
        form.show();
        return app.exec();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
        return 1;
    }
}

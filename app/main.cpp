#include "ExceptionReport.h"
#include "InstalledFonts.h"
#include "SetupCtrls.h"
#include "TMainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    InstalledFonts::preload();
    QApplication app(argc, argv);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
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

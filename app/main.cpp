#include "ExceptionReport.h"
#include "SetupCtrls.h"
#include "TMainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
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

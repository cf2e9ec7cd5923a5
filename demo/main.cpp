#include "ClassRegistry.h"
#include "ExceptionReport.h"
#include "SetupCtrls.h"
#include "TCheckBox.h"
#include "TDemoForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetupCtrls::registerClasses();
    ClassRegistry::registerClass<TCheckBox>("TCheckBox");
    try {
        TDemoForm demoForm;
        demoForm.show();
        return app.exec();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
        return 1;
    }
}

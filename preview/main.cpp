#include "DesignFactories.h"
#include "PreviewWindow.h"
#include "SetupCtrls.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("setup-form-preview"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows a form description with the component library, and again whenever "
                       "the file changes."));
    parser.addHelpOption();
    const QCommandLineOption design(
        QStringLiteral("design"),
        QStringLiteral("Puts every component in design mode, as in a form designer."));
    parser.addOption(design);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The form description."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    SetupCtrls::registerClasses();
    if (parser.isSet(design))
        DesignFactories::wrapAll();
    PreviewWindow window(parser.positionalArguments().constFirst(), parser.isSet(design));
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "DesignFactories.h"
#include "PreviewWindow.h"
#include "SetupCtrls.h"
#include "Translations.h"

#include <QApplication>

// Reads the command line, registers the component classes and shows one form description in a
// window until the event loop ends. The arguments are read first, so a run that ends there returns
// its status without creating a QApplication.
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("setup-form-preview"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    CommandLine commandLine(
        QCoreApplication::translate("main", "Shows a form description with the component "
                                            "library, and again whenever the file changes."),
        CommandLine::Windows, 1);
    QCommandLineParser &parser = commandLine.parser();
    const QCommandLineOption design(
        QStringLiteral("design"),
        QCoreApplication::translate("main", "Puts every component in design mode, as in a form "
                                            "designer."));
    parser.addOption(design);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "The form description."));
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    QApplication app(argc, argv);
    Translations::load();
    // Classes are registered, and in design mode wrapped, before the window is built with the
    // file's name.
    SetupCtrls::registerClasses();
    if (parser.isSet(design))
        DesignFactories::wrapAll();
    // constFirst needs a list that is not empty, so a FILE argument has to be present by now.
    PreviewWindow window(parser.positionalArguments().constFirst(), parser.isSet(design));
    window.show();
    return app.exec();
}

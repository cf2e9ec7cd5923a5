// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "DesignFactories.h"
#include "DesignSchema.h"
#include "DesignWindow.h"
#include "FormError.h"
#include "PreviewWindow.h"
#include "SetupCtrls.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <memory>

using namespace SetupCtrls;

// Reads the command line, then shows the given form description in one of two windows: a
// PreviewWindow by default, or a DesignWindow with --design. Both paths share the application
// object, the translations and the registered classes. The designer also needs a schema, loaded
// before its window is built.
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
        QCoreApplication::translate("main", "Opens the description in the form designer: every "
                                            "component in design mode, to be selected, moved, "
                                            "sized and edited, and saved."));
    // The value name at the end makes this option take an argument; design above is a plain
    // switch.
    const QCommandLineOption schema(
        QStringLiteral("schema"),
        QCoreApplication::translate("main", "The schema of the classes the designer checks "
                                            "edits against; by default the kit's."),
        QStringLiteral("FILE"));
    parser.addOption(design);
    parser.addOption(schema);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "The form description."));
    // A status from read() ends the program here, before QApplication is built, so such a run
    // needs no display.
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    QApplication app(argc, argv);
    Translations::load();
    SetupCtrls::registerClasses();
    // constFirst() needs a list that is not empty, so this relies on read() having ended a run
    // without a file.
    const QString path = parser.positionalArguments().constFirst();
    if (!parser.isSet(design)) {
        // The window is a local made after app, so it is destroyed before it.
        PreviewWindow window(path);
        window.show();
        return app.exec();
    }
    QString schemaFile = parser.value(schema);
    FormSchema::Schema classes;
    // A schema that cannot be loaded ends the program with a message and status 1, before any
    // factory is wrapped or window opened.
    try {
        classes = DesignSchema::load(schemaFile);
    } catch (const FormError &error) {
        std::fprintf(stderr, "setup-form-preview: %s\n", qPrintable(error.message()));
        return 1;
    }
    // Comes after the classes are registered and before the window is built. The plain preview has
    // returned by now and runs without the wrapping.
    DesignFactories::wrapAll();
    DesignWindow window(path, classes);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: MIT
// setup-form-compile [--schema FILE] [--texts SOURCE] DESCRIPTION OUTPUT: writes the compiled form
// of a text form description, which the form reader reads without parsing. A fault in the text, or
// against the schema of the classes one the reader would stop the program with, fails the build
// with its line. --texts also writes the texts a user reads as a C++ source for lupdate.
#include "CommandLine.h"
#include "CompiledForm.h"
#include "FormChecker.h"
#include "FormError.h"
#include "FormSchema.h"
#include "FormTextParser.h"
#include "FormTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <optional>

// Goes through QSaveFile, so the bytes reach the real path only on commit(): after a failed open,
// write or commit, a file that was there before keeps its contents. A short write counts as a
// failure. The reason goes to stderr, and the caller only has to turn false into an exit status.
static bool save(const QString &path, const QByteArray &data)
{
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() ||
        !output.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(output.errorString()));
        return false;
    }
    return true;
}

// Returns 0 once everything asked for is written, and 1 on a file that can't be read or written or
// on a faulty schema or description; a status from CommandLine::read() is passed on as it is.
int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("setup-form-compile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    CommandLine commandLine(
        QCoreApplication::translate("main", "Compiles a text form description into the form that "
                                            "the form reader reads without parsing, for a "
                                            "program's resources."),
        CommandLine::Console, 2);
    const QCommandLineOption schemaOption(
        QStringLiteral("schema"),
        QCoreApplication::translate("main", "Check the description against the schema of the "
                                            "classes in FILE (SetupCtrlsSchema.json of the kit)."),
        QStringLiteral("FILE"));
    commandLine.parser().addOption(schemaOption);
    commandLine.parser().addPositionalArgument(
        QStringLiteral("DESCRIPTION"),
        QCoreApplication::translate("main", "The text form description."));
    commandLine.parser().addPositionalArgument(
        QStringLiteral("OUTPUT"),
        QCoreApplication::translate("main", "The compiled form to write."));
    const QCommandLineOption textsOption(
        QStringLiteral("texts"),
        QCoreApplication::translate("main", "Also writes the texts a user reads, as a C++ source "
                                            "for lupdate."),
        QStringLiteral("SOURCE"));
    commandLine.parser().addOption(textsOption);
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    // at() does not allow for a missing argument, so this relies on read() having ended the run
    // when fewer than two were given.
    const QString inputPath = commandLine.parser().positionalArguments().at(0);
    const QString outputPath = commandLine.parser().positionalArguments().at(1);
    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(inputPath), qPrintable(input.errorString()));
        return 1;
    }
    const auto report = [&inputPath](const FormError &error) {
        std::fprintf(stderr, "%s:%d: error: %s\n", qPrintable(inputPath), error.line(),
                     qPrintable(error.message()));
    };
    // Stays empty without --schema, and then the description is only parsed, not checked against
    // the classes.
    std::optional<FormSchema::Schema> schema;
    if (commandLine.parser().isSet(schemaOption)) {
        const QString schemaPath = commandLine.parser().value(schemaOption);
        QFile schemaFile(schemaPath);
        if (!schemaFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(schemaPath),
                         qPrintable(schemaFile.errorString()));
            return 1;
        }
        try {
            schema = FormSchema::read(schemaFile.readAll());
        } catch (const FormError &error) {
            // Not through report(), which would name the description as the faulty file.
            std::fprintf(stderr, "%s: %s\n", qPrintable(schemaPath), qPrintable(error.message()));
            return 1;
        }
    }
    // Both results are built in memory before anything is saved, so a fault in the description
    // leaves the old outputs as they were.
    QByteArray compiled;
    QByteArray texts;
    try {
        const FormTree::ObjectNode form = FormTextParser::parse(input.readAll());
        if (schema) {
            // check() returns its faults as a list, so one run prints them all, while a fault
            // thrown by the parser ends the run at once.
            const QList<FormError> faults = FormChecker::check(form, *schema);
            for (const FormError &fault : faults)
                report(fault);
            if (!faults.isEmpty())
                return 1;
        }
        // The file's name alone, which the reader's messages name: no folder of this machine.
        compiled = CompiledForm::write(form, QFileInfo(inputPath).fileName());
        // Made even without --texts, so a FormError thrown here fails the run either way.
        texts = FormTexts::lupdateSource(form);
    } catch (const FormError &error) {
        report(error);
        return 1;
    }
    // The compiled form goes first: if the texts can't be saved after it, the status is 1 but the
    // new OUTPUT stays.
    if (!save(outputPath, compiled))
        return 1;
    if (commandLine.parser().isSet(textsOption) &&
        !save(commandLine.parser().value(textsOption), texts))
        return 1;
    return 0;
}

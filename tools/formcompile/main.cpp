// SPDX-License-Identifier: MIT
// setup-form-compile [--schema FILE] [--metatypes FILE] [--texts SOURCE] DESCRIPTION OUTPUT: writes
// the compiled form of a text form description, which the form reader reads without parsing. A
// fault in the text, or against the schema of the classes one the reader would stop the program
// with, fails the build with its line; what the program takes but may not show as meant is a
// warning. --texts also writes the texts a user reads as a C++ source for lupdate.
#include "CommandLine.h"
#include "CompiledForm.h"
#include "FormChecker.h"
#include "FormError.h"
#include "FormFile.h"
#include "FormSchema.h"
#include "FormTextParser.h"
#include "FormTexts.h"
#include "HostTypes.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>

using namespace SetupCtrls;

namespace {

// As a compiler reports: "file:line: error: message", without a line "file: error: message".
void report(const QString &file, int line, const char *severity, const QString &message)
{
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(place), severity, qPrintable(message));
}

// A file read as what it is meant to be: what it cannot be read as is reported against it.
template <typename T, typename F> std::optional<T> readAs(const QString &path, F &&interpret)
{
    try {
        return interpret(FormFile::read(path));
    } catch (const FormFile::Error &error) {
        report(error.path(), 0, "error", error.reason());
    } catch (const FormError &error) {
        report(path, error.line(), "error", error.message());
    }
    return std::nullopt;
}

} // namespace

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
    const QCommandLineOption metatypesOption(
        QStringLiteral("metatypes"),
        QCoreApplication::translate("main", "With --schema, also check the event handlers the "
                                            "description names against the methods of the "
                                            "program's classes in FILE, the metatypes file of "
                                            "its target (qt_extract_metatypes)."),
        QStringLiteral("FILE"));
    commandLine.parser().addOption(metatypesOption);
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

    const QCommandLineParser &parser = commandLine.parser();
    const QString inputPath = parser.positionalArguments().at(0);
    const QString outputPath = parser.positionalArguments().at(1);
    QStringList inputs{inputPath};
    for (const QCommandLineOption &option : {schemaOption, metatypesOption}) {
        if (parser.isSet(option))
            inputs.append(parser.value(option));
    }
    QStringList outputs{outputPath};
    if (parser.isSet(textsOption))
        outputs.append(parser.value(textsOption));
    // A build rule that names a file twice must not replace a description with its compiled form.
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const QStringList others = inputs + outputs.mid(0, i);
        for (const QString &other : others) {
            if (FormFile::sameFile(outputs.at(i), other) ||
                QFileInfo(outputs.at(i)).absoluteFilePath() ==
                    QFileInfo(other).absoluteFilePath()) {
                report(outputs.at(i), 0, "error",
                       QCoreApplication::translate("main", "is also %1, which it would replace")
                           .arg(other));
                return 1;
            }
        }
    }

    std::optional<FormSchema::Schema> schema;
    if (parser.isSet(schemaOption)) {
        schema = readAs<FormSchema::Schema>(parser.value(schemaOption), FormSchema::read);
        if (!schema)
            return 1;
    }
    HostTypes::Classes hostTypes;
    if (parser.isSet(metatypesOption)) {
        const std::optional<HostTypes::Classes> read =
            readAs<HostTypes::Classes>(parser.value(metatypesOption), HostTypes::read);
        if (!read)
            return 1;
        hostTypes = *read;
    }
    const std::optional<FormTree::ObjectNode> form = readAs<FormTree::ObjectNode>(
        inputPath, [](const QByteArray &text) { return FormTextParser::parse(text); });
    if (!form)
        return 1;
    if (schema) {
        const QList<FormError> faults = FormChecker::check(*form, *schema, hostTypes);
        for (const FormError &fault : faults)
            report(inputPath, fault.line(), "error", fault.message());
        if (!faults.isEmpty())
            return 1;
    }
    for (const FormError &warning : FormChecker::warnings(*form))
        report(inputPath, warning.line(), "warning", warning.message());
    try {
        // The file's name alone, which the reader's messages name: no folder of this machine.
        FormFile::write(outputPath, CompiledForm::write(*form, QFileInfo(inputPath).fileName()));
        if (parser.isSet(textsOption))
            FormFile::write(parser.value(textsOption), FormTexts::lupdateSource(*form));
    } catch (const FormFile::Error &error) {
        report(error.path(), 0, "error", error.reason());
        return 1;
    }
    return 0;
}

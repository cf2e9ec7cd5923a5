// SPDX-License-Identifier: MIT
// setup-new-card DIR --model NAME [--maker NAME]: writes the project of a new card's settings
// program into DIR, ready to build and start.
#include "CommandLine.h"
#include "NewCard.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <stdexcept>

using namespace SetupCtrls;

// Reads the command line, has the project generated in memory, writes it to the folder and prints
// the shell commands that build and start it. A missing --model ends with status 2, a failure
// while generating or writing with 1, and success with 0; commandLine.read() may end the run
// earlier with a status of its own. Messages about failures go to stderr, the closing instructions
// to stdout.
int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("setup-new-card"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    CommandLine commandLine(
        QCoreApplication::translate(
            "main", "Writes the project of a new card's settings program on the SetupCtrls kit "
                    "into a new or empty folder: its CMakeLists.txt, main.cpp, main window class, "
                    "a form description with a placeholder photograph, one marker of each type "
                    "and an address panel, an empty German catalogue and a README that says what "
                    "to do next. It builds and starts as it is."),
        CommandLine::Console, 1);
    const QCommandLineOption model(
        QStringLiteral("model"),
        QCoreApplication::translate("main", "The card's model name, such as MY-8 (needed); the "
                                            "program and its files are named after its letters "
                                            "and digits."),
        QStringLiteral("NAME"));
    // The default keeps the maker non-empty when the option is left out; an explicit empty value
    // is refused by projectFiles().
    const QCommandLineOption maker(
        QStringLiteral("maker"),
        QCoreApplication::translate("main", "The card's maker, the program's copyright holder "
                                            "(default: Your Company)."),
        QStringLiteral("NAME"), QStringLiteral("Your Company"));
    // The options and the argument must be registered before read(), or the parser would not know
    // them.
    commandLine.parser().addOption(model);
    commandLine.parser().addOption(maker);
    commandLine.parser().addPositionalArgument(
        QStringLiteral("DIR"),
        QCoreApplication::translate("main", "The project's folder, made when it is missing."));
    // The test asks whether there is a status at all, not whether it is non-zero, so a returned 0
    // ends the program too.
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    const QCommandLineParser &parser = commandLine.parser();
    // Only the option's absence is caught here. An empty value, as in --model "", gets through and
    // is refused by names(), which ends with status 1.
    if (!parser.isSet(model)) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "setup-new-card: --model NAME is needed\nTry "
                               "'setup-new-card --help' for more information.\n")),
                   stderr);
        return 2;
    }
    // constFirst() needs a non-empty list, so this relies on read() having ended the run when DIR
    // is absent.
    const QString dir = parser.positionalArguments().constFirst();
    try {
        const QList<NewCard::File> files = NewCard::projectFiles(
            parser.value(model), parser.value(maker), QDate::currentDate().year());
        NewCard::write(dir, files);
        // projectFiles() has already accepted this model, so names() gives the same result again
        // and doesn't throw for the name.
        const QString program = NewCard::names(parser.value(model)).program;
        // The commands are for a shell to read as they stand.
        QString folder = QDir::cleanPath(dir);
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
        // Any other character, a space for example, puts the folder in single quotes, with each
        // inner quote written as '\'': it's becomes 'it'\''s'. The /build that follows the closing
        // quote still belongs to the same shell word.
        if (!plain.match(folder).hasMatch())
            folder = u'\'' + folder.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
        // Both values go into one arg() call, which replaces the markers in a single pass, so a
        // folder name containing %2 is printed unchanged.
        std::fputs(qPrintable(QCoreApplication::translate(
                                  "main", "Wrote %1. Build and start it with\n"
                                          "  cmake -S %1 -B %1/build && cmake --build %1/build "
                                          "&& %1/build/%2\n"
                                          "and read %1/README.md for what to do next.\n")
                                  .arg(folder, program)),
                   stdout);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "setup-new-card: %s\n", error.what());
        return 1;
    }
    return 0;
}

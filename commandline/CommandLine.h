// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace SetupCtrls {

// The command line of a program of the kit, read before QApplication exists: --help, --version
// and a wrong option are answered without a display, and a program with windows that has none
// says so in one line instead of aborting inside Qt. Qt's own options (-platform, -style,
// -display, ...) are accepted and left in argv for QApplication. The program's name and version are
// QCoreApplication's, set before, and its copyright holder and licence its ProgramIdentity's.
class PLATFORM_EXPORT CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(SetupCtrls::CommandLine)

public:
    enum Kind { Console, Windows };

    // arguments: how many positional arguments the program takes; describe them with
    // parser().addPositionalArgument.
    CommandLine(const QString &description, Kind kind, int arguments = 0);

    // For the program's own options and arguments, and for reading them once read() let it go on.
    QCommandLineParser &parser() { return m_parser; }

    struct Answer
    {
        int status;
        // Printed on standard output when status is 0, else on standard error.
        QString text;
    };
    // What the program says and ends with before it starts, or nothing when it may start.
    // arguments includes the program's own name first, as argv does.
    std::optional<Answer> check(const QStringList &arguments);

    // check() on argv with the answer printed: the status to end with, or nothing. A program with
    // windows that goes on ends with one line and status 1 also when Qt cannot start its platform
    // (an X server that does not answer, a missing plug-in).
    std::optional<int> read(int argc, char **argv);

    // Empty when Qt can open windows on the platform it will choose (platform: the -platform
    // argument or QT_QPA_PLATFORM, empty for Qt's default; displayArgument: -display was given),
    // else a sentence naming what is missing.
    static QString missingDisplay(const QString &platform, bool displayArgument);

    // What --version prints: the name and version, the copyright holder and licence of the
    // installed ProgramIdentity and the kit it is built on, or, in the kit's own programs, the
    // organisation and the kit's licence.
    static QString versionText();

private:
    QString helpText() const;
    QString usage() const;

    QCommandLineParser m_parser;
    Kind m_kind;
    int m_arguments;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_platform;
    QCommandLineOption m_display;
};

} // namespace SetupCtrls

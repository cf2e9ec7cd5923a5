// SPDX-License-Identifier: MIT
// Includes what needs C++20 of the compiler, reads its form and answers --version, so that a run
// proves it was built, linked and loaded against the installed kit.
#include "CommandLine.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "support/TSetupSupporter.h"

#include <QApplication>

using namespace SetupCtrls;

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("table-card"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    CommandLine commandLine(QStringLiteral("A card's program of the consumer table."),
                            CommandLine::Windows);
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;
    QApplication app(argc, argv);
    SetupCtrls::registerClasses();
    return 0;
}

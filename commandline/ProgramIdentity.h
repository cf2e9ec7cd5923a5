// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QCoreApplication>
#include <QString>

namespace SetupCtrls {

// Who a card's program is, as its --help, --version and its About window say: its own name,
// version, copyright holder, licence and where its bugs go, never the kit's, which it names only as
// what it is built on. setupctrls_program in a card's CMake project writes it from the project; the
// kit's own programs install none and speak as the kit.
class PLATFORM_EXPORT ProgramIdentity
{
    Q_DECLARE_TR_FUNCTIONS(SetupCtrls::ProgramIdentity)

public:
    // The program's file name, as --help, --version and its catalogues name it: "my-card-setup".
    QString name;
    QString version;
    // What follows "Copyright ©": the years and the holder, "2025 Example Instruments Ltd.".
    QString copyright;
    // One sentence, untranslated, such as "Released under the MIT License."; shown through the
    // program's catalogue, in the context "SetupCtrls::ProgramIdentity".
    QString licence;
    // What the program does, the line under --help's usage.
    QString description;
    // Where users report bugs, a web address or a mail address: --help ends with "Report bugs
    // to: " and it. Empty: no such line.
    QString bugReports;

    // Makes this the program's identity: current() returns it, and QCoreApplication's name and
    // version are its own. Call it before the command line is read.
    void install() const;
    // The identity install() made the program's, or null in the kit's own programs.
    static const ProgramIdentity *current();
    // Forgets the installed identity, for tests that install one.
    static void uninstall();

    // The licence in the user's language, once the catalogues are loaded.
    QString translatedLicence() const;
    // "Built on the SetupCtrls component library 2.0.0 and on Qt 6.4.2."
    static QString builtOn();
};

} // namespace SetupCtrls

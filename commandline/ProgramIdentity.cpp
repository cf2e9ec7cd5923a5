// SPDX-License-Identifier: MIT
#include "ProgramIdentity.h"

#include <optional>

namespace SetupCtrls {

namespace {

// Keeps one process-wide optional copy of a program's identity: install() fills it and passes name
// and version to QCoreApplication, current() lends a pointer to it, and uninstall() empties it.
std::optional<ProgramIdentity> &installed()
{
    static std::optional<ProgramIdentity> identity;
    return identity;
}

} // namespace

void ProgramIdentity::install() const
{
    installed() = *this;
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}

const ProgramIdentity *ProgramIdentity::current()
{
    // Points into the stored copy, so the pointer must not be used after uninstall().
    return installed() ? &*installed() : nullptr;
}

void ProgramIdentity::uninstall()
{
    // QCoreApplication keeps the name and version install() gave it.
    installed().reset();
}

QString ProgramIdentity::translatedLicence() const
{
    // The sentence itself is the lookup key; without a matching translation it comes back
    // unchanged.
    return QCoreApplication::translate("SetupCtrls::ProgramIdentity", licence.toUtf8().constData());
}

QString ProgramIdentity::builtOn()
{
    return tr("Built on the %1 component library %2 and on Qt %3.")
        .arg(QStringLiteral("SetupCtrls"), QStringLiteral(SETUPCTRLS_VERSION),
             QString::fromLatin1(qVersion()));
}

} // namespace SetupCtrls

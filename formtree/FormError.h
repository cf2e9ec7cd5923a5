// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QString>

#include <stdexcept>

namespace SetupCtrls {

// A fault in a form description, with the 1-based line it was found on and, where known, the
// name of the description ("MainForm.form"), which what() then starts with as a compiler would.
class PLATFORM_EXPORT FormError : public std::runtime_error
{
public:
    FormError(int line, const QString &message) : FormError(QString(), line, message) {}

    FormError(const QString &source, int line, const QString &message)
        : std::runtime_error(
              (source.isEmpty()
                   ? QStringLiteral("Line %1: %2").arg(QString::number(line), message)
                   : QStringLiteral("%1:%2: %3").arg(source, QString::number(line), message))
                  .toStdString()),
          m_source(source), m_line(line), m_message(message)
    {}

    const QString &source() const { return m_source; }
    int line() const { return m_line; }
    const QString &message() const { return m_message; }

private:
    QString m_source;
    int m_line;
    QString m_message;
};

} // namespace SetupCtrls

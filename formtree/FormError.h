#pragma once

#include "PlatformExport.h"

#include <QString>

#include <stdexcept>

// A fault in a form description, with the 1-based line it was found on.
class PLATFORM_EXPORT FormError : public std::runtime_error
{
public:
    FormError(int line, const QString &message)
        : std::runtime_error(QStringLiteral("Line %1: %2").arg(line).arg(message).toStdString()),
          m_line(line), m_message(message)
    {}

    int line() const { return m_line; }
    const QString &message() const { return m_message; }

private:
    int m_line;
    QString m_message;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QString>

#include <stdexcept>

namespace SetupCtrls {

// The conversion error of the component model: a text that does not read as the number it
// should. Escaping a form description it becomes a FormError naming the line; escaping an edit
// box's key handler it goes to the application's standard exception report.
class SETUPCTRLS_EXPORT EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace SetupCtrls

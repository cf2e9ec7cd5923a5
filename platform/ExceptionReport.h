// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QString>

#include <exception>

namespace SetupCtrls {

// The application's standard report of an exception that escaped an event handler: an error box
// with the exception's message, through the message-box service, after the same message on
// standard error ("MainForm.form:12: error: ..." for a fault of a form description).
class PLATFORM_EXPORT ExceptionReport
{
public:
    static void show(const std::exception &error);
    static void show(const QString &message);

private:
    static void showBox(const QString &message);
};

} // namespace SetupCtrls

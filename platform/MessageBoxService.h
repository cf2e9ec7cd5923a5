// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QString>

#include <functional>

class QWidget;

namespace SetupCtrls {

// Flags and answers of the classic message box, so callers keep their exact button sets.
namespace MessageBoxFlags {
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONINFORMATION = MB_ICONASTERISK,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
} // namespace MessageBoxFlags

// The application's modal message box. Tests install an answerer so that nothing ever blocks on
// a real box; every message box of the program goes through here.
class PLATFORM_EXPORT MessageBoxService
{
public:
    struct Request
    {
        QString text;
        QString caption;
        unsigned flags = 0;
    };
    using Answerer = std::function<int(const Request &)>;

    // Shows the box (or asks the installed answerer) and returns one of the ID* answers.
    static int show(const QString &text, const QString &caption, unsigned flags);

    // Replaces the real box; an empty answerer brings the real box back.
    static void setAnswerer(Answerer answerer);
};

} // namespace SetupCtrls

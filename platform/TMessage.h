// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QEvent>

namespace SetupCtrls {

// A window message of the original platform, delivered as a Qt event of the same number and sent
// synchronously with QCoreApplication::sendEvent.
class PLATFORM_EXPORT TMessage : public QEvent
{
public:
    static constexpr Type WM_STARTTOUR = Type(0x0400 + 162);

    explicit TMessage(Type message, qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(message), m_wParam(wParam), m_lParam(lParam)
    {}

    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

    QEvent *clone() const override { return new TMessage(*this); }

private:
    qintptr m_wParam;
    qintptr m_lParam;
};

} // namespace SetupCtrls

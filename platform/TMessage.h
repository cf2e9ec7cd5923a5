// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QEvent>

// A window message of the original platform, delivered as a Qt event of the same number and sent
// synchronously with QCoreApplication::sendEvent.
class PLATFORM_EXPORT TMessage : public QEvent
{
public:
    static constexpr Type WM_STARTTOUR = Type(0x0400 + 162);
    static constexpr Type CM_MOUSEENTER = Type(0xB000 + 19);
    static constexpr Type CM_MOUSELEAVE = Type(0xB000 + 20);
    // The palette message's own number lies among Qt's event types, so it is moved above them.
    static constexpr Type WM_QUERYNEWPALETTE = Type(QEvent::User + 0x030F);

    explicit TMessage(Type message, qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(message), m_wParam(wParam), m_lParam(lParam)
    {}

    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }
    // No handler here answers with a value: the sender always reads 0.
    qintptr result() const { return 0; }

    QEvent *clone() const override { return new TMessage(*this); }

private:
    qintptr m_wParam;
    qintptr m_lParam;
};

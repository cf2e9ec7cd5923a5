// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"

#include <QChar>
#include <QMetaType>
#include <QObject>

#include <functional>

namespace SetupCtrls {

// Event types of the component model. An event is "assigned" when the std::function is set; a
// form description assigns one by naming a slot or Q_INVOKABLE method of its root object.
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
// X and Y are in the control's own coordinates.
using TMouseEvent = std::function<void(QObject *Sender, Controls::TMouseButton Button,
                                       Controls::TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent =
    std::function<void(QObject *Sender, Controls::TShiftState Shift, int X, int Y)>;
// The handler may change the proposed size, or refuse it by clearing Resize.
using TCanResizeEvent =
    std::function<void(QObject *Sender, int &NewWidth, int &NewHeight, bool &Resize)>;
// The handler may change the limits that the new size is held to; 0 is no limit.
using TConstrainedResizeEvent = std::function<void(QObject *Sender, int &MinWidth, int &MinHeight,
                                                   int &MaxWidth, int &MaxHeight)>;

} // namespace SetupCtrls

Q_DECLARE_METATYPE(SetupCtrls::TNotifyEvent)
Q_DECLARE_METATYPE(SetupCtrls::TKeyPressEvent)
Q_DECLARE_METATYPE(SetupCtrls::TMouseEvent)
Q_DECLARE_METATYPE(SetupCtrls::TMouseMoveEvent)
Q_DECLARE_METATYPE(SetupCtrls::TCanResizeEvent)
Q_DECLARE_METATYPE(SetupCtrls::TConstrainedResizeEvent)

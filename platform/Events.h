#pragma once

#include <QChar>
#include <QMetaType>
#include <QObject>

#include <functional>

// Event types of the component model. An event is "assigned" when the std::function is set; a
// form description assigns one by naming a slot or Q_INVOKABLE method of its root object.
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

Q_DECLARE_METATYPE(TNotifyEvent)
Q_DECLARE_METATYPE(TKeyPressEvent)

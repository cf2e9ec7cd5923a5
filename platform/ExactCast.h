// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace SetupCtrls {

// `object` as a T when its class is exactly T: a derived class does not count.
template <class T> T *exactCast(QObject *object)
{
    return object && object->metaObject() == &T::staticMetaObject ? static_cast<T *>(object)
                                                                  : nullptr;
}

template <class T> const T *exactCast(const QObject *object)
{
    return exactCast<T>(const_cast<QObject *>(object));
}

} // namespace SetupCtrls

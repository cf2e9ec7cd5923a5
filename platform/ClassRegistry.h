// SPDX-License-Identifier: MIT
#pragma once

#include "FormClassName.h"
#include "PlatformExport.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

namespace SetupCtrls {

// Component classes a form description may name, created by class name.
class PLATFORM_EXPORT ClassRegistry
{
public:
    using Factory = std::function<QObject *()>;

    // metaObject: the class the factory makes, for describing it without making one; null when
    // the factory alone knows.
    static void registerClass(const QByteArray &className, Factory factory,
                              const QMetaObject *metaObject = nullptr);
    template <typename T> static void registerClass(const QByteArray &className)
    {
        registerClass(
            className, [] { return new T(); }, &T::staticMetaObject);
    }
    // By the name form descriptions give the class (formClassName).
    template <typename T> static void registerClass()
    {
        registerClass<T>(formClassName(T::staticMetaObject));
    }
    // Null for a class name nobody registered.
    static QObject *create(const QByteArray &className);
    static bool contains(const QByteArray &className);
    // What create would call; empty for a class name nobody registered.
    static Factory factory(const QByteArray &className);
    static QList<QByteArray> classNames();
    // What registerClass was told; null for a class name nobody registered with one.
    static const QMetaObject *metaObject(const QByteArray &className);
};

} // namespace SetupCtrls

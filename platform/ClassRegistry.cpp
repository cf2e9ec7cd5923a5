// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"

#include <QHash>

namespace SetupCtrls {

namespace {
struct Entry
{
    ClassRegistry::Factory factory;
    const QMetaObject *metaObject = nullptr;
};

QHash<QByteArray, Entry> &entries()
{
    // Built on first use, so classes can register during static initialisation in whatever order
    // that runs.
    static QHash<QByteArray, Entry> registry;
    return registry;
}
} // namespace

void ClassRegistry::registerClass(const QByteArray &className, Factory factory,
                                  const QMetaObject *metaObject)
{
    // Registering a name again replaces both its factory and its meta-object.
    entries().insert(className, {std::move(factory), metaObject});
}

QObject *ClassRegistry::create(const QByteArray &className)
{
    // constFind, unlike operator[], adds no entry for an unknown name.
    const auto it = entries().constFind(className);
    return it == entries().constEnd() ? nullptr : it->factory();
}

bool ClassRegistry::contains(const QByteArray &className)
{
    return entries().contains(className);
}

ClassRegistry::Factory ClassRegistry::factory(const QByteArray &className)
{
    // An unknown name yields a default Entry, hence an empty factory here and a null pointer in
    // metaObject.
    return entries().value(className).factory;
}

QList<QByteArray> ClassRegistry::classNames()
{
    // QHash keeps no particular order.
    return entries().keys();
}

const QMetaObject *ClassRegistry::metaObject(const QByteArray &className)
{
    return entries().value(className).metaObject;
}

} // namespace SetupCtrls

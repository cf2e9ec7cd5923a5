#include "ClassRegistry.h"

#include <QHash>

namespace {
QHash<QByteArray, ClassRegistry::Factory> &factories()
{
    static QHash<QByteArray, ClassRegistry::Factory> registry;
    return registry;
}
} // namespace

void ClassRegistry::registerClass(const QByteArray &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

QObject *ClassRegistry::create(const QByteArray &className)
{
    const auto it = factories().constFind(className);
    return it == factories().constEnd() ? nullptr : (*it)();
}

bool ClassRegistry::contains(const QByteArray &className)
{
    return factories().contains(className);
}

ClassRegistry::Factory ClassRegistry::factory(const QByteArray &className)
{
    return factories().value(className);
}

QList<QByteArray> ClassRegistry::classNames()
{
    return factories().keys();
}

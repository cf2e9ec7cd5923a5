// SPDX-License-Identifier: MIT
#include "ComponentState.h"

#include <QObject>
#include <QVariant>

namespace SetupCtrls {

namespace {
// Stores the two states as dynamic properties on the component itself, so they live and die with
// it and need no table beside it; the setters and getters share these keys.
constexpr const char *LoadingKey = "_csLoading";
constexpr const char *DesigningKey = "_csDesigning";

bool flag(const QObject *component, const char *key)
{
    // Reading tolerates a null component and answers false; setFlag dereferences its component and
    // so needs a real one.
    return component && component->property(key).toBool();
}

void setFlag(QObject *component, const char *key, bool value)
{
    // An unset dynamic property reads as false, so clearing removes it instead of storing false.
    component->setProperty(key, value ? QVariant(true) : QVariant());
}
} // namespace

bool ComponentState::isLoading(const QObject *component)
{
    return flag(component, LoadingKey);
}

void ComponentState::setLoading(QObject *component, bool loading)
{
    setFlag(component, LoadingKey, loading);
}

bool ComponentState::isDesigning(const QObject *component)
{
    return flag(component, DesigningKey);
}

void ComponentState::setDesigning(QObject *component, bool designing)
{
    setFlag(component, DesigningKey, designing);
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "DesignFactories.h"

#include "ClassRegistry.h"
#include "ComponentState.h"

using namespace SetupCtrls;

namespace DesignFactories {

namespace {
// A count rather than a flag, so that scopes can overlap and design mode returns when the last one
// ends.
int runTimeScopes = 0;
}

void wrapAll()
{
    const QList<QByteArray> names = ClassRegistry::classNames();
    for (const QByteArray &name : names) {
        ClassRegistry::registerClass(
            name,
            [create = ClassRegistry::factory(name)] {
                QObject *component = create();
                // The count is read when a component is made, not when its class is wrapped, so a
                // RunTime scope opened later still takes effect.
                ComponentState::setDesigning(component, runTimeScopes == 0);
                return component;
            },
            ClassRegistry::metaObject(name));
    }
}

RunTime::RunTime()
{
    ++runTimeScopes;
}

RunTime::~RunTime()
{
    --runTimeScopes;
}

} // namespace DesignFactories

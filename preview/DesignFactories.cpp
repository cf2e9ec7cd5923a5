// SPDX-License-Identifier: MIT
#include "DesignFactories.h"

#include "ClassRegistry.h"
#include "ComponentState.h"

namespace DesignFactories {

// Replaces each registered factory with one that calls it and then switches on design mode.
void wrapAll()
{
    const QList<QByteArray> names = ClassRegistry::classNames();
    for (const QByteArray &name : names) {
        // The old factory is captured before its replacement is registered.
        ClassRegistry::registerClass(name, [create = ClassRegistry::factory(name)] {
            QObject *component = create();
            ComponentState::setDesigning(component, true);
            return component;
        });
    }
}

} // namespace DesignFactories

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

namespace SetupCtrls {

// The component named `name` that the form description gave `owner`; a form whose code names a
// component its description lacks is broken, so a missing one throws.
template <typename T> T *formComponent(const QObject *owner, const char *name)
{
    T *component = owner->findChild<T *>(QString::fromLatin1(name));
    if (!component)
        throw std::runtime_error(std::string("The form description has no component '") + name +
                                 "' of the expected class");
    return component;
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

class QObject;

namespace SetupCtrls {

// The two per-component states of the original component model: "loading" while a form
// description applies property values, and "designing" while a component sits in a form
// designer. Tests and the form designer (setup-form-preview --design) switch design mode on.
class PLATFORM_EXPORT ComponentState
{
public:
    static bool isLoading(const QObject *component);
    static void setLoading(QObject *component, bool loading);

    static bool isDesigning(const QObject *component);
    static void setDesigning(QObject *component, bool designing);
};

} // namespace SetupCtrls

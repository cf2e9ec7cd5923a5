// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

class QObject;

namespace SetupCtrls {

// A component that places the components nested inside it in a form description itself (a form
// puts controls into its client area, a menu entry puts entries into its drop-down). Components
// without it get the default placement of the form reader.
class PLATFORM_EXPORT ComponentHost
{
public:
    virtual ~ComponentHost() = default;
    virtual void insertComponent(QObject *child) = 0;
};

} // namespace SetupCtrls

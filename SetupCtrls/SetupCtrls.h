// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

// Makes the component library's classes known to form descriptions.
namespace SetupCtrls {
SETUPCTRLS_EXPORT void registerClasses();
}

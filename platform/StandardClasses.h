// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

namespace SetupCtrls {

// Makes the platform's own component classes known to form descriptions, with the identifiers and
// event types that their properties are written with.
namespace StandardClasses {
PLATFORM_EXPORT void registerAll();
}

} // namespace SetupCtrls

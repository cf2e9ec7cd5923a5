#pragma once

#include "PlatformExport.h"

// Makes the platform's own component classes known to form descriptions.
namespace StandardClasses {
PLATFORM_EXPORT void registerAll();
}

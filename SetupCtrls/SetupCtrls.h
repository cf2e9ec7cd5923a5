// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

// Makes the component library's classes known to form descriptions, and installs what they rely
// on in every program: the markers' accessibility and a style that shows the keyboard's focus.
namespace SetupCtrls {
SETUPCTRLS_EXPORT void registerClasses();
}

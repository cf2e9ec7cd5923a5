// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"
#include <QString>

namespace SetupCtrls {

// The families that components name (such as "Tahoma") resolved to families installed here, once
// each. A family that is missing would otherwise make every font that names it run fontconfig's
// sorted fallback search over all installed fonts, at each new size and weight.
class PLATFORM_EXPORT InstalledFonts
{
public:
    // The family itself when it is installed, else the family the application's own font is
    // shown in, whatever kind the missing family was (a missing monospace family comes out in
    // the default sans-serif too). Cached: later calls only look the name up.
    static QString family(const QString &requested);

    // Starts loading the font configuration on a thread of its own, which the first font would
    // otherwise load on this one: about a third of the work before a window's first paint, done
    // while the application connects to the display. Call it first thing in main(); family()
    // waits for it, and it is harmless to call twice or never.
    static void preload();
};

} // namespace SetupCtrls

#pragma once

#include "PlatformExport.h"
#include <QString>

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
};

// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QLatin1String>
#include <QObject>

namespace SetupCtrls {

// The kinds of spot a marker shows, shared by the marker, its ring images, its menus, its popup
// and what a screen reader hears of it.
namespace Highlight {
Q_NAMESPACE_EXPORT(SETUPCTRLS_EXPORT)

// Options: informational features (blue). Settings: jumpers and switches (yellow). Calibration:
// with the card installed (red).
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

// The word of a type in its menu's caption and name, and in a marker's description: "Options",
// "Settings" or "Calibration". Any other value gets the settings word.
inline QLatin1String typeWord(THighlightType type)
{
    switch (type) {
    case htOptions:
        return QLatin1String("Options");
    case htCalibration:
        return QLatin1String("Calibration");
    case htSettings:
        break;
    }
    return QLatin1String("Settings");
}

} // namespace Highlight

} // namespace SetupCtrls

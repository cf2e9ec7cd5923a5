// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QColor>

namespace SetupCtrls {

// Colours as the component model stores them: $00BBGGRR, or a system colour with the top byte
// set ($80000000 + a palette index, clWindowText and its kind).
using TColor = qint32;

namespace TColors {
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);

// Makes the colour identifiers, such as clWhite, known to form descriptions.
PLATFORM_EXPORT void registerIdentifiers();
// The colour to paint with; system colours come from the application palette.
PLATFORM_EXPORT QColor toQColor(TColor color);
} // namespace TColors

} // namespace SetupCtrls

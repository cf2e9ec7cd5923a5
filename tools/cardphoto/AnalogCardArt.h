// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// Draws the photograph of the AIO-8, the maker's eight-channel analogue I/O card, for the
// example program in examples/analog-card. Same size and reproducibility as the TRN-36's.
namespace AnalogCardArt {

constexpr int PhotoWidth = 600;
constexpr int PhotoHeight = 220;

// The component side as a photograph would show it (RGB32).
QImage renderPhoto();

} // namespace AnalogCardArt

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <array>

// Draws the pictures of the TRN-36 card. Needs a QGuiApplication for fonts; with the same Qt and
// fonts every run gives the same pixels, since all noise comes from fixed seeds.
namespace CardArt {

constexpr int PhotoWidth = 600;
constexpr int PhotoHeight = 220;
constexpr int IconSize = 32;

// The address switch as photographed: switch 1 first, true for ON. It lies in the marker's
// rectangle (438, 108, 43, 26), turned half round as the program's drawing shows it.
constexpr std::array<bool, 7> AddressSwitchOn = {true, true, false, false, true, true, true};

// The component side as a photograph would show it (RGB32), `scale` pixels per pixel of the
// 600 x 220 picture: the same board, drawn finer.
QImage renderPhoto(int scale = 1);

// A 32 x 32 picture of the card with a 16-entry colour table (Indexed8); entry 13 is transparent.
QImage renderIcon();
// The same picture at size x size (ARGB32), as crisp as that size allows.
QImage renderIcon(int size);

// The sizes at which the icon is installed.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace CardArt

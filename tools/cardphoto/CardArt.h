#pragma once

#include <QImage>

// Draws the pictures of the TRN-36 card. Needs a QGuiApplication for fonts; with the same Qt and
// fonts every run gives the same pixels, since all noise comes from fixed seeds.
namespace CardArt {

constexpr int PhotoWidth = 600;
constexpr int PhotoHeight = 220;
constexpr int IconSize = 32;

// The component side as a photograph would show it (RGB32).
QImage renderPhoto();

// A 32 x 32 picture of the card with a 16-entry colour table (Indexed8); entry 13 is transparent.
QImage renderIcon();

} // namespace CardArt

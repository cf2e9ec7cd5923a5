// SPDX-License-Identifier: MIT
#include "TColor.h"

#include "FormRegistry.h"

#include <QApplication>
#include <QPalette>

namespace SetupCtrls {

namespace TColors {

namespace {
// Pairs colour names with their stored values for form descriptions, and turns a stored value into
// a QColor to paint with. Plain colours hold blue, green and red from the high byte to the low, so
// clMaroon, 0x000080, is a dark red. Values with the top bit set name a system colour, which
// toQColor() looks up in the application palette at each call, so a changed palette shows at the
// next conversion.
constexpr FormRegistry::Identifier Colours[] = {
    {"clBlack", clBlack},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", clRed},
    {"clLime", 0x00FF00},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clScrollBar", TColor(0x80000000)},
    {"clBackground", TColor(0x80000001)},
    {"clActiveCaption", TColor(0x80000002)},
    {"clInactiveCaption", TColor(0x80000003)},
    {"clMenu", TColor(0x80000004)},
    {"clWindow", clWindow},
    {"clWindowFrame", TColor(0x80000006)},
    {"clMenuText", TColor(0x80000007)},
    {"clWindowText", clWindowText},
    {"clCaptionText", TColor(0x80000009)},
    {"clHighlight", TColor(0x8000000D)},
    {"clHighlightText", TColor(0x8000000E)},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", TColor(0x80000010)},
    {"clGrayText", TColor(0x80000011)},
    {"clBtnText", TColor(0x80000012)},
    {"clInfoText", TColor(0x80000017)},
    {"clInfoBk", TColor(0x80000018)},
};
} // namespace

void registerIdentifiers()
{
    FormRegistry::registerIdentifiers("TColor", Colours);
}

QColor toQColor(TColor color)
{
    // TColor is a signed 32-bit number, so a set top bit makes it negative: clWindow, 0x80000005,
    // comes here, and its low byte, 0x05, picks the palette's Base.
    if (color < 0) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
        case 0x05:
            return palette.color(QPalette::Base);
        case 0x07:
        case 0x08:
        case 0x12:
            return palette.color(QPalette::Text);
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x11:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 0x17:
            return palette.color(QPalette::ToolTipText);
        case 0x18:
            return palette.color(QPalette::ToolTipBase);
        default:
            // System colours without a case of their own, clBtnFace (0x0F) among them, take the
            // window background.
            return palette.color(QPalette::Window);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace TColors

} // namespace SetupCtrls

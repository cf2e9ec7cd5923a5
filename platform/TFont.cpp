// SPDX-License-Identifier: MIT
#include "TFont.h"

#include "FormRegistry.h"
#include "InstalledFonts.h"

#include <cmath>

namespace SetupCtrls {

namespace {
// Keeps a font's settings and builds a QFont from them on request. A setter given a new value
// stores it and emits changed, which TForm answers by calling toQFont again; an equal value ends
// there without a signal. Size has no field of its own: it is computed from the height and written
// through it.
constexpr FormRegistry::Identifier Charsets[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};
} // namespace

TFont::TFont(QObject *parent) : QObject(parent) {}

void TFont::setCharset(int charset)
{
    if (m_charset == charset)
        return;
    m_charset = charset;
    emit changed();
}

void TFont::setColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit changed();
}

void TFont::setHeight(int height)
{
    if (m_height == height)
        return;
    // Stored before the signal, because TForm::applyFont reads it back while changed is being
    // emitted.
    m_height = height;
    emit changed();
}

void TFont::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
}

int TFont::Size() const
{
    // The default height of -11 gives 8.25, so 8 points; a positive height gives a negative size.
    return int(std::lround(-m_height * 72.0 / 96.0));
}

void TFont::setSize(int points)
{
    // 8 points make 10.67 pixels, stored as -11; setHeight signals only if the rounded height
    // differs.
    setHeight(-int(std::lround(points * 96.0 / 72.0)));
}

void TFont::setStyle(Controls::TFontStyles style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit changed();
}

// QFont rejects a pixel size of 0, hence the floor of 1 for height 0; height 16 gives 12. The
// colour is left to the caller's palette.
QFont TFont::toQFont() const
{
    QFont font(InstalledFonts::family(m_name));
    // A positive height includes the internal leading, about a fifth of the cell.
    font.setPixelSize(std::max(1, m_height < 0 ? -m_height : m_height * 4 / 5));
    font.setBold(m_style.testFlag(Controls::fsBold));
    font.setItalic(m_style.testFlag(Controls::fsItalic));
    font.setUnderline(m_style.testFlag(Controls::fsUnderline));
    font.setStrikeOut(m_style.testFlag(Controls::fsStrikeOut));
    return font;
}

void TFont::registerIdentifiers()
{
    FormRegistry::registerIdentifiers("TFontCharset", Charsets);
}

} // namespace SetupCtrls

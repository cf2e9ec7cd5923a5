#include "TFont.h"

#include "InstalledFonts.h"

#include <cmath>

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
    return int(std::lround(-m_height * 72.0 / 96.0));
}

void TFont::setSize(int points)
{
    setHeight(-int(std::lround(points * 96.0 / 72.0)));
}

void TFont::setStyle(Controls::TFontStyles style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit changed();
}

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

// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "PlatformExport.h"
#include "TColor.h"

#include <QFont>
#include <QObject>

namespace SetupCtrls {

// A control's font as the component model describes it. Height is in pixels; a negative height
// is the character height without internal leading, which is what QFont's pixel size means.
class PLATFORM_EXPORT TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE setCharset)
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(int Size READ Size WRITE setSize)
    Q_PROPERTY(SetupCtrls::Controls::TFontStyles Style READ Style WRITE setStyle)

public:
    explicit TFont(QObject *parent = nullptr);

    int Charset() const { return m_charset; }
    void setCharset(int charset);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    int Height() const { return m_height; }
    void setHeight(int height);
    QString Name() const { return m_name; }
    void setName(const QString &name);
    // Points at 96 pixels per inch, derived from Height.
    int Size() const;
    void setSize(int points);
    Controls::TFontStyles Style() const { return m_style; }
    void setStyle(Controls::TFontStyles style);

    QFont toQFont() const;

    // Makes the character-set identifiers, such as ANSI_CHARSET, known to form descriptions.
    static void registerIdentifiers();

signals:
    void changed();

private:
    int m_charset = 1;
    TColor m_color = TColors::clWindowText;
    int m_height = -11;
    QString m_name = QStringLiteral("MS Sans Serif");
    Controls::TFontStyles m_style;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "address/BaseAddressEntry.h"

#include "HexDigit.h"
#include "address/TBaseAddress.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace BaseAddressEntry {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

// A screen reader speaks a changed description only of the control that has the focus, which
// after Enter is the field, not the drawing: the field carries what the switch shows in front of
// its own description, so that the positions reach a reader after Enter and whenever the field
// gets the focus. An earlier Enter's line is replaced.
void describeSwitch(QLineEdit &field, const TBaseAddress &drawing)
{
    const auto line = [&drawing](const QString &positions) {
        return QCoreApplication::translate("BaseAddressEntry", "%1: %2",
                                           "the switch drawing's name, then its positions")
            .arg(drawing.accessibleName(), positions);
    };
    QString own = field.accessibleDescription();
    if (own.startsWith(line(QString())))
        own = own.section(u'\n', 1);
    const QString shown = line(drawing.accessibleDescription());
    field.setAccessibleDescription(own.isEmpty() ? shown : shown + u'\n' + own);
}
} // namespace

QString normalised(const QString &text)
{
    // One pass gives what reading the text again and again, each time dropping the character
    // the reading refused (a non-digit, or a digit that would overflow 32 bits), ends with.
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c.unicode());
        if (digit >= 0 && value <= 0x0FFFFFFF)
            value = value << 4 | quint32(digit);
    }
    const auto signedValue = qint32(value);
    qint64 eighths = signedValue >> 3;
    const int remainder = signedValue & 7;
    if (remainder > 4 || (remainder == 4 && (eighths & 1)))
        ++eighths;
    const qint64 address = std::clamp<qint64>(eighths * 8, MinAddress, MaxAddress);
    return QString::number(address, 16).toUpper();
}

void keyPress(QLineEdit &field, TBaseAddress &drawing, QChar &key)
{
    const char16_t u = key.unicode();
    if (u == Backspace)
        return;
    if (hexDigitValue(u) >= 0) {
        key = key.toUpper();
        return;
    }
    if (u == Enter) {
        field.setText(normalised(field.text()));
        drawing.setBaseAddressStr(field.text());
        describeSwitch(field, drawing);
    }
    key = QChar();
}

} // namespace BaseAddressEntry

#include "address/BaseAddressEntry.h"

#include "HexDigit.h"
#include "address/TBaseAddress.h"

#include <QLineEdit>

#include <algorithm>

namespace BaseAddressEntry {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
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
    }
    key = QChar();
}

} // namespace BaseAddressEntry

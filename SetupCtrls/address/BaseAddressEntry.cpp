#include "address/BaseAddressEntry.h"

#include "address/TBaseAddress.h"

#include <QLineEdit>

#include <algorithm>

namespace BaseAddressEntry {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

int hexDigit(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
} // namespace

QString normalised(const QString &text)
{
    // One pass gives what reading the text again and again, each time dropping the character
    // the reading refused (a non-digit, or a digit that would overflow 32 bits), ends with.
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c.unicode());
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
    if (u == Backspace || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'))
        return;
    if (u >= u'a' && u <= u'f') {
        key = QChar(u - u'a' + u'A');
        return;
    }
    if (u == Enter) {
        field.setText(normalised(field.text()));
        drawing.setBaseAddressStr(field.text());
    }
    key = QChar();
}

} // namespace BaseAddressEntry

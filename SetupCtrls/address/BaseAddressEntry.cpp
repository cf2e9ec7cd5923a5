// SPDX-License-Identifier: MIT
#include "address/BaseAddressEntry.h"

#include "HexDigit.h"
#include "address/AddressEntry.h"
#include "address/TBaseAddress.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace SetupCtrls {

namespace BaseAddressEntry {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

} // namespace

namespace {
struct Reading
{
    qint32 value = 0;   // what the text reads as
    qint64 rounded = 0; // to the nearest multiple of 8
    qint64 address = 0; // brought into range
};

Reading read(const QString &text)
{
    // One pass gives what reading the text again and again, each time dropping the character
    // the reading refused (a non-digit, or a digit that would overflow 32 bits), ends with.
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c.unicode());
        if (digit >= 0 && value <= 0x0FFFFFFF)
            value = value << 4 | quint32(digit);
    }
    Reading r;
    r.value = qint32(value);
    qint64 eighths = r.value >> 3;
    const int remainder = r.value & 7;
    if (remainder > 4 || (remainder == 4 && (eighths & 1)))
        ++eighths;
    r.rounded = eighths * 8;
    r.address = std::clamp<qint64>(r.rounded, MinAddress, MaxAddress);
    return r;
}

QString hex(qint64 value)
{
    return QString::number(value, 16).toUpper();
}
} // namespace

QString normalised(const QString &text)
{
    return hex(read(text).address);
}

QString correction(const QString &text)
{
    const Reading r = read(text);
    if (r.value == r.address)
        return {};
    const QString change = text.trimmed() + QStringLiteral(" → ") + hex(r.address);
    if (r.rounded < MinAddress)
        return QCoreApplication::translate("SetupCtrls::BaseAddressEntry",
                                           "%1: the lowest address is %2.")
            .arg(change, hex(MinAddress));
    if (r.rounded > MaxAddress)
        return QCoreApplication::translate("SetupCtrls::BaseAddressEntry",
                                           "%1: the highest address is %2.")
            .arg(change, hex(MaxAddress));
    return QCoreApplication::translate("SetupCtrls::BaseAddressEntry",
                                       "%1: addresses are multiples of 8.")
        .arg(change);
}

void keyPress(QLineEdit &field, TBaseAddress &drawing, QChar &key)
{
    // Made at the first key, so that leaving the field applies what was typed.
    AddressEntry &entry = AddressEntry::of(field, drawing);
    const char16_t u = key.unicode();
    if (u == Backspace)
        return;
    if (hexDigitValue(u) >= 0) {
        key = key.toUpper();
        return;
    }
    if (u == Enter)
        entry.apply();
    key = QChar();
}

} // namespace BaseAddressEntry

} // namespace SetupCtrls

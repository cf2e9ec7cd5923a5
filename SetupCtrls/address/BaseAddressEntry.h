// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QChar>
#include <QString>

class QLineEdit;

namespace SetupCtrls {

class TBaseAddress;

// The base-address entry field: only hexadecimal digits can be typed into it, and Enter turns
// whatever it holds into a valid base address, a multiple of 8 from $100 to $3F0, which the field
// then shows and the switch drawing is set to.
namespace BaseAddressEntry {

constexpr int MinAddress = 0x100;
constexpr int MaxAddress = 0x3F0;

// The base address that `text` stands for, in upper-case hexadecimal without leading zeros. Every
// character that is not a hexadecimal digit is dropped, and every digit after the eighth
// significant one; eight digits with the top bit set read as a negative number. The value is
// divided by 8 to the nearest integer (exact halves to the even one), multiplied by 8 and
// brought into range. A text without any digit reads as 0, so it gives the lowest address.
SETUPCTRLS_EXPORT QString normalised(const QString &text);

// What reading `text` as a base address changed, with the reason ("2C3 → 2C0: addresses are
// multiples of 8."); empty when the text already reads as the address it gives, leading zeros
// aside.
SETUPCTRLS_EXPORT QString correction(const QString &text);

// The key filter of the field, for a key-press event: Backspace and 0-9, A-F pass, a-f pass in
// upper case, everything else is swallowed (set to QChar()). Enter is swallowed after applying
// the field's address (AddressEntry::apply): the field shows the normalised address, `drawing`
// is set to it, and the switch's positions and the words on the address go into the field's
// accessible description. The first call makes the field's AddressEntry, so that leaving the
// field after an edit applies it too.
SETUPCTRLS_EXPORT void keyPress(QLineEdit &field, TBaseAddress &drawing, QChar &key);

} // namespace BaseAddressEntry

} // namespace SetupCtrls

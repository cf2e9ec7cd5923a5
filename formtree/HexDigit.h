// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace SetupCtrls {

// The value of a hexadecimal digit of either case, or -1 for any other character.
constexpr int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

namespace HexDigitDetail {
// hexDigitValue by table, with 0x100 for a non-digit, so that a pair is one lookup each and an
// OR tells whether either was no digit.
constexpr std::array<int, 256> table = [] {
    std::array<int, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[c] = hexDigitValue(char16_t(c)) < 0 ? 0x100 : hexDigitValue(char16_t(c));
    return values;
}();
} // namespace HexDigitDetail

// The byte that two hexadecimal digits spell, high digit first, or -1 when either is no digit.
constexpr int hexPairValue(unsigned char high, unsigned char low)
{
    const int value = HexDigitDetail::table[high] << 4 | HexDigitDetail::table[low];
    return value > 0xFF ? -1 : value;
}

} // namespace SetupCtrls

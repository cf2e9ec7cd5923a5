// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace SetupCtrls::FormWords {

// What a description's text calls a word, shared by the parser and the editor that must find the
// same words in it.
constexpr bool isIdentStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool isIdentChar(char c)
{
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The dotted identifier ("Picture.Data") that starts at pos, or nothing.
inline QByteArray dottedWordAt(const QByteArray &text, qsizetype pos)
{
    qsizetype end = pos;
    if (end >= text.size() || !isIdentStart(text.at(end)))
        return {};
    while (end < text.size()) {
        if (isIdentChar(text.at(end)))
            ++end;
        else if (text.at(end) == '.' && end + 1 < text.size() && isIdentStart(text.at(end + 1)))
            end += 2;
        else
            break;
    }
    return text.mid(pos, end - pos);
}

// A word at pos is a keyword ("object", "end") only when it does not start an assignment to a
// property of the same name.
inline bool isKeywordAt(const QByteArray &text, qsizetype pos, const QByteArray &word)
{
    qsizetype at = pos + word.size();
    while (at < text.size() && (text.at(at) == ' ' || text.at(at) == '\t'))
        ++at;
    return at >= text.size() || text.at(at) != '=';
}

} // namespace SetupCtrls::FormWords

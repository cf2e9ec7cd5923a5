// SPDX-License-Identifier: MIT
#pragma once

#include "FormError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace SetupCtrls {

// A form description as the readers hand it to the loader: either front end, text or compiled,
// produces this tree, so a fault in its syntax is reported before any object exists.
namespace FormTree {

// Bounds a hostile file: the depth keeps the recursive parsers and the loader off the stack limit.
constexpr int MaxDepth = 64;
constexpr int MaxObjects = 10000;

[[noreturn]] inline void fail(int line, const QString &message)
{
    throw FormError(line, message);
}

inline QString quoted(const QByteArray &name)
{
    return u'\'' + QString::fromUtf8(name) + u'\'';
}

inline bool sameWord(const QByteArray &word, const char *keyword)
{
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

struct Value
{
    enum Kind { Ident, Integer, Float, String, Set, List, Binary };
    Kind kind = Ident;
    int line = 0;
    QByteArray ident;
    qint64 integer = 0;
    // Hex literals are bit patterns: $80000005 is a valid (negative) 32-bit value.
    bool hex = false;
    double real = 0;
    QString string;
    QList<QByteArray> set;
    QStringList list;
    QByteArray binary;
};

// The int a number stands for, as the reader and the build-time check both take it: a hex literal
// up to $FFFFFFFF as its 32-bit pattern, a decimal one when it fits; none for anything else.
inline std::optional<int> integerOf(const Value &value)
{
    if (value.kind != Value::Integer)
        return std::nullopt;
    if (value.hex && value.integer >= 0 && value.integer <= 0xFFFFFFFF)
        return int(quint32(value.integer));
    if (value.integer < std::numeric_limits<int>::min() ||
        value.integer > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value.integer);
}

// True or False, in any case; none for anything else.
inline std::optional<bool> booleanOf(const Value &value)
{
    if (value.kind == Value::Ident && sameWord(value.ident, "True"))
        return true;
    if (value.kind == Value::Ident && sameWord(value.ident, "False"))
        return false;
    return std::nullopt;
}

struct PropertyNode
{
    QByteArray path;
    int line = 0;
    Value value;
};

struct ObjectNode
{
    QByteArray name;
    QByteArray className;
    int line = 0;
    std::vector<PropertyNode> properties;
    std::vector<ObjectNode> children;
};

} // namespace FormTree

} // namespace SetupCtrls

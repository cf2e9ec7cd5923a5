// SPDX-License-Identifier: MIT
#include "FormRules.h"

#include "PictureData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace SetupCtrls {

using namespace FormTree;
using FormSchema::Property;

namespace FormRules {

namespace {

// Decides which properties a form may set and with what values, and words the faults. follow()
// walks a dotted path through a Scope to a Target, either a declared property or one of the
// built-in ones of a control. The value then goes to convert() for the first and to controlValue()
// for the second, which return it as a QVariant. A breach ends in fail() with the line of the
// object, the property or the value. Class lookups and identifier words come from the caller's
// Scope and Identifiers, and no state is kept between calls.
struct ControlName
{
    const char *name;
    ControlProperty control;
};

// Read both for the lookup and for the suggestions. An entry added here needs the array size
// raised, and controlValue() takes it as an integer unless it is named there.
constexpr std::array<ControlName, 7> ControlNames{{{"Left", ControlProperty::Left},
                                                   {"Top", ControlProperty::Top},
                                                   {"Width", ControlProperty::Width},
                                                   {"Height", ControlProperty::Height},
                                                   {"TabOrder", ControlProperty::TabOrder},
                                                   {"Visible", ControlProperty::Visible},
                                                   {"Enabled", ControlProperty::Enabled}}};

ControlProperty controlProperty(const QByteArray &name)
{
    for (const ControlName &control : ControlNames) {
        // Compared by case, so left is not Left; the suggestion can still offer Left, as
        // distance() ignores case.
        if (name == control.name)
            return control.control;
    }
    return ControlProperty::None;
}

QList<QByteArray> controlPropertyNames()
{
    QList<QByteArray> names;
    for (const ControlName &control : ControlNames)
        names.append(control.name);
    return names;
}

[[noreturn]] void invalidValue(const PropertyNode &node, const QString &hint = {})
{
    FormRules::invalidValue(node.path, node.value.line, hint);
}

// The number a word of an enumeration or a set stands for; the words are told apart by case.
int enumValue(const Property &property, const QByteArray &word, const PropertyNode &node)
{
    const qsizetype index = property.values.indexOf(word);
    if (index < 0)
        fail(node.value.line, QStringLiteral("unknown value %1 for property %2")
                                      .arg(quoted(word), quoted(node.path)) +
                                  suggestion(word, property.values));
    return property.numbers.value(index);
}

int intValue(const PropertyNode &node, const Identifiers &identifiers)
{
    const Value &value = node.value;
    if (value.kind == Value::Ident) {
        if (const std::optional<int> number = identifiers.value(value.ident))
            return *number;
        invalidValue(node, suggestion(value.ident, identifiers.names()));
    }
    if (const std::optional<int> number = integerOf(value))
        return *number;
    invalidValue(node);
}

// Optimal string alignment distance, ignoring case, or limit + 1 once it is known to exceed it.
int distance(const QByteArray &a, const QByteArray &b, int limit)
{
    const QByteArray x = a.toLower();
    const QByteArray y = b.toLower();
    // Each letter of difference in length costs at least one step, so such a pair is settled
    // without the table.
    if (std::abs(x.size() - y.size()) > limit)
        return limit + 1;
    // Three rows of the table: previous for i - 2 letters of x, row for i - 1 and current for i.
    // Cell j is the cost of turning those letters into the first j of y.
    std::vector<int> previous(size_t(y.size()) + 1), row(previous.size()), current(row.size());
    for (qsizetype j = 0; j <= y.size(); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        current[0] = int(i);
        int best = current[0];
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const int cost = x.at(i - 1) == y.at(j - 1) ? 0 : 1;
            int d = std::min(
                {row[size_t(j)] + 1, current[size_t(j - 1)] + 1, row[size_t(j - 1)] + cost});
            // Two neighbours exchanged count as one slip, read from two rows back: Widht to Width
            // costs 1, where two replacements would cost 2.
            if (i > 1 && j > 1 && x.at(i - 1) == y.at(j - 2) && x.at(i - 2) == y.at(j - 1))
                d = std::min(d, previous[size_t(j - 2)] + 1);
            current[size_t(j)] = d;
            best = std::min(best, d);
        }
        // Costs do not shrink from this row on. A swap skips it, but the row before holds at least
        // limit in each cell, as a cell exceeds the one above by at most one, and the swap adds
        // one.
        if (best > limit)
            return limit + 1;
        previous.swap(row);
        row.swap(current);
    }
    return row[size_t(y.size())];
}

[[noreturn]] void unknownProperty(const PropertyNode &node, const QByteArray &name,
                                  const QByteArray &className, const QList<QByteArray> &names)
{
    fail(node.line, QStringLiteral("unknown property %1 of class %2")
                            .arg(quoted(name), QString::fromUtf8(className)) +
                        suggestion(name, names));
}

} // namespace

std::optional<Target> follow(Scope &scope, const PropertyNode &node)
{
    const QList<QByteArray> segments = node.path.split('.');
    // Every segment but the last must lead to an object. In Picture.Data, Picture is looked up and
    // entered here and Data is judged below.
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        const Property *holder = scope.property(segments.at(i));
        if (!holder)
            unknownProperty(node, segments.at(i), scope.className(), scope.propertyNames());
        if (holder->kind != Property::Holder && holder->kind != Property::Reference)
            holdsNoObject(node, segments.at(i));
        if (!scope.enter(segments.at(i), *holder, node))
            return std::nullopt;
    }
    const QByteArray &name = segments.last();
    const Property *property = scope.property(name);
    if (!property) {
        // A declared property has precedence; the built-in names count only where the class
        // declares none of that name.
        const ControlProperty control =
            scope.isControl() ? controlProperty(name) : ControlProperty::None;
        if (control != ControlProperty::None)
            return Target{nullptr, control};
        QList<QByteArray> names = scope.propertyNames();
        if (scope.isControl())
            names += controlPropertyNames();
        unknownProperty(node, name, scope.className(), names);
    }
    // Only the last segment is set, so a read-only property may still be passed through on the
    // way.
    if (!property->writable)
        fail(node.line, QStringLiteral("property %1 is read-only").arg(quoted(node.path)));
    return Target{property, ControlProperty::None};
}

QVariant controlValue(ControlProperty control, const PropertyNode &node, const Identifiers &)
{
    const Value &value = node.value;
    if (control == ControlProperty::Visible || control == ControlProperty::Enabled) {
        if (const std::optional<bool> flag = booleanOf(value))
            return *flag;
        invalidValue(node);
    }
    // Positions and sizes are numbers, never a colour's or a charset's word.
    if (const std::optional<int> number = integerOf(value))
        return *number;
    invalidValue(node);
}

// The kind of the property decides which kinds of value are taken and what the QVariant holds.
// References and events come back as the bare name, which the caller has to resolve. The
// invalidValue() calls do not return, so no case runs into the next.
QVariant convert(const Property &property, const PropertyNode &node, const Identifiers &identifiers)
{
    const Value &value = node.value;
    switch (property.kind) {
    case Property::Event:
    case Property::Reference:
    case Property::Holder:
        if (value.kind != Value::Ident)
            invalidValue(node);
        return value.ident;
    case Property::Set: {
        if (value.kind != Value::Set)
            invalidValue(node);
        int bits = 0;
        // The numbers are combined as bits: words numbered 1 and 4 give 5, a repeated word changes
        // nothing and an empty set gives 0.
        for (const QByteArray &word : value.set)
            bits |= enumValue(property, word, node);
        return bits;
    }
    case Property::Enum:
        if (value.kind != Value::Ident)
            invalidValue(node);
        return enumValue(property, value.ident, node);
    case Property::Int:
        return intValue(node, identifiers);
    case Property::Bool:
        if (const std::optional<bool> flag = booleanOf(value))
            return *flag;
        invalidValue(node);
    case Property::Float:
        if (value.kind == Value::Float)
            return value.real;
        if (value.kind == Value::Integer)
            return double(value.integer);
        invalidValue(node);
    case Property::String:
        if (value.kind != Value::String)
            invalidValue(node);
        return value.string;
    case Property::List:
        if (value.kind != Value::List)
            invalidValue(node);
        return value.list;
    case Property::Binary:
        if (value.kind != Value::Binary)
            invalidValue(node);
        return value.binary;
    case Property::Picture:
        if (value.kind != Value::Binary)
            invalidValue(node);
        if (const QString problem = PictureData::problem(value.binary); !problem.isEmpty())
            fail(value.line, cannotSet(node.path, problem));
        return value.binary;
    case Property::Unsupported:
        break;
    }
    fail(value.line, QStringLiteral("property %1 has a type the reader cannot set (%2)")
                         .arg(quoted(node.path), QString::fromUtf8(property.typeName)));
}

void invalidValue(const QByteArray &path, int line, const QString &hint)
{
    fail(line, QStringLiteral("invalid value for property %1").arg(quoted(path)) + hint);
}

void duplicateName(const ObjectNode &node)
{
    fail(node.line, QStringLiteral("duplicate name %1").arg(quoted(node.name)));
}

void unknownClass(const ObjectNode &node, const QList<QByteArray> &classNames)
{
    fail(node.line, QStringLiteral("unknown class %1").arg(quoted(node.className)) +
                        suggestion(node.className, classNames));
}

void holdsNoObject(const PropertyNode &node, const QByteArray &segment)
{
    fail(node.line, QStringLiteral("cannot set property %1: %2 holds no object")
                        .arg(quoted(node.path), quoted(segment)));
}

void unresolvedReference(const Value &value, const QByteArray &path)
{
    fail(value.line, QStringLiteral("unresolved reference %1 in property %2")
                         .arg(quoted(value.ident), quoted(path)));
}

void wrongReference(const Value &value, const QByteArray &path, const QByteArray &expectedClass)
{
    fail(value.line, QStringLiteral("reference %1 in property %2 is not a %3")
                         .arg(quoted(value.ident), quoted(path), QString::fromUtf8(expectedClass)));
}

// The order matters: parametersMatch says something only for a single candidate, so none and
// several are refused first. Two methods of the name are ambiguous even if just one has fitting
// parameters.
void checkHandler(const Value &value, qsizetype candidates, bool parametersMatch,
                  const QList<QByteArray> &expected,
                  const std::function<QList<QByteArray>()> &methodNames)
{
    if (candidates == 0)
        fail(value.line, QStringLiteral("unknown event handler %1").arg(quoted(value.ident)) +
                             suggestion(value.ident, methodNames()));
    if (candidates > 1)
        fail(value.line, QStringLiteral("ambiguous event handler %1").arg(quoted(value.ident)));
    if (!parametersMatch)
        fail(value.line, QStringLiteral("handler %1 has the wrong parameters (expected %2)")
                             .arg(quoted(value.ident), QString::fromUtf8(expected.join(", "))));
}

// Returns the text instead of throwing, so that the caller chooses the line; convert() takes the
// value's.
QString cannotSet(const QByteArray &path, const QString &why)
{
    return QStringLiteral("cannot set property %1: %2").arg(quoted(path), why);
}

// The limit follows the length of the word: up to 7 letters allow 1 slip, 8 to 11 allow 2, and 12
// or more allow 3. So Widht brings up Width, unless another candidate is just as near.
QString suggestion(const QByteArray &word, const QList<QByteArray> &candidates)
{
    // About one slip in four letters, at most three.
    const int limit = std::clamp(int(word.size() / 4), 1, 3);
    int best = limit + 1;
    const QByteArray *nearest = nullptr;
    bool tied = false;
    for (const QByteArray &candidate : candidates) {
        const int d = distance(word, candidate, limit);
        if (d < best) {
            best = d;
            nearest = &candidate;
            tied = false;
        } else if (d == best && nearest && *nearest != candidate) {
            // Two different candidates equally near leave no clear answer. The same name listed
            // twice, as an overloaded method gives, is no tie.
            tied = true;
        }
    }
    // The word itself can be among the candidates, for example a class that is registered but has
    // no entry in the schema; it is not offered back.
    if (!nearest || tied || *nearest == word)
        return {};
    return QStringLiteral(" (did you mean %1?)").arg(quoted(*nearest));
}

} // namespace FormRules

} // namespace SetupCtrls

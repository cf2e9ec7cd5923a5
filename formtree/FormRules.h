// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"
#include "FormTree.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <functional>
#include <optional>

namespace SetupCtrls {

// The rules of a form description, written once: the form reader applies them to the objects it
// makes, the build-time check (FormChecker) to the schema of the classes, and both report a
// broken rule in the same words, as a FormError on its line. A property's description is a
// FormSchema::Property, which the reader makes from the meta-object and the check reads from the
// schema. Where a name is misspelled, the fault suggests the nearest known one.
namespace FormRules {

// The words an integer property may take instead of a number (clBtnFace), whatever their case.
class Identifiers
{
public:
    virtual ~Identifiers() = default;
    virtual std::optional<int> value(const QByteArray &word) const = 0;
    virtual QList<QByteArray> names() const = 0;
};

// The class whose properties a path walks, as the reader (an object) or the check (a class of the
// schema) knows it.
class Scope
{
public:
    virtual ~Scope() = default;
    virtual QByteArray className() const = 0;
    // A control takes the properties the reader gives every control (ControlProperty).
    virtual bool isControl() const = 0;
    // Null for a name the class has no property of.
    virtual const FormSchema::Property *property(const QByteArray &name) = 0;
    virtual QList<QByteArray> propertyNames() const = 0;
    // Moves into the object that the holder or reference property holds: false when only the
    // running program knows which class it is. Throws FormError when it holds none.
    virtual bool enter(const QByteArray &name, const FormSchema::Property &property,
                       const FormTree::PropertyNode &node) = 0;
};

// The properties the reader gives every control that has none of that name itself.
enum class ControlProperty { None, Left, Top, Width, Height, TabOrder, Visible, Enabled };

// Where a property's path leads: a property of a class, or a control property.
struct Target
{
    const FormSchema::Property *property = nullptr;
    ControlProperty control = ControlProperty::None;
};

// Follows the dotted path of the property from scope; throws FormError for a name the class does
// not have, a segment that holds no object or a read-only property. Nothing where the path leads
// into an object that only the running program knows.
std::optional<Target> follow(Scope &scope, const FormTree::PropertyNode &node);

// The value a control property takes: an int for Left, Top, Width, Height and TabOrder, a bool
// for Visible and Enabled. Throws FormError for any other value.
QVariant controlValue(ControlProperty control, const FormTree::PropertyNode &node,
                      const Identifiers &identifiers);

// The value the property takes: an int for an integer, an enumeration or a set, a bool, a
// double, a QString, a QStringList or a QByteArray, for picture data only once its layout and its
// JPEG frame are sound. For a reference, a holder or an event, the identifier it names, which the
// caller resolves once every object exists. Throws FormError for a value the property does not
// take.
QVariant convert(const FormSchema::Property &property, const FormTree::PropertyNode &node,
                 const Identifiers &identifiers);

// The fault of a value the property does not take, with a hint such as a suggestion().
[[noreturn]] void invalidValue(const QByteArray &path, int line, const QString &hint = {});

// The faults found while the objects are made and their references resolved.
[[noreturn]] void duplicateName(const FormTree::ObjectNode &node);
[[noreturn]] void unknownClass(const FormTree::ObjectNode &node,
                               const QList<QByteArray> &classNames);
[[noreturn]] void holdsNoObject(const FormTree::PropertyNode &node, const QByteArray &segment);
[[noreturn]] void unresolvedReference(const FormTree::Value &value, const QByteArray &path);
[[noreturn]] void wrongReference(const FormTree::Value &value, const QByteArray &path,
                                 const QByteArray &expectedClass);

// Throws FormError unless exactly one method of the root has the handler's name (candidates of
// them) and, when there is one, its parameters match the event's (expected). methodNames gives
// every method's name, asked only for a fault.
void checkHandler(const FormTree::Value &value, qsizetype candidates, bool parametersMatch,
                  const QList<QByteArray> &expected,
                  const std::function<QList<QByteArray>()> &methodNames);

// "cannot set property 'Path': why", for a value a property refuses.
QString cannotSet(const QByteArray &path, const QString &why);

// " (did you mean 'Word'?)" for the one candidate nearest to word, when it is near enough to be a
// misspelling of it; empty otherwise.
QString suggestion(const QByteArray &word, const QList<QByteArray> &candidates);

} // namespace FormRules

} // namespace SetupCtrls

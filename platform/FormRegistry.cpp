// SPDX-License-Identifier: MIT
#include "FormRegistry.h"

#include "FormClassName.h"

#include <QHash>

#include <algorithm>

namespace SetupCtrls {

using FormSchema::Property;

namespace {

// Keeps two process-wide tables, one of event types with their binders and one of named integer
// constants, and classifies Qt properties with their help. Both are created on first use, so
// registration may run during static initialisation whatever the order of the source files.
// Registration has to come before the lookups: describe reports a std::function property as an
// event only once its type is in the table, and as unsupported before that.
QHash<int, FormRegistry::EventBinding> &eventBindings()
{
    static QHash<int, FormRegistry::EventBinding> bindings;
    return bindings;
}

struct IdentifierList
{
    const char *kind;
    std::span<const FormRegistry::Identifier> identifiers;
};

QList<IdentifierList> &identifierLists()
{
    static QList<IdentifierList> lists;
    return lists;
}

// Returns the names and appends their values to numbers, so that index i means the same key in
// both as long as numbers starts empty.
QList<QByteArray> keys(const QMetaEnum &metaEnum, QList<int> &numbers)
{
    QList<QByteArray> keys;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        keys.append(metaEnum.key(i));
        numbers.append(metaEnum.value(i));
    }
    return keys;
}

} // namespace

void FormRegistry::registerIdentifiers(const char *kind, std::span<const Identifier> identifiers)
{
    QList<IdentifierList> &lists = identifierLists();
    // Kinds are compared by their text, as equal literals in different modules may have different
    // addresses. A replaced list keeps its place, and with it its rank in identifierValue.
    const auto known = std::find_if(lists.begin(), lists.end(), [kind](const IdentifierList &list) {
        return qstrcmp(list.kind, kind) == 0;
    });
    if (known != lists.end())
        known->identifiers = identifiers;
    else
        lists.append({kind, identifiers});
}

// The lists are searched in the order their kinds were first registered and the first match wins.
// A missing word gives nullopt, because 0 can be a valid value.
std::optional<int> FormRegistry::identifierValue(const QByteArray &word)
{
    for (const IdentifierList &list : std::as_const(identifierLists())) {
        for (const Identifier &identifier : list.identifiers) {
            if (word.compare(identifier.name, Qt::CaseInsensitive) == 0)
                return identifier.value;
        }
    }
    return std::nullopt;
}

QList<QByteArray> FormRegistry::identifierNames()
{
    QList<QByteArray> names;
    for (const IdentifierList &list : std::as_const(identifierLists())) {
        for (const Identifier &identifier : list.identifiers)
            names.append(identifier.name);
    }
    return names;
}

bool FormRegistry::Parameter::matches(const QMetaMethod &method, int index) const
{
    const QByteArray spelled = method.parameterTypeName(index);
    if (spelled == name)
        return true;
    // Reached when the spelling differs, as with an alias. Both sides must agree on being a
    // reference, and the type must be valid, since two unknown types would otherwise compare as
    // equal.
    return spelled.endsWith('&') == reference && method.parameterMetaType(index).isValid() &&
           method.parameterMetaType(index) == type;
}

void FormRegistry::registerEventBinder(QMetaType eventType, QList<Parameter> parameters,
                                       EventBinder binder)
{
    // Keyed by the type's id, so registering the same std::function type again replaces its
    // parameters and binder.
    eventBindings().insert(eventType.id(), {std::move(parameters), std::move(binder)});
}

bool FormRegistry::isEvent(const QMetaProperty &property)
{
    return eventBinding(property.metaType()) != nullptr;
}

// The pointer leads into the hash, and a later registration may move the entries, so it is meant
// for use at once and not for keeping.
const FormRegistry::EventBinding *FormRegistry::eventBinding(QMetaType type)
{
    const auto it = eventBindings().constFind(type.id());
    return it == eventBindings().constEnd() ? nullptr : &*it;
}

FormSchema::Property FormRegistry::describe(const QMetaProperty &property)
{
    Property p;
    p.writable = property.isWritable();
    p.typeName = property.typeName();
    const QMetaType type = property.metaType();
    if (const EventBinding *binding = eventBinding(type)) {
        p.kind = Property::Event;
        for (const Parameter &parameter : binding->parameters)
            p.parameters.append(parameter.name);
    } else if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        // A writable object pointer takes the name of another component, while a read-only one
        // holds a sub-object that a path can enter.
        p.kind = p.writable ? Property::Reference : Property::Holder;
        if (const QMetaObject *target = type.metaObject())
            p.className = formClassName(*target);
    } else if (property.isFlagType()) {
        // Tested before the enum case because Qt reports a flag property as an enum type too; the
        // other way round, sets would be taken for single values.
        p.kind = Property::Set;
        p.values = keys(property.enumerator(), p.numbers);
    } else if (property.isEnumType()) {
        p.kind = Property::Enum;
        p.values = keys(property.enumerator(), p.numbers);
    } else {
        // The match is on exact types: a 64-bit or unsigned integer property is not taken as Int
        // and ends as Unsupported.
        switch (type.id()) {
        case QMetaType::Int:
            p.kind = Property::Int;
            break;
        case QMetaType::Bool:
            p.kind = Property::Bool;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            p.kind = Property::Float;
            break;
        case QMetaType::QString:
            p.kind = Property::String;
            break;
        case QMetaType::QStringList:
            p.kind = Property::List;
            break;
        case QMetaType::QByteArray:
            p.kind = Property::Binary;
            break;
        default:
            p.kind = Property::Unsupported;
        }
    }
    return p;
}

} // namespace SetupCtrls

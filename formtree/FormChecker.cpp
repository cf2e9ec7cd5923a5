// SPDX-License-Identifier: MIT
#include "FormChecker.h"

#include <QtEndian>

#include <optional>
#include <vector>

using namespace FormTree;
using FormSchema::Property;

namespace {

// Walks a form's tree once, collecting faults in a list instead of stopping at the first. check()
// settles the root's class, then checkObject() goes down the tree: an object's properties first,
// then its children, each entered in m_named before its own properties are looked at. A property's
// dotted path is followed through the schema to the class that declares its last part, and the
// value is compared with the kind found there. References may name objects further down, so they
// wait in m_deferred and are resolved after the walk, when every name has been entered.
class Checker
{
public:
    explicit Checker(const FormSchema::Schema &schema) : m_schema(schema) {}

    QList<FormError> check(const ObjectNode &form)
    {
        // A program's own window class is not in the kit's schema: it is checked as the host.
        const FormSchema::Class *root = findClass(form.className);
        // For a root class the schema lacks, the list becomes its own name followed by the host
        // class and its bases, so a reference to the form that expects any of these is accepted.
        QList<QByteArray> inherits{form.className};
        if (!root) {
            root = findClass(m_schema.hostClass);
            if (root)
                inherits += root->inherits;
        } else {
            inherits = root->inherits;
        }
        // Entered before the children, so a child with the form's own name is a duplicate.
        m_named.insert(form.name, inherits);
        // With neither the root's class nor the host class in the schema there is nothing to check
        // against, and the list stays empty.
        if (root)
            checkObject(*root, form);
        // These faults therefore follow all those of the walk, in the order the references were
        // met.
        for (const Deferred &deferred : m_deferred)
            resolve(deferred);
        return m_faults;
    }

private:
    // A reference waiting for the names to be complete: the object named, the property's path for
    // messages, the class wanted (empty for any) and the value's line.
    struct Deferred
    {
        QByteArray ident;
        QByteArray path;
        QByteArray expected;
        int line = 0;
    };

    const FormSchema::Class *findClass(const QByteArray &name) const
    {
        // The pointer leads into the schema's own hash and holds as long as the schema is left
        // unchanged.
        const auto it = m_schema.classes.constFind(name);
        return it == m_schema.classes.constEnd() ? nullptr : &*it;
    }

    void fault(int line, const QString &message) { m_faults.append(FormError(line, message)); }

    void checkObject(const FormSchema::Class &c, const ObjectNode &node)
    {
        for (const PropertyNode &property : node.properties)
            checkProperty(c, property);
        for (const ObjectNode &child : node.children) {
            // The first object keeps the name. The second is skipped with its properties and
            // children, so nothing below it is checked or entered in m_named.
            if (m_named.contains(child.name)) {
                fault(child.line, QStringLiteral("duplicate name %1").arg(quoted(child.name)));
                continue;
            }
            // Two steps: the name in the description gives the class it creates, then that class
            // is looked up. A class the schema describes but does not register is refused here,
            // while the root is looked up directly.
            const FormSchema::Class *childClass =
                findClass(m_schema.registered.value(child.className));
            if (!childClass) {
                fault(child.line, QStringLiteral("unknown class %1").arg(quoted(child.className)));
                // Named all the same, so that references to it add no faults of their own.
                m_named.insert(child.name, {});
                continue;
            }
            m_named.insert(child.name, childClass->inherits);
            checkObject(*childClass, child);
        }
    }

    static QString unknownProperty(const QByteArray &name, const FormSchema::Class &c)
    {
        // The first entry of inherits is the class itself; value(0) yields an empty name for an
        // empty list, where at(0) would be out of bounds.
        return QStringLiteral("unknown property %1 of class %2")
            .arg(quoted(name), QString::fromUtf8(c.inherits.value(0)));
    }

    void invalid(const PropertyNode &property)
    {
        // Reported on the value's line, whereas faults in the path use the property's own line.
        fault(property.value.line,
              QStringLiteral("invalid value for property %1").arg(quoted(property.path)));
    }

    void checkProperty(const FormSchema::Class &c, const PropertyNode &property)
    {
        // "Font.Height" gives two segments: the loop runs once and moves target to the class held
        // by Font, and Height is then looked up there. A name without a dot skips the loop.
        const QList<QByteArray> segments = property.path.split('.');
        const FormSchema::Class *target = &c;
        for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
            const auto it = target->properties.constFind(segments.at(i));
            if (it == target->properties.constEnd())
                return fault(property.line, unknownProperty(segments.at(i), *target));
            if (it->kind != Property::Holder && it->kind != Property::Reference)
                return fault(property.line,
                             QStringLiteral("cannot set property %1: %2 holds no object")
                                 .arg(quoted(property.path), quoted(segments.at(i))));
            // The class the property is declared with; a subclass it holds at run time may know
            // more, and one it does not hold yet is found missing at run time only.
            target = findClass(it->className);
            // A class that is not in the schema, or not stated, says nothing about the rest of the
            // path, so the property passes unchecked.
            if (!target)
                return;
        }
        const QByteArray &name = segments.last();
        const auto it = target->properties.constFind(name);
        if (it == target->properties.constEnd()) {
            // Properties the class declares come first; the common control ones are a fallback.
            // checkControlProperty() returns true even after reporting a bad value, so a property
            // never gets a second fault for an unknown name.
            if (!target->control || !checkControlProperty(name, property))
                fault(property.line, unknownProperty(name, *target));
            return;
        }
        // Only the last segment must be writable. Those before it are just passed through, which
        // is how a read-only Font still lets Font.Height be set.
        if (!it->writable)
            return fault(property.line,
                         QStringLiteral("property %1 is read-only").arg(quoted(property.path)));
        checkValue(*it, property);
    }

    // The properties the reader gives every control; false for another name.
    bool checkControlProperty(const QByteArray &name, const PropertyNode &property)
    {
        const Value &value = property.value;
        // Names are compared exactly, including their case.
        if (name == "Left" || name == "Top" || name == "Width" || name == "Height" ||
            name == "TabOrder") {
            if (value.kind != Value::Integer || !toInt(value))
                invalid(property);
            return true;
        }
        if (name == "Visible" || name == "Enabled") {
            if (!booleanOf(value))
                invalid(property);
            return true;
        }
        return false;
    }

    // The result tells only whether the value can be taken as an integer. For a known identifier
    // the 0 is a placeholder, not its real number, so callers must test for a value and not use
    // it.
    std::optional<int> toInt(const Value &value) const
    {
        if (value.kind == Value::Ident) {
            for (const QByteArray &identifier : m_schema.identifiers) {
                if (sameWord(value.ident, identifier.constData()))
                    return 0;
            }
            return std::nullopt;
        }
        return integerOf(value);
    }

    // Reports an unknown word itself and returns false, so that the caller can stop. The
    // comparison is exact in case, unlike that of the identifiers in toInt().
    bool knownWord(const Property &p, const QByteArray &word, const PropertyNode &property)
    {
        if (p.values.contains(word))
            return true;
        fault(property.value.line, QStringLiteral("unknown value %1 for property %2")
                                       .arg(quoted(word), quoted(property.path)));
        return false;
    }

    void checkValue(const Property &p, const PropertyNode &property)
    {
        const Value &value = property.value;
        switch (p.kind) {
        case Property::Event:
            // Any identifier will do; the handler it names is not looked up.
            if (value.kind != Value::Ident)
                invalid(property);
            return;
        case Property::Reference:
        case Property::Holder:
            if (value.kind != Value::Ident)
                return invalid(property);
            // The name, path and class are copied, so the entry does not depend on the node after
            // this call.
            m_deferred.push_back({value.ident, property.path, p.className, value.line});
            return;
        case Property::Set:
            if (value.kind != Value::Set)
                return invalid(property);
            for (const QByteArray &key : value.set) {
                // Stops at the first unknown word: a set with two wrong words yields one fault.
                if (!knownWord(p, key, property))
                    return;
            }
            return;
        case Property::Enum:
            if (value.kind != Value::Ident)
                return invalid(property);
            knownWord(p, value.ident, property);
            return;
        case Property::Int:
            if (!toInt(value))
                invalid(property);
            return;
        case Property::Bool:
            if (!booleanOf(value))
                invalid(property);
            return;
        case Property::Float:
            // A whole number is accepted too, so both 2 and 2.0 can set such a property.
            if (value.kind != Value::Float && value.kind != Value::Integer)
                invalid(property);
            return;
        case Property::String:
            if (value.kind != Value::String)
                invalid(property);
            return;
        case Property::List:
            if (value.kind != Value::List)
                invalid(property);
            return;
        case Property::Binary:
            if (value.kind != Value::Binary)
                invalid(property);
            return;
        case Property::Picture:
            if (value.kind != Value::Binary)
                return invalid(property);
            // An empty answer means that no problem was found.
            if (const QString problem = pictureProblem(value.binary); !problem.isEmpty())
                fault(value.line, QStringLiteral("cannot set property %1: %2")
                                      .arg(quoted(property.path), problem));
            return;
        case Property::Unsupported:
            // A fault whatever the value, since no value can be set for such a type.
            fault(value.line, QStringLiteral("property %1 has a type the reader cannot set (%2)")
                                  .arg(quoted(property.path), QString::fromUtf8(p.typeName)));
            return;
        }
    }

    // What the picture refuses of its data before decoding it: the graphic class and, for a JPEG
    // image, the byte count in front of the file.
    static QString pictureProblem(const QByteArray &data)
    {
        // No data at all stands for no picture and is accepted.
        if (data.isEmpty())
            return {};
        // One byte holds the length. Read as unsigned, since a plain char above 127 could come out
        // negative.
        const qsizetype nameLength = quint8(data.at(0));
        if (data.size() < 1 + nameLength)
            return QStringLiteral("Picture data of %1 bytes is too short for a class name of %2 "
                                  "bytes")
                .arg(data.size())
                .arg(nameLength);
        const QByteArray className = data.mid(1, nameLength);
        if (className != "TJPEGImage")
            return QStringLiteral("Unknown graphic class '%1'").arg(QString::fromLatin1(className));
        // For TJPEGImage the name takes bytes 1 to 10, the count bytes 11 to 14 and the file
        // starts at 15. Data of 115 bytes gives size 104, so a count up to 100 is accepted.
        const qsizetype size = data.size() - 1 - nameLength;
        // Must come before the count is read, which takes four bytes.
        if (size < 4)
            return QStringLiteral("JPEG error: stored data of %1 bytes has no byte count")
                .arg(size);
        const qint32 count = qFromLittleEndian<qint32>(data.constData() + 1 + nameLength);
        // A count below the bytes present is allowed, leaving the rest unused; a larger one would
        // reach past the end.
        if (count < 0 || count > size - 4)
            return QStringLiteral("JPEG error: stored byte count %1 does not match the %2 bytes "
                                  "present")
                .arg(count)
                .arg(size - 4);
        return {};
    }

    void resolve(const Deferred &deferred)
    {
        const auto it = m_named.constFind(deferred.ident);
        if (it == m_named.constEnd())
            return fault(deferred.line, QStringLiteral("unresolved reference %1 in property %2")
                                            .arg(quoted(deferred.ident), quoted(deferred.path)));
        // Passes when any class will do or when the object's class is unknown, which has already
        // been reported. Otherwise the expected class must be among the object's own class and its
        // bases, so a derived object satisfies a reference to a base.
        if (!deferred.expected.isEmpty() && !it->isEmpty() && !it->contains(deferred.expected))
            fault(deferred.line, QStringLiteral("reference %1 in property %2 is not a %3")
                                     .arg(quoted(deferred.ident), quoted(deferred.path),
                                          QString::fromUtf8(deferred.expected)));
    }

    // Held by reference: the schema must outlive the checker.
    const FormSchema::Schema &m_schema;
    QList<FormError> m_faults;
    // Each name with the classes its object is; none for an object of an unknown class.
    QHash<QByteArray, QList<QByteArray>> m_named;
    // Filled during the walk and read only after it.
    std::vector<Deferred> m_deferred;
};

} // namespace

QList<FormError> FormChecker::check(const ObjectNode &form, const FormSchema::Schema &schema)
{
    // Names, faults and deferred references belong to one form, so each call starts with a fresh
    // Checker.
    return Checker(schema).check(form);
}

// SPDX-License-Identifier: MIT
#include "HostTypes.h"

#include "FormClassName.h"
#include "FormError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace SetupCtrls {

namespace HostTypes {

namespace {

// Reads the classes that moc lists in a JSON file into a hash and climbs from class to base
// through it. read() builds the hash, with addMethods() collecting the slots and invokable methods
// of each class. nearestKnown() and methodsOf() then follow the base names towards the schema, and
// both remember the names they have visited so that a cycle of bases ends the climb.
void addMethods(QList<FormSchema::Method> &methods, const QJsonValue &list)
{
    for (const QJsonValue &method : list.toArray()) {
        FormSchema::Method out{method[QStringLiteral("name")].toString().toUtf8(), {}};
        for (const QJsonValue &argument : method[QStringLiteral("arguments")].toArray())
            out.parameters.append(argument[QStringLiteral("type")].toString().toUtf8());
        methods.append(out);
    }
}

} // namespace

Classes read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isArray())
        throw FormError(0, QStringLiteral("not a metatypes file: %1").arg(error.errorString()));
    Classes classes;
    for (const QJsonValue &file : document.array()) {
        for (const QJsonValue &entry : file[QStringLiteral("classes")].toArray()) {
            Class c;
            // Only the first superclass is followed, since moc requires the QObject base to be
            // listed first. A missing key or element reads as an undefined value and then as an
            // empty name.
            c.base = formClassName(entry[QStringLiteral("superClasses")][0][QStringLiteral("name")]
                                       .toString()
                                       .toUtf8());
            // Signals are no handlers, and constructors are listed apart.
            addMethods(c.methods, entry[QStringLiteral("slots")]);
            addMethods(c.methods, entry[QStringLiteral("methods")]);
            classes.insert(entry[QStringLiteral("qualifiedClassName")].toString().toUtf8(), c);
        }
    }
    return classes;
}

QByteArray nearestKnown(const QByteArray &className, const Classes &classes,
                        const FormSchema::Schema &schema)
{
    QSet<QByteArray> seen;
    for (QByteArray name = className; !name.isEmpty() && !seen.contains(name);) {
        if (schema.classes.contains(name))
            return name;
        seen.insert(name);
        // A name that is not in the hash yields a default Class, whose empty base ends the loop.
        name = classes.value(name).base;
    }
    return {};
}

std::optional<QList<FormSchema::Method>>
methodsOf(const QByteArray &className, const Classes &classes, const FormSchema::Schema &schema)
{
    QList<FormSchema::Method> methods;
    QSet<QByteArray> seen;
    for (QByteArray name = className; !seen.contains(name);) {
        seen.insert(name);
        // A method list in the schema ends the climb and is taken as complete. A schema class
        // without one is looked up among the program's classes instead.
        if (const auto known = schema.classes.constFind(name);
            known != schema.classes.constEnd() && known->methods)
            return *known->methods + methods;
        const auto own = classes.constFind(name);
        if (own == classes.constEnd() || own->base.isEmpty())
            return std::nullopt;
        // Base methods go in front: for C derived from B derived from a schema class, the result
        // is the schema's methods, then B's, then C's.
        methods = own->methods + methods;
        name = own->base;
    }
    return std::nullopt;
}

} // namespace HostTypes

} // namespace SetupCtrls

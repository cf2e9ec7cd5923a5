// SPDX-License-Identifier: MIT
#include "FormSchema.h"

#include "FormError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace SetupCtrls {

namespace FormSchema {

namespace {

// The names the file gives each kind, in the order of Property::Kind.
constexpr const char *KindNames[] = {"int",    "bool",    "float",      "string", "list",
                                     "binary", "picture", "enum",       "set",    "reference",
                                     "holder", "event",   "unsupported"};

// The two words() overloads mirror each other: this one turns UTF-8 bytes into JSON strings for
// write(), the other turns them back for read().
QJsonArray words(const QList<QByteArray> &list)
{
    QJsonArray array;
    for (const QByteArray &word : list)
        array.append(QString::fromUtf8(word));
    return array;
}

// A missing key or a value that is no array gives an empty list, since toArray() falls back to an
// empty array. That is why write() may leave empty lists out. An entry that is no string becomes
// an empty word instead of being dropped, so later words keep their positions.
QList<QByteArray> words(const QJsonValue &value)
{
    QList<QByteArray> list;
    for (const QJsonValue &word : value.toArray())
        list.append(word.toString().toUtf8());
    return list;
}

QJsonArray numbers(const QList<int> &list)
{
    QJsonArray array;
    for (const int number : list)
        array.append(number);
    return array;
}

// An entry that is no integer becomes 0 and keeps its place, because the numbers of an Enum or Set
// are matched to its values by index.
QList<int> numbers(const QJsonValue &value)
{
    QList<int> list;
    for (const QJsonValue &number : value.toArray())
        list.append(number.toInt());
    return list;
}

// QHash gives its keys in no fixed order; sorting them makes the walk over a schema the same in
// every run.
QList<QByteArray> sortedKeys(const auto &hash)
{
    QList<QByteArray> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

// Writes optional facts only where they differ from the defaults of Property and Class, and read()
// fills the gaps with the same defaults. A writable Int property thus comes out as just its kind,
// "int", and is read back with writable true and empty lists.
QByteArray write(const Schema &schema)
{
    QJsonObject registered;
    for (const QByteArray &name : sortedKeys(schema.registered))
        registered.insert(QString::fromUtf8(name), QString::fromUtf8(schema.registered[name]));
    QJsonObject classes;
    for (const QByteArray &name : sortedKeys(schema.classes)) {
        const Class &c = schema.classes[name];
        QJsonObject properties;
        for (const QByteArray &propertyName : sortedKeys(c.properties)) {
            const Property &p = c.properties[propertyName];
            // The kind is the index into KindNames: Enum is 7, and KindNames[7] is "enum". A new
            // Kind needs its name at the same position, or this reads the wrong name or past the
            // end.
            QJsonObject property{{QStringLiteral("kind"), QString::fromLatin1(KindNames[p.kind])}};
            // Stored the other way round from the field, so that a missing key, which toBool()
            // reads as false, means writable.
            if (!p.writable)
                property.insert(QStringLiteral("readOnly"), true);
            if (!p.className.isEmpty())
                property.insert(QStringLiteral("class"), QString::fromUtf8(p.className));
            // Words and numbers go out as a pair matched by index. Numbers without any words are
            // not written.
            if (!p.values.isEmpty()) {
                property.insert(QStringLiteral("values"), words(p.values));
                property.insert(QStringLiteral("numbers"), numbers(p.numbers));
            }
            if (!p.parameters.isEmpty())
                property.insert(QStringLiteral("parameters"), words(p.parameters));
            // Only an Unsupported property keeps its typeName in the file; for the other kinds it
            // comes back empty.
            if (p.kind == Property::Unsupported)
                property.insert(QStringLiteral("type"), QString::fromUtf8(p.typeName));
            properties.insert(QString::fromUtf8(propertyName), property);
        }
        QJsonObject object{{QStringLiteral("inherits"), words(c.inherits)},
                           {QStringLiteral("properties"), properties}};
        if (c.control)
            object.insert(QStringLiteral("control"), true);
        // An empty list is still written, as an empty array, because known to have no methods
        // differs from methods unknown, where the key is absent.
        if (c.methods) {
            QJsonArray methods;
            for (const Method &method : *c.methods)
                methods.append(
                    QJsonObject{{QStringLiteral("name"), QString::fromUtf8(method.name)},
                                {QStringLiteral("parameters"), words(method.parameters)}});
            object.insert(QStringLiteral("methods"), methods);
        }
        classes.insert(QString::fromUtf8(name), object);
    }
    const QJsonObject root{{QStringLiteral("registered"), registered},
                           {QStringLiteral("classes"), classes},
                           {QStringLiteral("identifiers"), words(schema.identifiers)},
                           {QStringLiteral("hostClass"), QString::fromUtf8(schema.hostClass)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Refuses only text whose top level is no JSON object. Below that it is lenient: a missing key or
// a value of the wrong type becomes the empty or default value.
Schema read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        throw FormError(
            0, QStringLiteral("not a schema of form classes: %1").arg(error.errorString()));
    const QJsonObject root = document.object();
    Schema schema;
    const QJsonObject registered = root.value(QStringLiteral("registered")).toObject();
    for (auto it = registered.begin(); it != registered.end(); ++it)
        schema.registered.insert(it.key().toUtf8(), it.value().toString().toUtf8());
    const QJsonObject classes = root.value(QStringLiteral("classes")).toObject();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        const QJsonObject object = it.value().toObject();
        // operator[] creates the entry and c refers into the hash, so nothing may be added to
        // schema.classes while c is in use. The same holds for out and c.properties below.
        Class &c = schema.classes[it.key().toUtf8()];
        c.inherits = words(object.value(QStringLiteral("inherits")));
        c.control = object.value(QStringLiteral("control")).toBool();
        // Leaves methods unset unless the key holds an array, which keeps unknown apart from
        // empty.
        if (const QJsonValue methods = object.value(QStringLiteral("methods")); methods.isArray()) {
            c.methods.emplace();
            for (const QJsonValue &method : methods.toArray())
                c.methods->append({method[QStringLiteral("name")].toString().toUtf8(),
                                   words(method[QStringLiteral("parameters")])});
        }
        const QJsonObject properties = object.value(QStringLiteral("properties")).toObject();
        for (auto p = properties.begin(); p != properties.end(); ++p) {
            const QJsonObject property = p.value().toObject();
            Property &out = c.properties[p.key().toUtf8()];
            const QByteArray kind = property.value(QStringLiteral("kind")).toString().toLatin1();
            // Each comparison is between a C string and a QByteArray, so it compares the
            // characters. With kind as a plain char pointer it would compare addresses.
            const auto found = std::find(std::begin(KindNames), std::end(KindNames), kind);
            // A kind that is missing or not in the table is read as Unsupported rather than
            // refused. A known one is converted from its position: "set" is found at 8, which is
            // Set.
            out.kind = found == std::end(KindNames)
                           ? Property::Unsupported
                           : Property::Kind(std::distance(std::begin(KindNames), found));
            out.writable = !property.value(QStringLiteral("readOnly")).toBool();
            out.className = property.value(QStringLiteral("class")).toString().toUtf8();
            out.values = words(property.value(QStringLiteral("values")));
            out.numbers = numbers(property.value(QStringLiteral("numbers")));
            out.parameters = words(property.value(QStringLiteral("parameters")));
            out.typeName = property.value(QStringLiteral("type")).toString().toUtf8();
        }
    }
    schema.identifiers = words(root.value(QStringLiteral("identifiers")));
    schema.hostClass = root.value(QStringLiteral("hostClass")).toString().toUtf8();
    return schema;
}

} // namespace FormSchema

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "FormSchemaWriter.h"

#include "ClassRegistry.h"
#include "FormReader.h"
#include "TPicture.h"

#include <QMetaProperty>
#include <QWidget>

#include <memory>

using FormSchema::Property;

namespace {

// Builds the schema that form descriptions are checked against by walking the meta-objects of the
// registered classes and the host classes. A class is entered once under its own name, with its
// ancestors and with its properties sorted into kinds; the classes its pointer properties lead to
// are then entered the same way. Everything gathers in one schema, to which describe() adds the
// registered names, the host class and the identifiers before it returns a copy. Classes,
// identifiers and event types must therefore be registered before describe() is called.
class Describer
{
public:
    explicit Describer(const QList<QByteArray> &pictureProperties)
        : m_pictureProperties(pictureProperties)
    {
        m_pictureProperties.append(TPicture::staticMetaObject.className() +
                                   QByteArrayLiteral(".Data"));
    }

    void add(const QMetaObject *meta)
    {
        // A class is entered before its pointer properties are followed, so classes that point at
        // each other or at themselves end the recursion here. Null arrives for a pointer type that
        // has no meta-object.
        if (!meta || m_schema.classes.contains(meta->className()))
            return;
        FormSchema::Class &c = m_schema.classes[meta->className()];
        // The list starts with the class itself and ends with its topmost base.
        for (const QMetaObject *m = meta; m; m = m->superClass())
            c.inherits.append(m->className());
        c.control = meta->inherits(&QWidget::staticMetaObject);
        QList<const QMetaObject *> reached;
        // propertyCount() includes inherited properties, so an entry is complete without looking
        // at its bases.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const Property described = describe(*meta, property);
            if (described.kind == Property::Reference || described.kind == Property::Holder)
                reached.append(property.metaType().metaObject());
            c.properties.insert(property.name(), described);
        }
        // Only now: adding a class may move c.
        for (const QMetaObject *next : std::as_const(reached))
            add(next);
    }

    FormSchema::Schema &schema() { return m_schema; }

private:
    static QList<QByteArray> keys(const QMetaEnum &metaEnum)
    {
        QList<QByteArray> keys;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            keys.append(metaEnum.key(i));
        return keys;
    }

    // The kinds as the reader's conversion tells them apart.
    Property describe(const QMetaObject &meta, const QMetaProperty &property) const
    {
        Property p;
        p.writable = property.isWritable();
        p.typeName = property.typeName();
        const QMetaType type = property.metaType();
        if (FormReader::isEventType(type)) {
            p.kind = Property::Event;
        } else if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            // Whether the pointer can be set decides the kind. add() follows both kinds, so a
            // class named here gets an entry of its own.
            p.kind = p.writable ? Property::Reference : Property::Holder;
            if (const QMetaObject *target = type.metaObject())
                p.className = target->className();
        } else if (property.isFlagType()) {
            // Tested before the plain enum because isEnumType() is true for a flag type as well.
            p.kind = Property::Set;
            p.values = keys(property.enumerator());
        } else if (property.isEnumType()) {
            p.kind = Property::Enum;
            p.values = keys(property.enumerator());
        } else {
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
                p.kind = holdsPicture(meta, property) ? Property::Picture : Property::Binary;
                break;
            default:
                // The property stays in the schema under this kind instead of being left out.
                p.kind = Property::Unsupported;
            }
        }
        return p;
    }

    // The type alone cannot tell a picture from other bytes, so the name decides. It is tried
    // under the class and then under each base: a class derived from TPicture misses under its own
    // name and matches as "TPicture.Data".
    bool holdsPicture(const QMetaObject &meta, const QMetaProperty &property) const
    {
        for (const QMetaObject *m = &meta; m; m = m->superClass()) {
            if (m_pictureProperties.contains(m->className() + QByteArray(".") + property.name()))
                return true;
        }
        return false;
    }

    QList<QByteArray> m_pictureProperties;
    FormSchema::Schema m_schema;
};

} // namespace

FormSchema::Schema FormSchemaWriter::describe(const QList<const QMetaObject *> &hostClasses,
                                              const QList<QByteArray> &pictureProperties)
{
    Describer describer(pictureProperties);
    for (const QByteArray &name : ClassRegistry::classNames()) {
        const QMetaObject *meta = ClassRegistry::metaObject(name);
        // A class registered with its factory alone is made once to be told.
        std::unique_ptr<QObject> made;
        if (!meta) {
            made.reset(ClassRegistry::create(name));
            meta = made ? made->metaObject() : nullptr;
        }
        // Without a meta-object there is nothing to describe, and the name is not listed as
        // registered either.
        if (!meta)
            continue;
        describer.add(meta);
        // The registered name may differ from the class name, under which add() made the entry;
        // this leads from one to the other.
        describer.schema().registered.insert(name, meta->className());
    }
    for (const QMetaObject *host : hostClasses)
        describer.add(host);
    // last() needs a list that is not empty.
    if (!hostClasses.isEmpty())
        describer.schema().hostClass = hostClasses.last()->className();
    describer.schema().identifiers = FormReader::identifierNames();
    return describer.schema();
}

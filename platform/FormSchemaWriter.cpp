// SPDX-License-Identifier: MIT
#include "FormSchemaWriter.h"

#include "ClassRegistry.h"
#include "FormClassName.h"
#include "FormRegistry.h"
#include "TPicture.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

#include <memory>

namespace SetupCtrls {

using FormSchema::Property;

namespace {

// Collects from Qt meta-objects what a form check needs to know about classes: ancestry,
// properties and, for the host classes, the methods that can serve as handlers. Describer starts
// from a given class and follows its object-pointer properties to further classes, recording each
// class once. FormSchemaWriter::describe feeds it the registered classes first and the hosts after
// them, then adds the identifier names and returns the finished schema.
class Describer
{
public:
    explicit Describer(const QList<QByteArray> &pictureProperties)
        : m_pictureProperties(pictureProperties)
    {
        m_pictureProperties.append(formClassName(TPicture::staticMetaObject) +
                                   QByteArrayLiteral(".Data"));
    }

    void add(const QMetaObject *meta)
    {
        // The null test covers pointer properties whose class is unknown. A class is entered in
        // the schema before its properties are followed, so two classes that refer to each other
        // end the recursion here.
        if (!meta || m_schema.classes.contains(formClassName(*meta)))
            return;
        FormSchema::Class &c = m_schema.classes[formClassName(*meta)];
        // The list starts with the class itself and runs up to the topmost base.
        for (const QMetaObject *m = meta; m; m = m->superClass())
            c.inherits.append(formClassName(*m));
        c.control = meta->inherits(&QWidget::staticMetaObject);
        QList<const QMetaObject *> reached;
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

    // A form's root binds its handlers by name among every method but signals and constructors.
    void addMethods(const QMetaObject *meta)
    {
        // Makes sure the class has an entry, and does nothing if it was already reached as a
        // registered class or through a property.
        add(meta);
        // emplace() creates the list even if no method follows, so a host without handlers has an
        // empty list where a class that only went through add has none.
        QList<FormSchema::Method> &methods =
            m_schema.classes[formClassName(*meta)].methods.emplace();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal ||
                method.methodType() == QMetaMethod::Constructor)
                continue;
            methods.append({method.name(), method.parameterTypes()});
        }
    }

    FormSchema::Schema &schema() { return m_schema; }

private:
    // As the reader takes it, but for picture data, which the check judges before a picture does.
    Property describe(const QMetaObject &meta, const QMetaProperty &property) const
    {
        Property p = FormRegistry::describe(property);
        if (p.kind == Property::Binary && holdsPicture(meta, property))
            p.kind = Property::Picture;
        return p;
    }

    bool holdsPicture(const QMetaObject &meta, const QMetaProperty &property) const
    {
        // Climbs the base classes, so an entry written for a base also covers the classes derived
        // from it: "Base.Data" is found for Derived at the second step.
        for (const QMetaObject *m = &meta; m; m = m->superClass()) {
            if (m_pictureProperties.contains(formClassName(*m) + QByteArray(".") + property.name()))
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
        // The made object is needed just for its meta-object and is destroyed at the end of this
        // round. If the factory gives nothing, the name is left out of the schema.
        if (!meta) {
            made.reset(ClassRegistry::create(name));
            meta = made ? made->metaObject() : nullptr;
        }
        if (!meta)
            continue;
        describer.add(meta);
        // Maps the registered name to the class's form name, as the two may differ; the properties
        // are stored under the form name.
        describer.schema().registered.insert(name, formClassName(*meta));
    }
    for (const QMetaObject *host : hostClasses)
        describer.addMethods(host);
    // The last host in the list counts as the form's own class, so the caller's order matters; the
    // earlier ones only contribute their descriptions and methods.
    if (!hostClasses.isEmpty())
        describer.schema().hostClass = formClassName(*hostClasses.last());
    describer.schema().identifiers = FormRegistry::identifierNames();
    return describer.schema();
}

} // namespace SetupCtrls

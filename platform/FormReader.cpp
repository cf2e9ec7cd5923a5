// SPDX-License-Identifier: MIT
#include "FormReader.h"

#include "ClassRegistry.h"
#include "CompiledForm.h"
#include "ComponentHost.h"
#include "ComponentState.h"
#include "FormClassName.h"
#include "FormError.h"
#include "FormRegistry.h"
#include "FormRules.h"
#include "FormTextParser.h"
#include "FormTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace SetupCtrls {

using namespace FormTree;

namespace {

using FormSchema::Property;

// Turns a form description, text or compiled, into live objects under an existing root.
// parseAndLoad decodes it into a tree of nodes, and a Loader walks that tree depth first: it
// creates and places an object, applies its properties, then goes on to its children. Event
// handlers and object references are queued during the walk and written once the tree stands,
// followed by the tab order and the clearing of the loading flags. If anything throws, discard
// removes the created objects before the exception goes on. Two thread-local variables hold the
// current place for placeBeingRead, and scoped rollbacks restore them.
class RegisteredIdentifiers : public FormRules::Identifiers
{
public:
    std::optional<int> value(const QByteArray &word) const override
    {
        return FormRegistry::identifierValue(word);
    }
    QList<QByteArray> names() const override { return FormRegistry::identifierNames(); }
};

// Each property's description, made once per class and property while a form is read.
using Descriptions = std::map<std::pair<const QMetaObject *, int>, Property>;

// The object whose properties a path walks, and the property it reached last.
class ObjectScope : public FormRules::Scope
{
public:
    ObjectScope(QObject *object, Descriptions &descriptions)
        : m_object(object), m_descriptions(descriptions)
    {}

    QObject *object() const { return m_object; }
    const QMetaProperty &metaProperty() const { return m_property; }

    QByteArray className() const override { return formClassName(*m_object->metaObject()); }
    bool isControl() const override { return m_object->isWidgetType(); }
    // A successful lookup also leaves its result in m_property, which enter and metaProperty() use
    // afterwards, so property must come before them. For a path such as Font.Height the scope
    // looks up Font, enters the object it holds, then looks up Height there.
    const Property *property(const QByteArray &name) override
    {
        const QMetaObject *meta = m_object->metaObject();
        const int index = meta->indexOfProperty(name.constData());
        if (index < 0)
            return nullptr;
        m_property = meta->property(index);
        // The map's nodes do not move when others are added, so the returned pointer stays valid
        // while later lookups fill the cache.
        const auto [it, added] = m_descriptions.try_emplace({meta, index});
        if (added)
            it->second = FormRegistry::describe(m_property);
        return &it->second;
    }
    QList<QByteArray> propertyNames() const override
    {
        QList<QByteArray> names;
        const QMetaObject *meta = m_object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i)
            names.append(meta->property(i).name());
        return names;
    }
    bool enter(const QByteArray &name, const Property &, const PropertyNode &node) override
    {
        // The variant has to stay alive while constData() is read, because the object pointer is
        // taken from its storage. A property that is no object pointer and a pointer that is null
        // both give a null next.
        const QVariant holder = m_property.read(m_object);
        QObject *next = holder.metaType().flags().testFlag(QMetaType::PointerToQObject)
                            ? *static_cast<QObject *const *>(holder.constData())
                            : nullptr;
        if (!next)
            FormRules::holdsNoObject(node, name);
        m_object = next;
        return true;
    }

private:
    QObject *m_object;
    QMetaProperty m_property;
    Descriptions &m_descriptions;
};

// Where the reader is, for placeBeingRead: the description's name and the line of the property
// being set.
thread_local QString readingSource;
// Zero means that no property is being written; placeBeingRead tests for it.
thread_local int readingLine = 0;

// Runs a call into component code and turns whatever it throws into a fault of the given line,
// which fault describes from the exception's text; the description is made only for a fault.
template <typename Fault, typename F> auto guarded(int line, Fault &&fault, F &&call)
{
    try {
        return call();
    } catch (const FormError &) {
        // A fault that already carries its line passes unchanged, so one raised deeper is not
        // wrapped again under this line.
        throw;
    } catch (const std::exception &e) {
        fail(line, fault(QString::fromUtf8(e.what())));
    }
}

// The returned function keeps a reference to name, so it must be used while name lives; the
// callers pass a node's name, which outlasts the guarded call. With "cannot create %1" the result
// is that phrase with the quoted name filled in, then a colon and the exception's text.
auto failedTo(const char *what, const QByteArray &name)
{
    return [what, &name](const QString &why) {
        return QString::fromLatin1(what).arg(quoted(name)) + QStringLiteral(": ") + why;
    };
}

// Creates the objects of a parsed form inside the root and applies their properties.
class Loader
{
public:
    explicit Loader(QObject *root) : m_root(root) {}

    void load(const ObjectNode &form)
    {
        // Flagged before the class check, so setters called later on see the root as loading;
        // discard clears the flag if the check or a later step fails.
        ComponentState::setLoading(m_root, true);
        const QByteArray rootClass = formClassName(*m_root->metaObject());
        if (form.className != rootClass)
            fail(form.line, QStringLiteral("class %1 does not match the root's class %2")
                                .arg(quoted(form.className), quoted(rootClass)));
        m_context = form.className;
        m_root->setObjectName(QString::fromUtf8(form.name));
        // With the root among the names, a nested object cannot reuse its name, and a reference to
        // the root resolves like one to a created object.
        m_named.insert(form.name, m_root);
        loadObject(m_root, form);
        // These writes still happen under the loading flags, in the order the walk met the
        // properties. A handler or reference is therefore set after the ordinary properties of the
        // whole form, wherever it stands in the text.
        for (const Deferred &deferred : m_deferred)
            resolve(deferred);
        applyTabOrder();
        ComponentState::setLoading(m_root, false);
        // Creation order puts a parent before the objects nested in it. The pointers are checked
        // because a component may have been deleted while the form was loading.
        for (const QPointer<QObject> &object : std::as_const(m_created)) {
            if (object)
                ComponentState::setLoading(object, false);
        }
    }

    // Deletes the created objects parent-first, the way the form itself would be destroyed;
    // objects a host placed outside every created object are deleted on their own.
    void discard()
    {
        ComponentState::setLoading(m_root, false);
        QSet<QObject *> created;
        for (const QPointer<QObject> &object : std::as_const(m_created)) {
            if (object)
                created.insert(object);
        }
        // Runs from the newest object to the oldest and skips those with a created ancestor, as
        // that ancestor deletes them. For a panel holding a button, the button is met first and
        // skipped, then deleting the panel takes the button along and clears its QPointer.
        for (auto it = m_created.crbegin(); it != m_created.crend(); ++it) {
            QObject *object = it->data();
            if (!object)
                continue;
            bool nested = false;
            for (QObject *ancestor = object->parent(); ancestor && !nested;
                 ancestor = ancestor->parent())
                nested = created.contains(ancestor);
            if (!nested) {
                created.remove(object);
                delete object;
            }
        }
    }

private:
    struct Deferred
    {
        QPointer<QObject> target;
        QMetaProperty property;
        QByteArray path;
        Value value;
    };

    struct TabStop
    {
        QPointer<QWidget> widget;
        int order = 0;
    };

    void loadObject(QObject *object, const ObjectNode &node)
    {
        for (const PropertyNode &property : node.properties)
            applyProperty(object, node, property);
        // An object's own properties are applied before its children exist, which is why a
        // property naming a child has to be deferred.
        for (const ObjectNode &childNode : node.children)
            loadObject(create(childNode, object), childNode);
    }

    QObject *create(const ObjectNode &node, QObject *parent)
    {
        // Names are unique across the whole form, not just within one parent. The test comes
        // before the creation, so a duplicate leaves no extra object to clean up.
        if (m_named.contains(node.name))
            FormRules::duplicateName(node);
        QObject *child = guarded(node.line, failedTo("cannot create %1", node.name),
                                 [&] { return ClassRegistry::create(node.className); });
        if (!child)
            FormRules::unknownClass(node, ClassRegistry::classNames());
        // Recorded before it is placed: if placing throws, the child may still have no parent, and
        // m_created is how discard finds it.
        m_created.append(child);
        // Set before the child is named and placed, so a host's insertComponent already sees a
        // component that is loading.
        ComponentState::setLoading(child, true);
        child->setObjectName(QString::fromUtf8(node.name));
        m_named.insert(node.name, child);
        guarded(node.line, failedTo("cannot place %1", node.name),
                [&] { place(child, parent, node); });
        return child;
    }

    static void place(QObject *child, QObject *parent, const ObjectNode &node)
    {
        // A host is asked first, even if it is itself a widget, because it decides where its
        // components go; plain parenting would bypass it.
        if (auto *host = dynamic_cast<ComponentHost *>(parent)) {
            host->insertComponent(child);
        } else if (child->isWidgetType() && parent->isWidgetType()) {
            // Widgets need QWidget's own setParent, which also moves the child into the parent's
            // window; the QObject version is not meant for them.
            static_cast<QWidget *>(child)->setParent(static_cast<QWidget *>(parent));
        } else if (auto *action = qobject_cast<QAction *>(child);
                   action && parent->isWidgetType()) {
            // addAction only lists the action with the widget and does not take ownership, so the
            // parent is set separately to have the action destroyed with it.
            static_cast<QWidget *>(parent)->addAction(action);
            action->setParent(parent);
        } else if (child->isWidgetType()) {
            // Under a plain object the widget would turn into a stray top-level window.
            fail(node.line, QStringLiteral("control %1 cannot be placed inside %2")
                                .arg(quoted(node.name), quoted(parent->objectName().toUtf8())));
        } else {
            child->setParent(parent);
        }
    }

    void applyProperty(QObject *object, const ObjectNode &node, const PropertyNode &property)
    {
        // Objects always tell which class a path leads into, so it always leads somewhere.
        ObjectScope scope(object, m_descriptions);
        // follow moves the scope along the path, so from here on scope.object() is the object the
        // last name belongs to, not necessarily the one the form created. For Font.Height that is
        // the font object.
        const FormRules::Target target = *FormRules::follow(scope, property);
        if (!target.property)
            return applyControlProperty(static_cast<QWidget *>(scope.object()), target.control,
                                        property);
        QVariant converted = FormRules::convert(*target.property, property, m_identifiers);
        const Property::Kind kind = target.property->kind;
        // The raw value is queued instead of the converted one, since the component or handler it
        // names is looked up only in resolve.
        if (kind == Property::Event || kind == Property::Reference) {
            m_deferred.push_back(
                {scope.object(), scope.metaProperty(), property.path, property.value});
            return;
        }
        // The text is identified by the class and name of the form's object and the whole path,
        // even when the path ended in a sub-object.
        if (FormTexts::isText(node.className, property.path))
            converted = FormTexts::translated(
                m_context.constData(), FormTexts::comment(node.className, node.name, property.path),
                converted);
        write(scope.object(), scope.metaProperty(), converted, property.path, property.value.line);
    }

    static void write(QObject *target, const QMetaProperty &property, const QVariant &value,
                      const QByteArray &path, int line)
    {
        // The previous line comes back on leaving, also after an exception. If a setter reads
        // another form, the outer property's line is restored once the inner write is done.
        const QScopedValueRollback place(readingLine, line);
        const bool written = guarded(
            line, [&path](const QString &why) { return FormRules::cannotSet(path, why); },
            [&] { return property.write(target, value); });
        if (!written)
            FormRules::invalidValue(path, line);
    }

    void applyControlProperty(QWidget *widget, FormRules::ControlProperty control,
                              const PropertyNode &property)
    {
        using FormRules::ControlProperty;
        const QVariant value = FormRules::controlValue(control, property, m_identifiers);
        switch (control) {
        case ControlProperty::Left:
            // Each of the four geometry cases changes one number and keeps the widget's present
            // value for the other. Left = 8 followed by Top = 16 calls move(8, y) and then move(8,
            // 16), so the order in the text does not matter for the position.
            return widget->move(value.toInt(), widget->y());
        case ControlProperty::Top:
            return widget->move(widget->x(), value.toInt());
        case ControlProperty::Width:
            return widget->resize(value.toInt(), widget->height());
        case ControlProperty::Height:
            return widget->resize(widget->width(), value.toInt());
        case ControlProperty::TabOrder:
            // Only noted here, because siblings later in the text do not exist yet; applyTabOrder
            // chains them at the end.
            m_tabStops.append({widget, value.toInt()});
            return;
        case ControlProperty::Enabled:
            return widget->setEnabled(value.toBool());
        case ControlProperty::Visible:
            if (!value.toBool())
                widget->setVisible(false);
            // Showing is left to the caller for a window; a child only drops its hidden state.
            else if (widget->parentWidget())
                widget->setVisible(true);
            return;
        case ControlProperty::None:
            return;
        }
    }

    // Objects the root made itself may be referred to as well as the ones the text created.
    QObject *findComponent(const QByteArray &name) const
    {
        // Names from the form win over objects the root made itself. A named object that has since
        // been deleted reads as null here and falls through to the search below the root.
        if (QObject *named = m_named.value(name))
            return named;
        return m_root->findChild<QObject *>(QString::fromUtf8(name));
    }

    void resolve(const Deferred &deferred)
    {
        // A component may delete one of its own sub-objects while loading.
        if (!deferred.target)
            return;
        const int line = deferred.value.line;
        // The property's type decides between the two deferred kinds: a registered event type gets
        // a bound handler, and what remains is an object reference.
        if (const FormRegistry::EventBinding *binding =
                FormRegistry::eventBinding(deferred.property.metaType())) {
            write(deferred.target, deferred.property, bindHandler(deferred.value, *binding),
                  deferred.path, line);
            return;
        }
        QObject *component = findComponent(deferred.value.ident);
        if (!component)
            FormRules::unresolvedReference(deferred.value, deferred.path);
        // The meta-object is null when the pointer's class is not known to the meta-type system;
        // the class check is then skipped and the outcome is left to the write.
        const QMetaObject *expected = deferred.property.metaType().metaObject();
        if (expected && !component->metaObject()->inherits(expected))
            FormRules::wrongReference(deferred.value, deferred.path, formClassName(*expected));
        write(deferred.target, deferred.property, QVariant::fromValue(component), deferred.path,
              line);
    }

    QVariant bindHandler(const Value &value, const FormRegistry::EventBinding &binding) const
    {
        const QMetaObject *meta = m_root->metaObject();
        const auto isHandler = [](const QMetaMethod &method) {
            return method.methodType() != QMetaMethod::Signal &&
                   method.methodType() != QMetaMethod::Constructor;
        };
        // Methods inherited by the root's class count as well. An overloaded name gives several
        // candidates and so never matches, since nothing here chooses between overloads.
        QList<QMetaMethod> candidates;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() == value.ident && isHandler(method))
                candidates.append(method);
        }
        // The counts are compared first so that the loop below stays within the handler's
        // parameters. An event with two parameters and a handler with one gives 2 against 1, and
        // no types are compared.
        bool matches = candidates.size() == 1 &&
                       candidates.first().parameterCount() == binding.parameters.size();
        for (int i = 0; matches && i < binding.parameters.size(); ++i)
            matches = binding.parameters.at(i).matches(candidates.first(), i);
        QList<QByteArray> expected;
        for (const FormRegistry::Parameter &parameter : binding.parameters)
            expected.append(parameter.name);
        FormRules::checkHandler(value, candidates.size(), matches, expected, [&] {
            QList<QByteArray> names;
            for (int i = 0; i < meta->methodCount(); ++i) {
                if (isHandler(meta->method(i)))
                    names.append(meta->method(i).name());
            }
            return names;
        });
        // first() needs a candidate, so this line relies on checkHandler not returning for an
        // empty list.
        return binding.binder(m_root, candidates.first().methodIndex());
    }

    // Chains each parent's widgets that asked for a tab position, in the order they asked for.
    void applyTabOrder()
    {
        // Keeps the parents in the order they were first met, because a QHash has no defined
        // iteration order.
        QList<QWidget *> parents;
        QHash<QWidget *, QList<TabStop>> stops;
        for (const TabStop &stop : std::as_const(m_tabStops)) {
            if (!stop.widget)
                continue;
            QWidget *parent = stop.widget->parentWidget();
            if (!stops.contains(parent))
                parents.append(parent);
            stops[parent].append(stop);
        }
        for (QWidget *parent : std::as_const(parents)) {
            QList<TabStop> &chain = stops[parent];
            // A stable sort keeps widgets with equal positions in the order of the text: A = 2, B
            // = 0, C = 0 becomes B, C, A. The loop then links B to C and C to A; a lone widget is
            // left as it is.
            std::stable_sort(chain.begin(), chain.end(),
                             [](const TabStop &a, const TabStop &b) { return a.order < b.order; });
            for (qsizetype i = 1; i < chain.size(); ++i)
                QWidget::setTabOrder(chain.at(i - 1).widget, chain.at(i).widget);
        }
    }

    QObject *m_root;
    // The form's class: the context of its texts' translations.
    QByteArray m_context;
    // In creation order, which both load and discard rely on. The pointers do not own: normally an
    // object belongs to the parent that place gave it.
    QList<QPointer<QObject>> m_created;
    // An entry stays when its object is deleted, so the name remains taken while the pointer reads
    // as null.
    QHash<QByteArray, QPointer<QObject>> m_named;
    std::vector<Deferred> m_deferred;
    QList<TabStop> m_tabStops;
    Descriptions m_descriptions;
    const RegisteredIdentifiers m_identifiers;
};

void load(QObject *root, const ObjectNode &form)
{
    Loader loader(root);
    try {
        loader.load(form);
    } catch (...) {
        // Catches everything, not just FormError, so an exception of another type does not leave a
        // partly built form behind either.
        loader.discard();
        throw;
    }
}

// A compiled form names the description it came from unless the caller names one.
void parseAndLoad(QObject *root, const QByteArray &description, bool inPlace, QString sourceName)
{
    try {
        const bool compiled = CompiledForm::isCompiled(description);
        if (compiled && sourceName.isEmpty())
            sourceName = CompiledForm::sourceName(description);
        // Restored on leaving, so a component that reads a form of its own while being loaded
        // gives the outer form its name back.
        const QScopedValueRollback source(readingSource, sourceName);
        if (!compiled) {
            load(root, FormTextParser::parse(description));
            return;
        }
        load(root, CompiledForm::read(description, inPlace));
    } catch (const FormError &error) {
        // An error that already names a source comes from a nested read and keeps it; replacing it
        // would pair the inner line with the outer description.
        if (sourceName.isEmpty() || !error.source().isEmpty())
            throw;
        throw FormError(sourceName, error.line(), error.message());
    }
}

} // namespace

void FormReader::read(QObject *root, const QByteArray &description, const QString &sourceName)
{
    parseAndLoad(root, description, false, sourceName);
}

void FormReader::readInPlace(QObject *root, QByteArrayView description, const QString &sourceName)
{
    // fromRawData does not copy, so the byte array is only a view of the caller's memory; the true
    // tells the compiled reader that it may refer to that memory.
    parseAndLoad(root, QByteArray::fromRawData(description.data(), description.size()), true,
                 sourceName);
}

QString FormReader::placeBeingRead()
{
    if (readingLine == 0)
        return {};
    if (readingSource.isEmpty())
        return QCoreApplication::translate("SetupCtrls::FormReader", "line %1").arg(readingLine);
    return QStringLiteral("%1:%2").arg(readingSource).arg(readingLine);
}

QByteArray FormReader::compile(const QByteArray &text, const QString &sourceName)
{
    return CompiledForm::write(FormTextParser::parse(text), sourceName);
}

} // namespace SetupCtrls

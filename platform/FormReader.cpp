// SPDX-License-Identifier: MIT
#include "FormReader.h"

#include "ClassRegistry.h"
#include "CompiledForm.h"
#include "ComponentHost.h"
#include "ComponentState.h"
#include "FormError.h"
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
#include <optional>
#include <vector>

using namespace FormTree;

namespace {

// Builds the object tree of a form description inside a root object that the caller supplies. A
// description, either text or compiled, becomes a tree of nodes; Loader walks it once, creating
// and placing each object and setting its plain values, then settles what had to wait: object
// references, event handlers and tab order. Event binders and identifier lists must be registered
// before a description that uses them is read, because both are looked up during loading. A
// failure deletes the created objects, and a FormError without a source is given the source name
// when one is known.
struct EventBinding
{
    QList<FormReader::Parameter> parameters;
    FormReader::EventBinder binder;
};

QHash<int, EventBinding> &eventBindings()
{
    static QHash<int, EventBinding> bindings;
    return bindings;
}

// Both members point at the registrant's memory, which must stay in place for as long as lookups
// go on.
struct IdentifierList
{
    const char *kind;
    std::span<const FormReader::Identifier> identifiers;
};

QList<IdentifierList> &identifierLists()
{
    static QList<IdentifierList> lists;
    return lists;
}

// Lists are searched in the order they were registered and the first match wins, ignoring case; a
// name in two lists takes the earlier list's value.
std::optional<int> identifierValue(const QByteArray &ident)
{
    for (const IdentifierList &list : std::as_const(identifierLists())) {
        for (const FormReader::Identifier &identifier : list.identifiers) {
            if (ident.compare(identifier.name, Qt::CaseInsensitive) == 0)
                return identifier.value;
        }
    }
    return std::nullopt;
}

bool parameterMatches(const QMetaMethod &method, int i, const FormReader::Parameter &expected)
{
    const QByteArray name = method.parameterTypeName(i);
    if (name == expected.name)
        return true;
    return name.endsWith('&') == expected.reference && method.parameterMetaType(i).isValid() &&
           method.parameterMetaType(i) == expected.type;
}

// Where the reader is, for placeBeingRead: the description's name and the line of the property
// being set.
thread_local QString readingSource;
// 0 means that no property is being set; write puts the line here for the length of one setter
// call.
thread_local int readingLine = 0;

// Runs a call into component code and turns whatever it throws into a fault of the given line,
// described by `what` with the quoted name for %1; the description is made only for a fault.
template <typename F> auto guarded(int line, const char *what, const QByteArray &name, F &&call)
{
    try {
        return call();
    } catch (const FormError &) {
        // Already carries its own line, so it passes through without a second wrapping.
        throw;
    } catch (const std::exception &e) {
        fail(line, QString::fromLatin1(what).arg(quoted(name)) + QStringLiteral(": ") +
                       QString::fromUtf8(e.what()));
    }
}

// Creates the objects of a parsed form inside the root and applies their properties.
class Loader
{
public:
    explicit Loader(QObject *root) : m_root(root) {}

    // The order matters. Every object of the description exists before references are resolved,
    // and handlers are attached in the same pass, after all plain values are set. The loading
    // state is lifted last, from the root first and then from the created objects, so until then
    // setters can learn from ComponentState that values are still arriving.
    void load(const ObjectNode &form)
    {
        ComponentState::setLoading(m_root, true);
        const QByteArray rootClass = m_root->metaObject()->className();
        // The names must be equal: a root of a subclass is refused too.
        if (form.className != rootClass)
            fail(form.line, QStringLiteral("class %1 does not match the root's class %2")
                                .arg(quoted(form.className), quoted(rootClass)));
        m_context = form.className;
        m_root->setObjectName(QString::fromUtf8(form.name));
        // Makes the root a target for references and reserves its name against the objects inside
        // it.
        m_named.insert(form.name, m_root);
        loadObject(m_root, form);
        for (const Deferred &deferred : m_deferred)
            resolve(deferred);
        applyTabOrder();
        ComponentState::setLoading(m_root, false);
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
        // Objects with a created ancestor are skipped, because deleting that ancestor deletes them
        // as well. With A holding B, B comes up first and is passed over, then deleting A takes B
        // along.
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
    // A reference or event assignment kept until the whole tree exists. The value supplies the
    // identifier and its line, the path serves the fault messages.
    struct Deferred
    {
        QPointer<QObject> target;
        QMetaProperty property;
        QByteArray path;
        Value value;
        bool event = false;
    };

    struct TabStop
    {
        QPointer<QWidget> widget;
        int order = 0;
    };

    // Goes depth first: an object's own values are set or deferred before its children are
    // created, and each child is placed before its own values are set.
    void loadObject(QObject *object, const ObjectNode &node)
    {
        for (const PropertyNode &property : node.properties)
            applyProperty(object, node, property);
        for (const ObjectNode &childNode : node.children)
            loadObject(create(childNode, object), childNode);
    }

    // The name is checked first, because names are unique across the whole form, not just among
    // siblings. The new object is recorded at once, so that discard can reach it if placing it
    // throws. Its loading state is set before placement, so a host that asks ComponentState
    // already sees it.
    QObject *create(const ObjectNode &node, QObject *parent)
    {
        if (m_named.contains(node.name))
            fail(node.line, QStringLiteral("duplicate name %1").arg(quoted(node.name)));
        QObject *child = guarded(node.line, "cannot create %1", node.name,
                                 [&] { return ClassRegistry::create(node.className); });
        if (!child)
            fail(node.line, QStringLiteral("unknown class %1").arg(quoted(node.className)));
        m_created.append(child);
        ComponentState::setLoading(child, true);
        child->setObjectName(QString::fromUtf8(node.name));
        m_named.insert(node.name, child);
        guarded(node.line, "cannot place %1", node.name, [&] { place(child, parent, node); });
        return child;
    }

    // A ComponentHost parent decides for itself, so that test comes first; otherwise the kinds of
    // child and parent decide.
    static void place(QObject *child, QObject *parent, const ObjectNode &node)
    {
        if (auto *host = dynamic_cast<ComponentHost *>(parent)) {
            host->insertComponent(child);
        } else if (child->isWidgetType() && parent->isWidgetType()) {
            static_cast<QWidget *>(child)->setParent(static_cast<QWidget *>(parent));
        } else if (auto *action = qobject_cast<QAction *>(child);
                   action && parent->isWidgetType()) {
            // addAction lists the action without taking ownership; setting the parent makes the
            // widget delete it.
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

    static QString unknownProperty(const QByteArray &name, const QObject *object)
    {
        return QStringLiteral("unknown property %1 of class %2")
            .arg(quoted(name), QString::fromLatin1(object->metaObject()->className()));
    }

    static QString invalidValue(const QByteArray &path)
    {
        return QStringLiteral("invalid value for property %1").arg(quoted(path));
    }

    // Follows a dotted path to its target object, then sets a converted value, defers a reference
    // or event, or falls back to the built-in control names. A Qt property is looked for before
    // those names, so a class that defines its own TabOrder or Left gets the value itself.
    void applyProperty(QObject *object, const ObjectNode &node, const PropertyNode &property)
    {
        const QList<QByteArray> segments = property.path.split('.');
        QObject *target = object;
        // Stops before the last segment: for A.B.C the size is 3, so i takes 0 and 1, stepping
        // through the objects held by A and B, and C is left as the property to set.
        for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
            const int index = target->metaObject()->indexOfProperty(segments.at(i));
            if (index < 0)
                fail(property.line, unknownProperty(segments.at(i), target));
            const QVariant holder = target->metaObject()->property(index).read(target);
            // The cast reads the pointer straight out of the variant's storage, which holds only
            // because the flag has shown that a QObject pointer is stored there.
            QObject *next = holder.metaType().flags().testFlag(QMetaType::PointerToQObject)
                                ? *static_cast<QObject *const *>(holder.constData())
                                : nullptr;
            if (!next)
                fail(property.line, QStringLiteral("cannot set property %1: %2 holds no object")
                                        .arg(quoted(property.path), quoted(segments.at(i))));
            target = next;
        }
        const QByteArray &name = segments.last();
        const int index = target->metaObject()->indexOfProperty(name);
        if (index < 0) {
            if (target->isWidgetType() &&
                applyControlProperty(static_cast<QWidget *>(target), name, property))
                return;
            fail(property.line, unknownProperty(name, target));
        }
        const QMetaProperty metaProperty = target->metaObject()->property(index);
        if (!metaProperty.isWritable())
            fail(property.line,
                 QStringLiteral("property %1 is read-only").arg(quoted(property.path)));

        const Value &value = property.value;
        const QMetaType type = metaProperty.metaType();
        const bool event = eventBindings().contains(type.id());
        // The named object may stand further down the description, so references and events both
        // wait for resolve.
        if (event || type.flags().testFlag(QMetaType::PointerToQObject)) {
            if (value.kind != Value::Ident)
                fail(value.line, invalidValue(property.path));
            m_deferred.push_back({target, metaProperty, property.path, value, event});
            return;
        }
        QVariant converted = convert(metaProperty, property);
        // Translation comes after conversion, and its key uses the class and name of the node that
        // holds the line, even when a dotted path leads to another object.
        if (FormTexts::isText(node.className, property.path))
            converted = FormTexts::translated(
                m_context.constData(), FormTexts::comment(node.className, node.name, property.path),
                converted);
        write(target, metaProperty, converted, property.path, value.line);
    }

    // Publishes the line for placeBeingRead while the setter runs, then restores the earlier one,
    // so a setter that reads another form does not disturb the outer place. A setter's exception
    // and a value that Qt cannot convert both become faults of that line.
    static void write(QObject *target, const QMetaProperty &property, const QVariant &value,
                      const QByteArray &path, int line)
    {
        const QScopedValueRollback place(readingLine, line);
        const bool written = guarded(line, "cannot set property %1", path,
                                     [&] { return property.write(target, value); });
        if (!written)
            fail(line, invalidValue(path));
    }

    static std::optional<int> toInt(const Value &value)
    {
        if (value.kind == Value::Ident)
            return identifierValue(value.ident);
        return integerOf(value);
    }

    static int enumValue(const QMetaEnum &metaEnum, const QByteArray &key,
                         const PropertyNode &property)
    {
        // The flag is needed because the failure result, -1, could also be an enumerator's value.
        bool ok = false;
        const int result = metaEnum.keyToValue(key.constData(), &ok);
        if (!ok)
            fail(property.value.line, QStringLiteral("unknown value %1 for property %2")
                                          .arg(quoted(key), quoted(property.path)));
        return result;
    }

    // The property's type chooses the conversion, and a value of the wrong kind is a fault. Flags
    // are tested before enums because isEnumType is true for them as well, and a flag property
    // would then refuse its set.
    static QVariant convert(const QMetaProperty &metaProperty, const PropertyNode &property)
    {
        const Value &value = property.value;
        const auto invalid = [&]() -> QVariant { fail(value.line, invalidValue(property.path)); };
        if (metaProperty.isFlagType()) {
            if (value.kind != Value::Set)
                return invalid();
            // Starts from no bits, so an empty set gives 0; [fsBold, fsUnderline] gives 0x1 | 0x4
            // = 5.
            int bits = 0;
            for (const QByteArray &key : value.set)
                bits |= enumValue(metaProperty.enumerator(), key, property);
            return bits;
        }
        if (metaProperty.isEnumType()) {
            if (value.kind != Value::Ident)
                return invalid();
            return enumValue(metaProperty.enumerator(), value.ident, property);
        }
        switch (metaProperty.metaType().id()) {
        // An Int property also takes a registered identifier, which toInt turns into its number.
        case QMetaType::Int:
            if (const auto result = toInt(value))
                return *result;
            return invalid();
        case QMetaType::Bool:
            if (const auto result = booleanOf(value))
                return *result;
            return invalid();
        case QMetaType::Double:
        case QMetaType::Float:
            if (value.kind == Value::Float)
                return value.real;
            if (value.kind == Value::Integer)
                return double(value.integer);
            return invalid();
        case QMetaType::QString:
            return value.kind == Value::String ? QVariant(value.string) : invalid();
        case QMetaType::QStringList:
            return value.kind == Value::List ? QVariant(value.list) : invalid();
        case QMetaType::QByteArray:
            return value.kind == Value::Binary ? QVariant(value.binary) : invalid();
        default:
            fail(value.line,
                 QStringLiteral("property %1 has a type the reader cannot set (%2)")
                     .arg(quoted(property.path), QString::fromLatin1(metaProperty.typeName())));
        }
    }

    // Handles names that descriptions use for controls without a Qt property behind them. Returns
    // false for a name it does not know, which the caller reports as an unknown property; a known
    // name with a bad value is a fault here.
    bool applyControlProperty(QWidget *widget, const QByteArray &name, const PropertyNode &property)
    {
        const Value &value = property.value;
        const bool geometry =
            name == "Left" || name == "Top" || name == "Width" || name == "Height";
        if (geometry || name == "TabOrder") {
            // toInt would also accept an identifier, so the kind is tested first.
            const auto number = value.kind == Value::Integer ? toInt(value) : std::nullopt;
            if (!number)
                fail(value.line, invalidValue(property.path));
            // Each geometry name changes one number and keeps its partner at the current value, so
            // Left and Top may come in either order.
            if (name == "Left")
                widget->move(*number, widget->y());
            else if (name == "Top")
                widget->move(widget->x(), *number);
            else if (name == "Width")
                widget->resize(*number, widget->height());
            else if (name == "Height")
                widget->resize(widget->width(), *number);
            else
                m_tabStops.append({widget, *number});
            return true;
        }
        if (name == "Visible" || name == "Enabled") {
            const auto flag = booleanOf(value);
            if (!flag)
                fail(value.line, invalidValue(property.path));
            if (name == "Enabled")
                widget->setEnabled(*flag);
            else if (!*flag)
                widget->setVisible(false);
            // Showing is left to the caller for a window; a child only drops its hidden state.
            else if (widget->parentWidget())
                widget->setVisible(true);
            return true;
        }
        return false;
    }

    // Objects the root made itself may be referred to as well as the ones the text created.
    QObject *findComponent(const QByteArray &name) const
    {
        // A named object that has since been deleted reads as null here, and the search below the
        // root takes over.
        if (QObject *named = m_named.value(name))
            return named;
        return m_root->findChild<QObject *>(QString::fromUtf8(name));
    }

    void resolve(const Deferred &deferred)
    {
        // A component may delete one of its own sub-objects while loading.
        if (!deferred.target)
            return;
        const QByteArray &ident = deferred.value.ident;
        const int line = deferred.value.line;
        if (deferred.event) {
            write(deferred.target, deferred.property, bindHandler(deferred), deferred.path, line);
            return;
        }
        QObject *component = findComponent(ident);
        if (!component)
            fail(line, QStringLiteral("unresolved reference %1 in property %2")
                           .arg(quoted(ident), quoted(deferred.path)));
        // Checked before the write so that the message can name the expected class; a subclass of
        // it is accepted.
        const QMetaObject *expected = deferred.property.metaType().metaObject();
        if (expected && !component->metaObject()->inherits(expected))
            fail(line, QStringLiteral("reference %1 in property %2 is not a %3")
                           .arg(quoted(ident), quoted(deferred.path),
                                QString::fromLatin1(expected->className())));
        write(deferred.target, deferred.property, QVariant::fromValue(component), deferred.path,
              line);
    }

    // Finds the root's method by bare name, inherited ones included, checks its parameters against
    // those registered for the event type and has the binder turn the method index into a value
    // for the property. An overload, or a default argument, which Qt lists as a further method,
    // makes the name ambiguous.
    QVariant bindHandler(const Deferred &deferred) const
    {
        const QByteArray &name = deferred.value.ident;
        const int line = deferred.value.line;
        const QMetaObject *meta = m_root->metaObject();
        QList<QMetaMethod> candidates;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() == name && method.methodType() != QMetaMethod::Signal &&
                method.methodType() != QMetaMethod::Constructor)
                candidates.append(method);
        }
        if (candidates.isEmpty())
            fail(line, QStringLiteral("unknown event handler %1").arg(quoted(name)));
        if (candidates.size() > 1)
            fail(line, QStringLiteral("ambiguous event handler %1").arg(quoted(name)));
        const QMetaMethod method = candidates.first();
        const EventBinding &binding = eventBindings()[deferred.property.metaType().id()];
        // A different count ends the check at once, so the loop does not index past the registered
        // parameters.
        bool matches = method.parameterCount() == binding.parameters.size();
        for (int i = 0; matches && i < method.parameterCount(); ++i)
            matches = parameterMatches(method, i, binding.parameters.at(i));
        if (!matches) {
            QList<QByteArray> expected;
            for (const FormReader::Parameter &parameter : binding.parameters)
                expected.append(parameter.name);
            fail(line, QStringLiteral("handler %1 has the wrong parameters (expected %2)")
                           .arg(quoted(name), QString::fromLatin1(expected.join(", "))));
        }
        return binding.binder(m_root, method.methodIndex());
    }

    // Chains each parent's widgets that asked for a tab position, in the order they asked for.
    void applyTabOrder()
    {
        // QHash has no fixed iteration order; this list keeps the parents in the order they first
        // appear.
        QList<QWidget *> parents;
        QHash<QWidget *, QList<TabStop>> stops;
        for (const TabStop &stop : std::as_const(m_tabStops)) {
            if (!stop.widget)
                continue;
            // Looked up now and not when TabOrder was read, so it is the parent the widget ended
            // up in.
            QWidget *parent = stop.widget->parentWidget();
            if (!stops.contains(parent))
                parents.append(parent);
            stops[parent].append(stop);
        }
        for (QWidget *parent : std::as_const(parents)) {
            QList<TabStop> &chain = stops[parent];
            // Equal orders keep the description's sequence because the sort is stable. Orders 2,
            // 0, 1 for A, B, C become B, C, A, linked as B to C and then C to A.
            std::stable_sort(chain.begin(), chain.end(),
                             [](const TabStop &a, const TabStop &b) { return a.order < b.order; });
            for (qsizetype i = 1; i < chain.size(); ++i)
                QWidget::setTabOrder(chain.at(i - 1).widget, chain.at(i).widget);
        }
    }

    QObject *m_root;
    // The form's class: the context of its texts' translations.
    QByteArray m_context;
    // In creation order; component code may delete an object, and its entry then reads as null.
    QList<QPointer<QObject>> m_created;
    QHash<QByteArray, QPointer<QObject>> m_named;
    std::vector<Deferred> m_deferred;
    QList<TabStop> m_tabStops;
};

// Catches everything, not only FormError, so that the created objects are deleted whatever was
// thrown; the exception then passes on unchanged. Values already set on the root itself stay.
void load(QObject *root, const ObjectNode &form)
{
    Loader loader(root);
    try {
        loader.load(form);
    } catch (...) {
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
        const QScopedValueRollback source(readingSource, sourceName);
        if (!compiled) {
            load(root, FormTextParser::parse(description));
            return;
        }
        load(root, CompiledForm::read(description, inPlace));
    } catch (const FormError &error) {
        // An error that already names a source keeps it, such as one from another form read inside
        // a setter.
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
    // fromRawData does not copy, so the caller's bytes must stay valid and unchanged for the
    // length of the read.
    parseAndLoad(root, QByteArray::fromRawData(description.data(), description.size()), true,
                 sourceName);
}

QString FormReader::placeBeingRead()
{
    if (readingLine == 0)
        return {};
    if (readingSource.isEmpty())
        return QCoreApplication::translate("FormReader", "line %1").arg(readingLine);
    return QStringLiteral("%1:%2").arg(readingSource).arg(readingLine);
}

// Makes no objects; Loader checks class and property names when the result is read.
QByteArray FormReader::compile(const QByteArray &text, const QString &sourceName)
{
    return CompiledForm::write(FormTextParser::parse(text), sourceName);
}

// A later registration for the same type replaces the earlier one.
void FormReader::registerEventBinder(QMetaType eventType, QList<Parameter> parameters,
                                     EventBinder binder)
{
    eventBindings().insert(eventType.id(), {std::move(parameters), std::move(binder)});
}

// A list registered again under its kind replaces the old one in place, which keeps its rank in
// the search order of identifierValue.
void FormReader::registerIdentifiers(const char *kind, std::span<const Identifier> identifiers)
{
    QList<IdentifierList> &lists = identifierLists();
    const auto known = std::find_if(lists.begin(), lists.end(), [kind](const IdentifierList &list) {
        return qstrcmp(list.kind, kind) == 0;
    });
    if (known != lists.end())
        known->identifiers = identifiers;
    else
        lists.append({kind, identifiers});
}

bool FormReader::isEventType(QMetaType type)
{
    return eventBindings().contains(type.id());
}

// Names come in search order, and one held by two lists appears twice.
QList<QByteArray> FormReader::identifierNames()
{
    QList<QByteArray> names;
    for (const IdentifierList &list : std::as_const(identifierLists())) {
        for (const Identifier &identifier : list.identifiers)
            names.append(identifier.name);
    }
    return names;
}

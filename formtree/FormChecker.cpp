// SPDX-License-Identifier: MIT
#include "FormChecker.h"

#include "FormRules.h"
#include "PictureData.h"

#include <QRect>

#include <optional>
#include <vector>

namespace SetupCtrls {

using namespace FormTree;
using FormSchema::Property;

namespace {

// Checks a parsed form against a schema and lists its faults instead of stopping at the first.
// Checker walks the objects from the root down, properties before children, and hands each
// property to FormRules, whose functions throw; collect() turns each FormError into a list entry
// so that the walk goes on. SchemaScope and SchemaIdentifiers answer the rules' questions from the
// schema. References and handlers are set aside during the walk and resolved after it, once the
// names are known. Apart from this, collectWarnings() compares marker rectangles with the size of
// their board image, without a schema.
const FormSchema::Class *findClass(const FormSchema::Schema &schema, const QByteArray &name)
{
    const auto it = schema.classes.constFind(name);
    return it == schema.classes.constEnd() ? nullptr : &*it;
}

// The words of the schema: their numbers matter only to the reader.
class SchemaIdentifiers : public FormRules::Identifiers
{
public:
    explicit SchemaIdentifiers(const FormSchema::Schema &schema) : m_schema(schema) {}

    std::optional<int> value(const QByteArray &word) const override
    {
        for (const QByteArray &identifier : m_schema.identifiers) {
            if (sameWord(word, identifier.constData()))
                return 0;
        }
        return std::nullopt;
    }
    QList<QByteArray> names() const override { return m_schema.identifiers; }

private:
    const FormSchema::Schema &m_schema;
};

// A cursor over the schema for FormRules::follow(): it starts at the object's class, and enter()
// moves it on. For Picture.Data it finds Picture in the object's class, moves to the class Picture
// is declared with and looks up Data there. As it does not move back, each path needs a scope of
// its own.
class SchemaScope : public FormRules::Scope
{
public:
    SchemaScope(const FormSchema::Schema &schema, const FormSchema::Class &c)
        : m_schema(schema), m_class(&c)
    {}

    QByteArray className() const override { return m_class->inherits.value(0); }
    bool isControl() const override { return m_class->control; }
    const Property *property(const QByteArray &name) override
    {
        const auto it = m_class->properties.constFind(name);
        return it == m_class->properties.constEnd() ? nullptr : &*it;
    }
    QList<QByteArray> propertyNames() const override { return m_class->properties.keys(); }
    // The class the property is declared with; a subclass it holds at run time may know more,
    // and one it does not hold yet is found missing at run time only.
    bool enter(const QByteArray &, const Property &property, const PropertyNode &) override
    {
        m_class = findClass(m_schema, property.className);
        // On false m_class is null, so the scope must not be asked again; follow() returns at once
        // in that case.
        return m_class != nullptr;
    }

private:
    const FormSchema::Schema &m_schema;
    const FormSchema::Class *m_class;
};

// Serves one check() only: names, deferred values and faults pile up in the members and are not
// cleared.
class Checker
{
public:
    Checker(const FormSchema::Schema &schema, const HostTypes::Classes &hostTypes)
        : m_schema(schema), m_hostTypes(hostTypes), m_identifiers(schema)
    {}

    QList<FormError> check(const ObjectNode &form)
    {
        // A program's own window class is not in the kit's schema: it is checked as the nearest
        // of its bases that the schema knows, or else as the host.
        const FormSchema::Class *root = findClass(m_schema, form.className);
        // The class names a reference to the root may ask for. A root the schema lacks keeps its
        // own name and gains those of the base it is checked as, so both fit in resolve().
        QList<QByteArray> inherits{form.className};
        if (root && root->methods)
            m_rootMethods = root->methods;
        else
            m_rootMethods = HostTypes::methodsOf(form.className, m_hostTypes, m_schema);
        if (!root) {
            const QByteArray base = HostTypes::nearestKnown(form.className, m_hostTypes, m_schema);
            root = findClass(m_schema, base.isEmpty() ? m_schema.hostClass : base);
            if (root)
                inherits += root->inherits;
        } else {
            inherits = root->inherits;
        }
        // Entered before the walk, so that a child with the root's name counts as a duplicate.
        m_named.insert(form.name, inherits);
        if (root)
            checkObject(*root, form);
        // A reference may name an object that comes later in the form, so it can be judged only
        // after the whole walk.
        for (const Deferred &deferred : m_deferred)
            collect([&] { resolve(deferred); });
        return m_faults;
    }

private:
    struct Deferred
    {
        Value value;
        QByteArray path;
        const Property *property = nullptr;
    };

    // Only FormError is caught. A rule ends at its first throw, so a set with two unknown words
    // adds one fault, not two.
    template <typename F> void collect(F &&rule)
    {
        try {
            rule();
        } catch (const FormError &fault) {
            m_faults.append(fault);
        }
    }

    void checkObject(const FormSchema::Class &c, const ObjectNode &node)
    {
        for (const PropertyNode &property : node.properties)
            collect([&] { checkProperty(c, property); });
        for (const ObjectNode &child : node.children) {
            // Names are unique in the whole form, not just among siblings. The later object is
            // dropped with its subtree, whose names stay unknown to resolve().
            if (m_named.contains(child.name)) {
                collect([&] { FormRules::duplicateName(child); });
                continue;
            }
            const FormSchema::Class *childClass =
                findClass(m_schema, m_schema.registered.value(child.className));
            if (!childClass) {
                collect([&] { FormRules::unknownClass(child, m_schema.registered.keys()); });
                // Named all the same, so that references to it add no faults of their own.
                m_named.insert(child.name, {});
                continue;
            }
            // Named before its children are walked, so that a descendant reusing the name is
            // caught.
            m_named.insert(child.name, childClass->inherits);
            checkObject(*childClass, child);
        }
    }

    void checkProperty(const FormSchema::Class &c, const PropertyNode &property)
    {
        SchemaScope scope(m_schema, c);
        const std::optional<FormRules::Target> target = FormRules::follow(scope, property);
        // The path leads through a class the schema does not hold, so nothing can be said about
        // it.
        if (!target)
            return;
        if (!target->property) {
            FormRules::controlValue(target->control, property, m_identifiers);
            return;
        }
        FormRules::convert(*target->property, property, m_identifiers);
        const Property::Kind kind = target->property->kind;
        // convert() has let only an identifier through for these two kinds, so resolve() can rely
        // on value.ident.
        if (kind == Property::Reference || kind == Property::Event)
            m_deferred.push_back({property.value, property.path, target->property});
    }

    void resolve(const Deferred &deferred)
    {
        const Property &property = *deferred.property;
        if (property.kind == Property::Event)
            return resolveHandler(deferred);
        const auto it = m_named.constFind(deferred.value.ident);
        if (it == m_named.constEnd())
            FormRules::unresolvedReference(deferred.value, deferred.path);
        // A property without a class name takes any object, and an object of an unknown class fits
        // anywhere.
        if (!property.className.isEmpty() && !it->isEmpty() && !it->contains(property.className))
            FormRules::wrongReference(deferred.value, deferred.path, property.className);
    }

    // The reader binds a handler by name, then by its parameters' types; the metatypes spell
    // those as the program's source does, so only their number can be judged here.
    void resolveHandler(const Deferred &deferred)
    {
        if (!m_rootMethods)
            return;
        const QList<QByteArray> &expected = deferred.property->parameters;
        qsizetype candidates = 0;
        bool matches = false;
        for (const FormSchema::Method &method : std::as_const(*m_rootMethods)) {
            if (method.name != deferred.value.ident)
                continue;
            ++candidates;
            // Overwritten by each candidate of the name, which is enough: checkHandler() refuses
            // two or more before it looks at matches.
            matches = expected.isEmpty() || method.parameters.size() == expected.size();
        }
        // The names are gathered by a callback because checkHandler() needs them only when no
        // method has the handler's name.
        FormRules::checkHandler(deferred.value, candidates, matches, expected, [this] {
            QList<QByteArray> names;
            for (const FormSchema::Method &method : std::as_const(*m_rootMethods))
                names.append(method.name);
            return names;
        });
    }

    const FormSchema::Schema &m_schema;
    const HostTypes::Classes &m_hostTypes;
    const SchemaIdentifiers m_identifiers;
    // No value means the methods are unknown and handlers go unchecked; an empty list means there
    // are none, and every handler is a fault.
    std::optional<QList<FormSchema::Method>> m_rootMethods;
    QList<FormError> m_faults;
    // Each name with the classes its object is; none for an object of an unknown class.
    QHash<QByteArray, QList<QByteArray>> m_named;
    std::vector<Deferred> m_deferred;
};

const PropertyNode *propertyOf(const ObjectNode &node, const char *path)
{
    for (const PropertyNode &property : node.properties) {
        if (sameWord(property.path, path))
            return &property;
    }
    return nullptr;
}

int integerProperty(const ObjectNode &node, const char *path, int fallback)
{
    const PropertyNode *property = propertyOf(node, path);
    return property ? integerOf(property->value).value_or(fallback) : fallback;
}

// The size the board image takes at run time, as the sizes its class starts with and its
// AutoSize give it; none where it depends on its parent.
std::optional<QSize> boardSize(const ObjectNode &board)
{
    const PropertyNode *align = propertyOf(board, "Align");
    const PropertyNode *scale = propertyOf(board, "Scale");
    if ((align && !sameWord(align->value.ident, "alNone")) ||
        (scale && booleanOf(scale->value).value_or(false)))
        return std::nullopt;
    const PropertyNode *autoSize = propertyOf(board, "AutoSize");
    // A missing or unreadable AutoSize counts as true, while a missing or unreadable Scale above
    // counts as false.
    if (!autoSize || booleanOf(autoSize->value).value_or(true)) {
        const PropertyNode *picture = propertyOf(board, "Picture.Data");
        const QSize size = picture ? PictureData::size(picture->value.binary) : QSize();
        if (size.isEmpty())
            return std::nullopt;
        return size;
    }
    return QSize(integerProperty(board, "Width", 105), integerProperty(board, "Height", 105));
}

void collectWarnings(const ObjectNode &node, QList<FormError> &warnings)
{
    const std::optional<QSize> board =
        node.className == "TBoardImage" ? boardSize(node) : std::nullopt;
    for (const ObjectNode &child : node.children) {
        if (board && child.className == "TBoardHighlight") {
            const QRect marker(integerProperty(child, "Left", 0), integerProperty(child, "Top", 0),
                               integerProperty(child, "Width", 65),
                               integerProperty(child, "Height", 65));
            // Marker positions count from the board's top left corner. On a board 200 pixels wide,
            // a marker at Left 150 with the default width 65 covers columns 150 to 214 and reaches
            // beyond column 199; at Left 135 it just fits, and at Left 200 it lies outside.
            const QRect area(QPoint(0, 0), *board);
            const QString where = QStringLiteral("%1 (%2 x %3 pixels)")
                                      .arg(quoted(node.name))
                                      .arg(board->width())
                                      .arg(board->height());
            if (!marker.intersects(area))
                warnings.append(FormError(child.line, QStringLiteral("marker %1 lies outside its "
                                                                     "board image %2")
                                                          .arg(quoted(child.name), where)));
            else if (!area.contains(marker))
                warnings.append(FormError(
                    child.line, QStringLiteral("marker %1 reaches beyond its board image %2")
                                    .arg(quoted(child.name), where)));
        }
        // Goes into every child, but a marker is compared only with the board image that is its
        // direct parent.
        collectWarnings(child, warnings);
    }
}

} // namespace

QList<FormError> FormChecker::check(const ObjectNode &form, const FormSchema::Schema &schema,
                                    const HostTypes::Classes &hostTypes)
{
    return Checker(schema, hostTypes).check(form);
}

QList<FormError> FormChecker::warnings(const ObjectNode &form)
{
    QList<FormError> warnings;
    collectWarnings(form, warnings);
    return warnings;
}

} // namespace SetupCtrls

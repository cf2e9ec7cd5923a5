// SPDX-License-Identifier: MIT
#include "PropertyRows.h"

#include "FormError.h"
#include "FormTextParser.h"
#include "FormValueText.h"
#include "PublishedProperties.h"

#include <QMetaProperty>
#include <QWidget>

#include <algorithm>
#include <functional>

using namespace SetupCtrls;

using FormSchema::Property;

namespace PropertyRows {

namespace {

// Merges two sources of properties, the schema entry of a node's class and the assignments in the
// node itself, into one sorted list with a value for each path. of() resolves the class with
// schemaClass, gathers the paths, then fills a row per path: propertyOf gives its kind, storedText
// the assigned text, liveText the component's value, and parsed reads that value back. Reference
// rows also get the names referable collects from the whole tree. No state is kept between calls,
// and names the schema does not know give empty results instead of an error.
constexpr const char *ControlIntegers[] = {"Left", "Top", "Width", "Height", "TabOrder"};
constexpr const char *ControlFlags[] = {"Visible", "Enabled"};
// Qt's own properties a description of a control may set, for a screen reader.
constexpr const char *AccessibleTexts[] = {"accessibleName", "accessibleDescription"};

// The capital test is plain ASCII: Width passes in each class, accessibleName only where the class
// is a control, and other lower-case names fail. An empty name skips the test, since front() needs
// a character, and then matches nothing.
bool listed(const QByteArray &name, const FormSchema::Class &c)
{
    if (!name.isEmpty() && name.front() >= 'A' && name.front() <= 'Z')
        return true;
    return c.control && std::find(std::begin(AccessibleTexts), std::end(AccessibleTexts), name) !=
                            std::end(AccessibleTexts);
}

// The dot belongs to the suffix: Font.Color matches, BackColor does not. The name alone does not
// settle it, so of() also asks for an integer property.
bool isColour(const QByteArray &path)
{
    return path == "Color" || path.endsWith(".Color");
}

// Whether a reference of the class can name an object of a description; one to a class no
// component is refers to an object its owner holds (Picture.Data).
bool namesComponents(const FormSchema::Schema &schema, const QByteArray &className)
{
    // An empty class name puts no limit on the reference, so it counts as naming components.
    // Otherwise one registered class that inherits the name is enough.
    return className.isEmpty() || std::any_of(schema.registered.cbegin(), schema.registered.cend(),
                                              [&](const QByteArray &registered) {
                                                  // A registered name may have no entry among the
                                                  // classes; the iterator is checked before it is
                                                  // read.
                                                  const auto it =
                                                      schema.classes.constFind(registered);
                                                  return it != schema.classes.constEnd() &&
                                                         it->inherits.contains(className);
                                              });
}

// The value a component has, as the previewer's component tree shows it.
QByteArrayList liveText(const QObject *component, const QByteArray &path)
{
    if (!component)
        return {};
    // split gives at least one segment, so last() below is valid for an empty path too. For
    // Font.Color the loop runs once, reads Font as an object, and Color is then looked up on that
    // object.
    const QList<QByteArray> segments = path.split('.');
    const QObject *target = component;
    // The walk ends with a null target when a name is unknown, when its value is no object or when
    // the object pointer is null; the path then has no live value.
    for (qsizetype i = 0; target && i + 1 < segments.size(); ++i) {
        const int index = target->metaObject()->indexOfProperty(segments.at(i));
        target = index < 0 ? nullptr
                           : target->metaObject()->property(index).read(target).value<QObject *>();
    }
    if (!target)
        return {};
    // A property the object declares itself goes before the widget fallbacks below. Qt's lookup is
    // case-sensitive, so Width does not find QWidget's own width.
    const int index = target->metaObject()->indexOfProperty(segments.last());
    if (index >= 0)
        return {
            PublishedProperties::valueText(target, target->metaObject()->property(index)).toUtf8()};
    const auto *widget = qobject_cast<const QWidget *>(target);
    if (!widget)
        return {};
    const QByteArray &name = segments.last();
    if (name == "Left")
        return {QByteArray::number(widget->x())};
    if (name == "Top")
        return {QByteArray::number(widget->y())};
    if (name == "Width")
        return {QByteArray::number(widget->width())};
    if (name == "Height")
        return {QByteArray::number(widget->height())};
    // isHidden() is the widget's own state. A child of a window not yet shown has isVisible()
    // false, but reads True here unless it was hidden itself.
    if (name == "Visible")
        return {FormValueText::boolean(!widget->isHidden())};
    if (name == "Enabled")
        return {FormValueText::boolean(widget->isEnabled())};
    // TabOrder ends here too unless the class declares it: a widget has no number to read for it,
    // so its row shows no live value.
    return {};
}

// The value a text stands for, as the parser reads it.
std::optional<FormTree::Value> parsed(const QByteArrayList &text)
{
    // The list must be tested first, as front() is not valid on an empty one. An empty first line
    // counts as no value and is not handed to the parser.
    if (text.isEmpty() || text.front().isEmpty())
        return std::nullopt;
    try {
        // The parser reads whole descriptions, so the text is wrapped in an object with one
        // property: True becomes "V = True" between the object line and end. Values of several
        // lines are joined again with line breaks.
        const FormTree::ObjectNode node =
            FormTextParser::parse("object V: TV\n  V = " + text.join('\n') + "\nend\n");
        // Text that reads as more than one property, or as none, is not a single value and is
        // turned down.
        if (node.properties.size() == 1)
            return node.properties.front().value;
    } catch (const FormError &) {
        // A value the component has that the description could not write, such as a string
        // with a line break from valueText: no value.
    }
    return std::nullopt;
}

// The summary for binary data, such as "{ 2048 bytes }", is for display and does not hold the
// data; of() therefore leaves the row's value unset for it.
QByteArrayList storedText(const FormTree::PropertyNode &property)
{
    // Picture data runs to thousands of lines; its size says enough.
    if (property.value.kind == FormTree::Value::Binary)
        return {"{ " + QByteArray::number(property.value.binary.size()) + " bytes }"};
    return FormValueText::of(property.value);
}

} // namespace

QByteArray schemaClass(const FormSchema::Schema &schema, const FormTree::ObjectNode &node,
                       bool isRoot)
{
    // The root's class name is looked up among the classes directly, while the other nodes go
    // through the registered names. An unregistered name gives an empty array there.
    if (isRoot)
        return schema.classes.contains(node.className) ? node.className : schema.hostClass;
    return schema.registered.value(node.className);
}

std::optional<Property> propertyOf(const FormSchema::Schema &schema, const QByteArray &className,
                                   const QByteArray &path)
{
    const QList<QByteArray> segments = path.split('.');
    const FormSchema::Class *target = nullptr;
    // target points into the schema instead of copying the class, so the schema must stay
    // unchanged during the walk.
    if (const auto it = schema.classes.constFind(className); it != schema.classes.constEnd())
        target = &*it;
    // Each leading name moves target to the class its property holds. For Picture.Data the loop
    // finds Picture, takes that property's class, and Data is looked up there after the loop.
    for (qsizetype i = 0; target && i + 1 < segments.size(); ++i) {
        const auto it = target->properties.constFind(segments.at(i));
        if (it == target->properties.constEnd())
            return std::nullopt;
        const auto held = schema.classes.constFind(it->className);
        // A held class the schema does not describe ends the walk, and the path counts as unknown.
        target = held == schema.classes.constEnd() ? nullptr : &*held;
    }
    if (!target)
        return std::nullopt;
    const QByteArray &name = segments.last();
    // The schema's own entry wins over the names each control has, so a class that declares Left
    // itself keeps the kind given there.
    if (const auto it = target->properties.constFind(name); it != target->properties.constEnd())
        return *it;
    if (!target->control)
        return std::nullopt;
    // Only the kind is set for these names: Int for TabOrder, Bool for Visible. The other fields
    // keep their defaults.
    Property control;
    if (std::find(std::begin(ControlIntegers), std::end(ControlIntegers), name) !=
        std::end(ControlIntegers))
        control.kind = Property::Int;
    else if (std::find(std::begin(ControlFlags), std::end(ControlFlags), name) !=
             std::end(ControlFlags))
        control.kind = Property::Bool;
    else
        return std::nullopt;
    return control;
}

QList<Row> of(const FormSchema::Schema &schema, const FormTree::ObjectNode &root,
              const FormTree::ObjectNode &node, const QObject *component)
{
    // The root is recognised by its address, so node must be the object inside the tree. A copy of
    // the root would be looked up as an ordinary component.
    const QByteArray className = schemaClass(schema, node, &node == &root);
    QList<QByteArray> paths;
    // A class the schema does not know adds no paths; the rows are then just the properties the
    // node assigns.
    if (const auto it = schema.classes.constFind(className); it != schema.classes.constEnd()) {
        for (auto p = it->properties.cbegin(); p != it->properties.cend(); ++p) {
            if (!listed(p.key(), *it))
                continue;
            // True for plain properties and for references that can name a component. Holders, and
            // references to a class no component has, go on to the part below that lists their
            // contents.
            if (p->kind != Property::Holder &&
                !(p->kind == Property::Reference && !namesComponents(schema, p->className))) {
                // A read-only property gets no row from the schema, but still gets one if the
                // description assigns it.
                if (p->writable)
                    paths.append(p.key());
                continue;
            }
            // Held, also where it can be written (a Picture, its Data): what it holds is listed.
            const auto held = schema.classes.constFind(p->className);
            if (held == schema.classes.constEnd())
                continue;
            for (auto sub = held->properties.cbegin(); sub != held->properties.cend(); ++sub) {
                // The listing goes one level deep: a holder inside a holder is left out, and a
                // deeper path appears only when the description assigns it.
                if (listed(sub.key(), *held) && sub->writable && sub->kind != Property::Holder)
                    paths.append(p.key() + '.' + sub.key());
            }
        }
        // Left stands for the whole group: a control class whose schema lacks it gets all the
        // integer and flag names, which propertyOf knows without a schema entry.
        if (it->control && !it->properties.contains("Left")) {
            for (const char *name : ControlIntegers)
                paths.append(name);
            for (const char *name : ControlFlags)
                paths.append(name);
        }
    }
    for (const FormTree::PropertyNode &property : node.properties) {
        // Keeps one row per path when the schema has listed it already or the description assigns
        // it twice.
        if (!paths.contains(property.path))
            paths.append(property.path);
    }
    // Case is ignored so that accessibleName sorts before Caption; in byte order the lower-case
    // names would follow all the capitals.
    std::sort(paths.begin(), paths.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    QList<Row> rows;
    for (const QByteArray &path : std::as_const(paths)) {
        Row row;
        row.path = path;
        // A path the schema does not know still gets its row, with a default property.
        row.property = propertyOf(schema, className, path).value_or(Property{});
        row.colour = row.property.kind == Property::Int && isColour(path);
        // The last assignment is the one that holds.
        for (const FormTree::PropertyNode &property : node.properties) {
            if (property.path == path) {
                row.stored = true;
                row.line = property.line;
                row.text = storedText(property);
                if (property.value.kind != FormTree::Value::Binary)
                    row.value = property.value;
            }
        }
        // An event holds a function, which has no text, so its current value stays empty.
        if (row.property.kind != Property::Event)
            row.current = liveText(component, path);
        if (!row.stored) {
            row.text = row.current;
            row.value = parsed(row.text);
        }
        if (row.property.kind == Property::Reference)
            row.choices = referable(schema, root, row.property.className);
        rows.append(row);
    }
    return rows;
}

QList<QByteArray> referable(const FormSchema::Schema &schema, const FormTree::ObjectNode &root,
                            const QByteArray &className)
{
    QList<QByteArray> names;
    // Held in a std::function so that the lambda can call itself. A node is named before its
    // children, which gives the order of the file.
    const std::function<void(const FormTree::ObjectNode &, bool)> visit =
        [&](const FormTree::ObjectNode &node, bool isRoot) {
            // The root flag is true for the outermost call alone; children are resolved through
            // the registered names.
            const auto it = schema.classes.constFind(schemaClass(schema, node, isRoot));
            if (it != schema.classes.constEnd() &&
                (className.isEmpty() || it->inherits.contains(className)))
                names.append(node.name);
            // Children are visited even when their parent's class is unknown or does not fit, so a
            // match deeper in the tree is still found.
            for (const FormTree::ObjectNode &child : node.children)
                visit(child, false);
        };
    visit(root, true);
    return names;
}

} // namespace PropertyRows

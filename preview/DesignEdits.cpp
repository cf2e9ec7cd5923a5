// SPDX-License-Identifier: MIT
#include "DesignEdits.h"

#include "FormChecker.h"
#include "FormTextParser.h"
#include "FormValueText.h"
#include "PropertyRows.h"

#include <functional>

using namespace SetupCtrls;

using FormTree::ObjectNode;

namespace DesignEdits {

namespace {

// Every object of the tree with the one it lies in, in file order.
void walk(const ObjectNode &node, const ObjectNode *parent,
          const std::function<void(const ObjectNode &, const ObjectNode *)> &visit)
{
    // The parent is visited before its children, so a visitor that keeps its first hit has the
    // earliest object in the file.
    visit(node, parent);
    for (const ObjectNode &child : node.children)
        walk(child, &node, visit);
}

// Both parts are copied as bytes, so a found reference stays usable while the editor changes the
// text the tree was parsed from.
struct Reference
{
    QByteArray object;
    QByteArray path;
};

// The properties of the tree that refer to one of the names.
QList<Reference> referencesTo(const FormSchema::Schema &schema, const ObjectNode &root,
                              const QList<QByteArray> &names)
{
    QList<Reference> found;
    walk(root, nullptr, [&](const ObjectNode &node, const ObjectNode *parent) {
        // A null parent marks the root for schemaClass(), so this walk has to start at the tree's
        // root and not at some inner object.
        const QByteArray className = PropertyRows::schemaClass(schema, node, !parent);
        for (const FormTree::PropertyNode &property : node.properties) {
            if (property.value.kind != FormTree::Value::Ident ||
                !names.contains(property.value.ident))
                continue;
            // An identifier that happens to equal an object's name is not enough. Only where the
            // schema describes the property as a Reference does it count, so other identifiers are
            // left alone when an object is renamed or removed.
            const auto described = PropertyRows::propertyOf(schema, className, property.path);
            if (described && described->kind == FormSchema::Property::Reference)
                found.append({node.name, property.path});
        }
    });
    return found;
}

} // namespace

const ObjectNode *find(const ObjectNode &root, const QByteArray &name)
{
    const ObjectNode *found = nullptr;
    walk(root, nullptr, [&](const ObjectNode &node, const ObjectNode *) {
        // walk() has no way to stop early, so the check for an earlier hit is what makes the first
        // object of that name win.
        if (!found && node.name == name)
            found = &node;
    });
    return found;
}

const ObjectNode *parentOf(const ObjectNode &root, const QByteArray &name)
{
    const ObjectNode *found = nullptr;
    walk(root, nullptr, [&](const ObjectNode &node, const ObjectNode *parent) {
        // The root lies in nothing, so its own name gives null, the same answer as for a name the
        // tree does not have.
        if (!found && node.name == name)
            found = parent;
    });
    return found;
}

QByteArray freeName(const ObjectNode &root, const QByteArray &className)
{
    const QByteArray base = className.startsWith('T') ? className.mid(1) : className;
    // Names are compared in lower case, so a name that differs from an existing one in case alone
    // counts as taken.
    QList<QByteArray> taken;
    walk(root, nullptr,
         [&](const ObjectNode &node, const ObjectNode *) { taken.append(node.name.toLower()); });
    // The lowest free number is used, and gaps are filled: with RadioPanel1 and radiopanel3 in the
    // tree, TRadioPanel gives RadioPanel2.
    for (int number = 1;; ++number) {
        const QByteArray name = base + QByteArray::number(number);
        if (!taken.contains(name.toLower()))
            return name;
    }
}

void place(FormTextEditor &editor, const QByteArray &name, const QRect &from, const QRect &to)
{
    const std::pair<const char *, std::pair<int, int>> sides[] = {
        {"Left", {from.x(), to.x()}},
        {"Top", {from.y(), to.y()}},
        {"Width", {from.width(), to.width()}},
        {"Height", {from.height(), to.height()}}};
    // A control moved from x 10 to x 18 at the same height and size gets a new Left and nothing
    // else. Equal rectangles leave the editor without changes.
    for (const auto &[path, values] : sides) {
        if (values.first != values.second)
            editor.setProperty(name, path, {FormValueText::integer(values.second)});
    }
}

void remove(FormTextEditor &editor, const FormSchema::Schema &schema, const ObjectNode &root,
            const QByteArray &name)
{
    const ObjectNode *target = find(root, name);
    if (!target)
        return;
    // The names of the nested objects are needed too, since a reference to any of them would point
    // at nothing once the target is gone.
    QList<QByteArray> names;
    walk(*target, nullptr,
         [&](const ObjectNode &node, const ObjectNode *) { names.append(node.name); });
    // References held inside the removed object are passed over, because their lines go with it.
    // Those held elsewhere have to be taken out one by one.
    for (const Reference &reference : referencesTo(schema, root, names)) {
        if (!names.contains(reference.object))
            editor.removeProperty(reference.object, reference.path);
    }
    editor.removeObject(name);
}

void rename(FormTextEditor &editor, const FormSchema::Schema &schema, const ObjectNode &root,
            const QByteArray &name, const QByteArray &newName)
{
    // The tree still has the old names, so referencesTo() looks for the old one. The editor
    // already knows the object by its new name, so a reference the object holds to itself has to
    // be written under newName.
    editor.renameObject(name, newName);
    for (const Reference &reference : referencesTo(schema, root, {name}))
        editor.setProperty(reference.object == name ? newName : reference.object, reference.path,
                           {newName});
}

QList<FormError> newFaults(const FormSchema::Schema &schema, const QByteArray &before,
                           const QByteArray &after)
{
    // Stays empty when the first text does not parse, so that each fault of the second text counts
    // as new. A second text that does not parse throws FormError to the caller instead.
    QList<FormError> old;
    try {
        old = FormChecker::check(FormTextParser::parse(before), schema);
    } catch (const FormError &) {
        // A text that does not parse has every fault to come.
    }
    QList<FormError> faults;
    for (const FormError &fault : FormChecker::check(FormTextParser::parse(after), schema)) {
        // Faults are matched by message and not by line, because an edit that adds or removes
        // lines shifts the faults below it.
        const auto same = std::find_if(old.begin(), old.end(), [&](const FormError &known) {
            return known.message() == fault.message();
        });
        // Each old fault can excuse one new fault and is then used up: if a message occurs twice
        // before and three times after, one is reported.
        if (same == old.end())
            faults.append(fault);
        else
            old.erase(same);
    }
    return faults;
}

} // namespace DesignEdits

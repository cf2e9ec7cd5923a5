// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"
#include "FormTree.h"

#include <QByteArrayList>
#include <QList>

#include <optional>

class QObject;

// What the property window lists for one component of a description: the properties the schema
// of the kit's classes says it takes, with the value the description gives, or where it gives
// none the one the component has.
namespace PropertyRows {

struct Row
{
    QByteArray path;
    SetupCtrls::FormSchema::Property property;
    // The description sets it, on that line.
    bool stored = false;
    int line = 0;
    // The value as the description writes it, or as the component has it, and as it reads; no
    // value for picture data.
    QByteArrayList text;
    std::optional<SetupCtrls::FormTree::Value> value;
    // What the component has, as the description would write it; empty without a component.
    QByteArrayList current;
    // An integer property that holds a colour ($00BBGGRR or a colour word).
    bool colour = false;
    // For a reference: the objects it may name.
    QList<QByteArray> choices;
};

// The schema's class a component of the description is checked as: the class registered under
// its class name, or for the form's own root, when the schema does not know its class, the host
// class. Empty when there is none.
QByteArray schemaClass(const SetupCtrls::FormSchema::Schema &schema,
                       const SetupCtrls::FormTree::ObjectNode &node, bool isRoot);

// The property a path leads to, through the objects its leading names hold; a control's Left,
// Top, Width, Height, TabOrder, Visible and Enabled too. None for a path the class has not.
std::optional<SetupCtrls::FormSchema::Property>
propertyOf(const SetupCtrls::FormSchema::Schema &schema, const QByteArray &className,
           const QByteArray &path);

// Every property the component publishes (named as components name theirs, with a capital, or
// the accessible name and description of a control) and every one the description sets, sorted
// by path. node lies in root, or is root; component is the object read from it, null when there
// is none.
QList<Row> of(const SetupCtrls::FormSchema::Schema &schema,
              const SetupCtrls::FormTree::ObjectNode &root,
              const SetupCtrls::FormTree::ObjectNode &node, const QObject *component);

// The names of the description's objects that a reference of that class may name, in file order.
QList<QByteArray> referable(const SetupCtrls::FormSchema::Schema &schema,
                            const SetupCtrls::FormTree::ObjectNode &root,
                            const QByteArray &className);

} // namespace PropertyRows

// SPDX-License-Identifier: MIT
#pragma once

#include "FormError.h"
#include "FormSchema.h"
#include "FormTextEditor.h"
#include "FormTree.h"

#include <QList>
#include <QRect>

// The designer's edits of a description that reach beyond one line: what a new component is
// named, what else changes when a component goes or is renamed, where a moved control's lines
// are. Plain functions on the text, its tree and the schema of the kit's classes.
namespace DesignEdits {

// The object of that name anywhere in the tree, and the object it lies in; null for none.
const SetupCtrls::FormTree::ObjectNode *find(const SetupCtrls::FormTree::ObjectNode &root,
                                             const QByteArray &name);
const SetupCtrls::FormTree::ObjectNode *parentOf(const SetupCtrls::FormTree::ObjectNode &root,
                                                 const QByteArray &name);

// The name a new component of the class gets: the class without its leading T and the first
// number no object has (BoardHighlight4), as a form designer names them.
QByteArray freeName(const SetupCtrls::FormTree::ObjectNode &root, const QByteArray &className);

// Writes Left, Top, Width and Height of the control where `to` differs from `from`.
void place(SetupCtrls::FormTextEditor &editor, const QByteArray &name, const QRect &from,
           const QRect &to);

// Removes the object, and every reference to it or to an object inside it.
void remove(SetupCtrls::FormTextEditor &editor, const SetupCtrls::FormSchema::Schema &schema,
            const SetupCtrls::FormTree::ObjectNode &root, const QByteArray &name);

// Renames the object and every reference to it.
void rename(SetupCtrls::FormTextEditor &editor, const SetupCtrls::FormSchema::Schema &schema,
            const SetupCtrls::FormTree::ObjectNode &root, const QByteArray &name,
            const QByteArray &newName);

// The faults the build-time check finds in `after` that it does not find in `before`: what an
// edit would bring in.
QList<SetupCtrls::FormError> newFaults(const SetupCtrls::FormSchema::Schema &schema,
                                       const QByteArray &before, const QByteArray &after);

} // namespace DesignEdits

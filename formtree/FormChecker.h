// SPDX-License-Identifier: MIT
#pragma once

#include "FormError.h"
#include "FormSchema.h"
#include "FormTree.h"
#include "HostTypes.h"

#include <QList>

namespace SetupCtrls {

// Finds in a parsed form description, against the schema of the classes, the faults that the form
// reader would stop the program with, by the reader's own rules (FormRules): an unknown class,
// property or value, a value of the wrong kind, a read-only property, a duplicate name, an
// unresolved reference or one of the wrong class, picture data the picture would refuse (its
// layout, its byte count, its JPEG frame), and, where the metatypes of the program's classes tell
// the methods of the form's root, a handler the root does not have or has with another number of
// parameters. Their messages and lines are the reader's.
//
// What only the running program knows is left to the reader: handlers of a root whose methods are
// unknown, parameter types that the two spell differently, objects the host makes itself and
// names, where a component may be placed, a sub-object that is missing at run time, and what a
// component's setter refuses beyond its type (a JPEG whose scan data does not decode, a value out
// of a setter's range).
namespace FormChecker {

// Every such fault, in the order the reader meets them: the first is the one it would report.
PLATFORM_EXPORT QList<FormError> check(const FormTree::ObjectNode &form,
                                       const FormSchema::Schema &schema,
                                       const HostTypes::Classes &hostTypes = {});

// What the program takes but its maker will want to know: a marker of a board image that lies
// outside the board image or reaches beyond it, so that it is drawn in part or not at all. Boards
// whose size depends on where they are placed (Align, Scale) are left out.
PLATFORM_EXPORT QList<FormError> warnings(const FormTree::ObjectNode &form);

} // namespace FormChecker

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "FormError.h"
#include "FormSchema.h"
#include "FormTree.h"

#include <QList>

// Finds in a parsed form description, against the schema of the classes, the faults that the form
// reader would stop the program with: an unknown class, property or value, a value of the wrong
// kind, a read-only property, a duplicate name, an unresolved reference or one of the wrong class,
// picture data whose byte count is wrong. Their messages and lines are the reader's.
//
// What only the running program knows is left to the reader: event handlers (the host's own C++),
// objects the host makes itself and names, where a component may be placed, a sub-object that is
// missing at run time, and what a component's setter refuses beyond its type (a JPEG that does not
// decode, a value out of a setter's range).
namespace FormChecker {

// Every such fault, in the order the reader meets them: the first is the one it would report.
PLATFORM_EXPORT QList<FormError> check(const FormTree::ObjectNode &form,
                                       const FormSchema::Schema &schema);

} // namespace FormChecker

// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"
#include "PlatformExport.h"

#include <QList>

struct QMetaObject;

namespace SetupCtrls {

// The schema of everything registered with ClassRegistry and FormRegistry so far, for checking
// form descriptions at build time: what the reader would accept, told by the meta-object system.
namespace FormSchemaWriter {

// hostClasses: the window classes a description's root may be, with every method a handler may
// name; the last is the one a root of a class the schema does not know is checked as.
// pictureProperties: byte-array properties that hold picture data, as "Class.Property"; TPicture's
// Data always does.
PLATFORM_EXPORT FormSchema::Schema describe(const QList<const QMetaObject *> &hostClasses,
                                            const QList<QByteArray> &pictureProperties = {});

} // namespace FormSchemaWriter

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"

#include <QString>

// The schema of the kit's classes that the designer checks every edit against: the one the
// build checks descriptions against.
namespace DesignSchema {

// The file given, else the kit's own: in the build tree beside the program, or where the kit
// installs it. Sets `file` to the one read; throws FormError when none reads.
SetupCtrls::FormSchema::Schema load(QString &file);

} // namespace DesignSchema

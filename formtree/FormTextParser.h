// SPDX-License-Identifier: MIT
#pragma once

#include "FormTree.h"
#include "PlatformExport.h"

namespace SetupCtrls {

// The front end for the classic text format (see FormReader.h).
namespace FormTextParser {

// The whole text as a tree; throws FormError naming the line of the first fault.
PLATFORM_EXPORT FormTree::ObjectNode parse(const QByteArray &text);

} // namespace FormTextParser

} // namespace SetupCtrls

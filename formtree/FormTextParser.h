#pragma once

#include "FormTree.h"

// The front end for the classic text format (see FormReader.h).
namespace FormTextParser {

// The whole text as a tree; throws FormError naming the line of the first fault.
FormTree::ObjectNode parse(const QByteArray &text);

} // namespace FormTextParser

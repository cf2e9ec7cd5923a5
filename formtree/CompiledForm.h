// SPDX-License-Identifier: MIT
#pragma once

#include "FormTree.h"

#include <QByteArrayView>

namespace SetupCtrls {

// The compact form of a description, written at build time (setup-form-compile): the tree of the
// text, every value stored in binary with its length and line, so that reading it parses nothing
// and picture data can be used where it lies.
namespace CompiledForm {

bool isCompiled(QByteArrayView data);

// sourceName: the text description's file name, which faults found while reading it name.
QByteArray write(const FormTree::ObjectNode &form, const QString &sourceName = {});

// The sourceName it was written with; throws FormError for data it cannot read.
QString sourceName(const QByteArray &data);

// With inPlace, the binary values of the tree refer into data, which must then outlive every
// object read from it; otherwise they are copies. Throws FormError for data it cannot read.
FormTree::ObjectNode read(const QByteArray &data, bool inPlace);

} // namespace CompiledForm

} // namespace SetupCtrls

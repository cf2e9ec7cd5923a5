// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QByteArrayView>

struct QMetaObject;

namespace SetupCtrls {

// The name by which form descriptions, the schema, the class registry and the form reader's
// messages know a class: its C++ name, a class of the kit without the kit's namespace
// (SetupCtrls::TBoardImage is TBoardImage). A program's own classes keep their C++ names,
// namespaces included ("card::TCardForm").
PLATFORM_EXPORT QByteArray formClassName(const QMetaObject &meta);
// The same for a class name as C++ or moc spells it ("::SetupCtrls::TSetupMainForm").
PLATFORM_EXPORT QByteArray formClassName(QByteArrayView cppName);

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "FormClassName.h"

#include <QMetaObject>

namespace SetupCtrls {

// Shortens a C++ class name to the one forms use, cutting a leading "::" first because the kit's
// prefix is matched only at the start.
QByteArray formClassName(const QMetaObject &meta)
{
    return formClassName(QByteArrayView(meta.className()));
}

QByteArray formClassName(QByteArrayView cppName)
{
    if (cppName.startsWith("::"))
        cppName = cppName.sliced(2);
    constexpr QByteArrayView kit = "SetupCtrls::";
    if (cppName.startsWith(kit))
        cppName = cppName.sliced(kit.size());
    return cppName.toByteArray();
}

} // namespace SetupCtrls

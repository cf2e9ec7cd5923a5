// SPDX-License-Identifier: MIT
#include "VORDRV.h"

#include <QLibrary>

namespace VORDRV {

#define VORDRV_DEFINE_POINTER(name, result, parameters) result(*name) parameters = nullptr;
VORDRV_ENTRY_POINTS(VORDRV_DEFINE_POINTER)
#undef VORDRV_DEFINE_POINTER

bool DriverBound = false;

void BindDriverLibrary()
{
    if (DriverBound)
        return;
    // A bare base name: the dynamic loader looks on the system's library path only, so a library
    // planted in the working directory is never run.
    QLibrary library(QStringLiteral("VORDRV"));
    if (!library.load())
        return;
    bool all = true;
#define VORDRV_BIND_POINTER(name, result, parameters)                                              \
    name = reinterpret_cast<result(*) parameters>(library.resolve(#name));                         \
    all = all && name;
    VORDRV_ENTRY_POINTS(VORDRV_BIND_POINTER)
#undef VORDRV_BIND_POINTER
    DriverBound = all;
}

} // namespace VORDRV

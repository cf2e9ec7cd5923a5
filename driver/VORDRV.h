// SPDX-License-Identifier: MIT
#pragma once

#include "DriverExport.h"
#include "EntryPoints.h"

namespace SetupCtrls {

// Binding of the maker's card driver library, loaded at run time and never linked. Each entry
// point is unset until a binding has found all of them; an unset entry point is never called.
namespace VORDRV {

#define VORDRV_DECLARE_POINTER(name, result, parameters)                                           \
    extern DRIVER_EXPORT result(*name) parameters;
VORDRV_ENTRY_POINTS(VORDRV_DECLARE_POINTER)
#undef VORDRV_DECLARE_POINTER

// True once a binding found every entry point; it then stays true.
extern DRIVER_EXPORT bool DriverBound;

// Loads the library by its base name through the system's library search path (never the
// current directory) and looks up every entry point. After a failed binding the next call tries
// again; after a successful one it does nothing. The library is never unloaded.
//
// Standard error says which file was loaded, or why none could be (the dynamic loader's reason,
// the entry points a library lacks), each reason once. From then on a process that dies inside
// a call of an entry point writes a last line naming the library and the entry point, and still
// dies of its signal.
DRIVER_EXPORT void BindDriverLibrary();

} // namespace VORDRV

} // namespace SetupCtrls

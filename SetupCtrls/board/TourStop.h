// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

namespace SetupCtrls {

// What the guided tour, the keyboard and the menu call on a marker: the board image's tour runs
// these on its First marker, in this order; a key press enters and clicks it; a menu entry enters,
// pins and leaves it. The marker implements them, so none of them needs more of it.
class SETUPCTRLS_EXPORT TourStop
{
public:
    // As the mouse entering and leaving the marker.
    virtual void MouseEnter() = 0;
    virtual void Click() = 0;
    virtual void MouseLeave() = 0;

protected:
    ~TourStop() = default;
};

} // namespace SetupCtrls

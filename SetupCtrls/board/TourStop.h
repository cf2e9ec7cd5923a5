// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

// What the guided tour and the keyboard call on a marker: the board image's tour runs these on its
// First marker, in this order; the focus coming by Tab enters a marker, a key press enters and
// clicks it. The marker implements them, so neither needs more of it.
class SETUPCTRLS_EXPORT TourStop
{
public:
    // Mouse entry and leave; `relayed` is set when a linked marker passes them on.
    virtual void MouseEnter(bool relayed) = 0;
    virtual void Click() = 0;
    virtual void MouseLeave(bool relayed) = 0;

protected:
    ~TourStop() = default;
};

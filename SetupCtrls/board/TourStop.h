#pragma once

#include "SetupCtrlsExport.h"

// Where the guided tour starts: the board image runs these on its First marker, in this order,
// when the tour starts. The marker implements them, so the board image needs no more of it.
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

// SPDX-License-Identifier: MIT
#include "TabStops.h"

#include <QWidget>

namespace SetupCtrls {

QWidget *firstTabStop(const QWidget &container)
{
    // The whole chain is walked: an order set by hand may leave the container and come back.
    for (QWidget *stop = container.nextInFocusChain(); stop && stop != &container;
         stop = stop->nextInFocusChain()) {
        if (container.isAncestorOf(stop) && (stop->focusPolicy() & Qt::TabFocus) &&
            stop->isEnabled() && stop->isVisibleTo(&container))
            return stop;
    }
    return nullptr;
}

} // namespace SetupCtrls

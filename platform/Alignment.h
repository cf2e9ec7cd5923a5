// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "PlatformExport.h"

#include <QList>
#include <QRect>

class QWidget;

namespace SetupCtrls {

// Align of the component model: an aligned child is laid out along an edge of its parent, or
// fills what the edges leave, whenever the parent or an aligned sibling changes. Hidden children
// take no place. Children default to alNone, which leaves them where they are.
class PLATFORM_EXPORT Alignment
{
public:
    static void set(QWidget *child, Controls::TAlign align);
    static Controls::TAlign of(const QWidget *child);

    struct Item
    {
        Controls::TAlign align = Controls::alNone;
        QRect bounds;
    };
    // Where each item goes inside client: first the top row, then the bottom, left, right and
    // client ones, each group in the order of its current place along its edge (ties in list
    // order), each taking its strip off what is left. alNone items keep their bounds.
    static QList<QRect> arrange(const QRect &client, const QList<Item> &items);
};

} // namespace SetupCtrls

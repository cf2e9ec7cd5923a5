// SPDX-License-Identifier: MIT
#include "AutoSize.h"

#include <QWidget>

namespace SetupCtrls {

QSize AutoSize::fitChildren(QWidget *container)
{
    QList<QWidget *> controls;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo also counts children that would appear once the container is shown.
        if (child->isVisibleTo(container) && !child->isWindow())
            controls.append(child);
    }
    if (controls.isEmpty())
        return {};
    QRect box = controls.first()->geometry();
    for (const QWidget *control : std::as_const(controls))
        box = box.united(control->geometry());
    // The box is complete before anything moves, so all shift equally: with its corner at 12,8, a
    // child at 40,30 goes to 28,22.
    for (QWidget *control : std::as_const(controls))
        control->move(control->pos() - box.topLeft());
    return box.size();
}

} // namespace SetupCtrls

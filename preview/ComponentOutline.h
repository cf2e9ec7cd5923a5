// SPDX-License-Identifier: MIT
#pragma once

#include "FormTree.h"

#include <QTreeWidget>

// Every object of the description being designed, nested as in the file, with its class: where
// the components without a place on the form (menus, the setup supporter) are selected too.
class ComponentOutline : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ComponentOutline(QWidget *parent = nullptr);

    void showTree(const SetupCtrls::FormTree::ObjectNode &root);
    // Makes the object's row current without telling.
    void select(const QByteArray &name);

signals:
    void selectRequested(const QByteArray &name);

private:
    void addNode(QTreeWidgetItem *parent, const SetupCtrls::FormTree::ObjectNode &node);

    bool m_filling = false;
};

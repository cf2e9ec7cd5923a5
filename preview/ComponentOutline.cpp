// SPDX-License-Identifier: MIT
#include "ComponentOutline.h"

#include <QHeaderView>
#include <QScopedValueRollback>

using namespace SetupCtrls;

namespace {
// Shows a description's objects as nested rows and reports the row the user makes current by its
// object's name. showTree rebuilds the rows through addNode, which stores each name under
// NameRole, where the selection handler and select() read it back. Both showTree and select() hold
// m_filling true while they work, so the row changes they cause are not reported as requests.
constexpr int NameRole = Qt::UserRole;
}

ComponentOutline::ComponentOutline(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("ComponentOutline"));
    setAccessibleName(tr("Components"));
    setHeaderLabels({tr("Component"), tr("Class")});
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // The item is null when no row is current any more.
        if (!m_filling && item)
            emit selectRequested(item->data(0, NameRole).toByteArray());
    });
}

void ComponentOutline::showTree(const FormTree::ObjectNode &root)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    clear();
    addNode(nullptr, root);
    expandAll();
}

void ComponentOutline::addNode(QTreeWidgetItem *parent, const FormTree::ObjectNode &node)
{
    const QStringList columns{QString::fromUtf8(node.name), QString::fromUtf8(node.className)};
    auto *item = parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(this, columns);
    item->setData(0, NameRole, node.name);
    for (const FormTree::ObjectNode &child : node.children)
        addNode(item, child);
}

void ComponentOutline::select(const QByteArray &name)
{
    // The rollback restores the flag on the early return as well.
    const QScopedValueRollback<bool> filling(m_filling, true);
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->data(0, NameRole).toByteArray() == name) {
            setCurrentItem(*it);
            scrollToItem(*it);
            return;
        }
    }
    // A name without a row leaves nothing current, rather than the previous object.
    setCurrentItem(nullptr);
}

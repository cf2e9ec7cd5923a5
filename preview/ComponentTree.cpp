// SPDX-License-Identifier: MIT
#include "ComponentTree.h"

#include "ClassRegistry.h"
#include "FormClassName.h"
#include "PublishedProperties.h"

#include <QHeaderView>

using namespace SetupCtrls;

// Lists a live form's components as nested rows, with rows for their published properties beneath
// them. showForm stores the description's handlers before building any row, because addProperties
// looks them up in m_handlers. addChildren then walks the QObject tree, and addComponent makes the
// row for each object that qualifies.
ComponentTree::ComponentTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("ComponentTree"));
    setHeaderLabels({tr("Component"), tr("Class or type"), tr("Value")});
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ComponentTree::showForm(const QObject *root, const PreviewText &description)
{
    m_handlers = description.handlers;
    clear();
    QTreeWidgetItem *item = addComponent(nullptr, root);
    // Replaces the class name addComponent took from the meta-object with the one the description
    // gives the root.
    item->setText(1, QString::fromLatin1(description.rootClass));
    addChildren(item, root);
    item->setExpanded(true);
}

QTreeWidgetItem *ComponentTree::addComponent(QTreeWidgetItem *parent, const QObject *component)
{
    const QStringList columns{component->objectName(),
                              QString::fromLatin1(formClassName(*component->metaObject()))};
    auto *item = parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(this, columns);
    addProperties(item, component, 0);
    return item;
}

// Depth 0 is the component itself; greater depths are objects its properties own, whose properties
// are listed under the property's row.
void ComponentTree::addProperties(QTreeWidgetItem *item, const QObject *object, int depth)
{
    const QByteArray name = object->objectName().toLatin1();
    const QList<QMetaProperty> properties = PublishedProperties::of(object->metaObject());
    for (const QMetaProperty &property : properties) {
        QString value = PublishedProperties::valueText(object, property);
        if (PublishedProperties::isEvent(property)) {
            for (const PreviewText::Handler &handler : std::as_const(m_handlers)) {
                // Handlers are matched by component name, so only the component's own events can
                // take one, not those of an owned object. If several match, the last one is shown.
                if (depth == 0 && handler.component == name && handler.event == property.name())
                    value = QString::fromLatin1(handler.handler);
            }
        }
        auto *row = new QTreeWidgetItem(item, {QString::fromLatin1(property.name()),
                                               PublishedProperties::typeText(property), value});
        if (QObject *owned = PublishedProperties::ownedObject(object, property))
            addProperties(row, owned, depth + 1);
    }
}

void ComponentTree::addChildren(QTreeWidgetItem *item, const QObject *object)
{
    for (const QObject *child : object->children()) {
        // An object is listed only if it has a name and its class is registered.
        const bool component = !child->objectName().isEmpty() &&
                               ClassRegistry::contains(formClassName(*child->metaObject()));
        if (component) {
            QTreeWidgetItem *childItem = addComponent(item, child);
            addChildren(childItem, child);
        } else {
            // An object left out passes its parent's row on, so a button inside an unnamed
            // container on the form appears directly under the form.
            addChildren(item, child);
        }
    }
}

// SPDX-License-Identifier: MIT
#pragma once

#include "PreviewText.h"

#include <QTreeWidget>

// The components of a previewed form, nested as they are on screen, each with its class and its
// published properties and their values.
class ComponentTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ComponentTree(QWidget *parent = nullptr);

    // Lists root, under the class its description names, and every component below it whose
    // class a form description can name, with the event handlers the description assigns.
    void showForm(const QObject *root, const PreviewText &description);

private:
    QTreeWidgetItem *addComponent(QTreeWidgetItem *parent, const QObject *component);
    void addProperties(QTreeWidgetItem *item, const QObject *object, int depth);
    void addChildren(QTreeWidgetItem *item, const QObject *object);

    QList<PreviewText::Handler> m_handlers;
};

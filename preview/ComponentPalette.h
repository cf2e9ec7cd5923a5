// SPDX-License-Identifier: MIT
#pragma once

#include <QToolBar>

// The components a designer's user can add, as buttons: pressing one (with the mouse, Space or
// its shortcut) triggers its action, which adds the component at a free place; dragging one onto
// the form puts it where it is dropped.
class ComponentPalette : public QToolBar
{
    Q_OBJECT

public:
    explicit ComponentPalette(QWidget *parent = nullptr);

    // entry is what a drop carries (DesignSurface::PaletteMimeType).
    void addEntry(QAction *action, const QByteArray &entry);
};

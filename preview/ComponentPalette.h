// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QAction;
class QGridLayout;

// The components a designer's user can add, as buttons two to a row: pressing one (with the
// mouse, Space or its shortcut) triggers its action, which adds the component at a free place;
// dragging one onto the form puts it where it is dropped.
class ComponentPalette : public QWidget
{
    Q_OBJECT

public:
    explicit ComponentPalette(QWidget *parent = nullptr);

    // entry is what a drop carries (DesignSurface::PaletteMimeType).
    void addEntry(QAction *action, const QByteArray &entry);

private:
    QGridLayout *m_layout;
};

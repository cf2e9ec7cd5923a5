// SPDX-License-Identifier: MIT
#pragma once

#include "DesignGeometry.h"

#include <QPointer>
#include <QWidget>

// A clear pane over the client area of the form being designed: it takes the mouse and the keys
// that would reach the form's controls and turns them into selecting, moving and sizing. The
// selected control has a frame with eight handles. A click selects the control under the pointer
// (a marker before whatever lies over it or under it), a drag moves it, a drag of a handle sizes
// it; a press on the selected control's own area acts on it, also where another lies over it. A
// marker stays on its photograph. The arrow keys move the selected control by a pixel (Shift:
// 8), with Ctrl they size it; Tab and Shift+Tab walk the
// controls, Escape goes to the control the selected one lies in, Return to its properties. What
// the user asks for is told with signals; the designer makes the change and shows it.
class DesignSurface : public QWidget
{
    Q_OBJECT

public:
    // The mime type of a palette entry dragged onto the surface.
    static const QString PaletteMimeType;

    explicit DesignSurface(QWidget *area);

    // The controls that can be selected, in the order Tab walks them.
    void setControls(const QList<QWidget *> &controls);
    // Those of the controls that are markers, each on the photograph it lies in.
    void setMarkers(const QList<QWidget *> &markers);
    // The selected control, or null for one without a place on the form.
    void setSelected(QWidget *control);
    QWidget *selected() const { return m_selected; }

    // The control at a point of the surface: a marker, else the one drawn on top, innermost
    // first; null for none.
    QWidget *controlAt(const QPoint &point) const;
    // The frame of a control, in the surface's coordinates.
    QRect frameOf(const QWidget *control) const;

signals:
    // control is null for a click beside every control: the form itself.
    void selectRequested(QWidget *control);
    void parentRequested();
    void propertiesRequested();
    // A move or a new size; byKeyboard for a step of the arrow keys.
    void geometryRequested(QWidget *control, const QRect &from, const QRect &to, bool byKeyboard);
    // A palette entry dropped at a point of the surface.
    void entryDropped(const QByteArray &entry, const QPoint &point);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void step(int offset);
    // The control under the point, of the markers only or of all.
    QWidget *topmostAt(const QPoint &point, bool markersOnly) const;
    // Where a control may stand, in its parent's coordinates: a marker's photograph; null for
    // anywhere.
    QRect boundsOf(const QWidget *control) const;
    void cancelDrag();

    QList<QPointer<QWidget>> m_controls;
    QList<QPointer<QWidget>> m_markers;
    QPointer<QWidget> m_selected;
    // A press on a control or a handle, and the drag it may start.
    QPointer<QWidget> m_target;
    DesignGeometry::Handle m_handle = DesignGeometry::None;
    QPoint m_pressed;
    QRect m_pressedGeometry;
    bool m_dragging = false;
};

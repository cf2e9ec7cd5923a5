// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QWidget>

class QToolButton;

namespace SetupCtrls {

// The caption bar of a sub-window: shows the sub-window's title (the sub-window repaints the strip
// when it changes), looks active while the sub-window is, moves the sub-window within the area
// that holds it when dragged, and closes it with its close box.
class PLATFORM_EXPORT TTitleStrip : public QWidget
{
    Q_OBJECT

public:
    explicit TTitleStrip(QWidget *subWindow);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The height the strip takes for its font.
    int stripHeight() const;
    // Where the sub-window goes when dragged to `wanted` in an area of size `area`: the strip
    // stays within the area, so the sub-window can always be grabbed again.
    static QPoint keptInArea(const QPoint &wanted, const QSize &subWindow, int stripHeight,
                             const QSize &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QToolButton *m_closeBox;
    bool m_active = false;
    bool m_dragging = false;
    // Where the drag grabbed the sub-window, in the sub-window's coordinates.
    QPoint m_grab;
};

} // namespace SetupCtrls

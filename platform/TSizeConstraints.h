// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"
#include <QObject>

class QWidget;

namespace SetupCtrls {

// The size limits of a control; 0 is no limit. They hold every later resize, by code or by the
// user, and a change applies at once.
class PLATFORM_EXPORT TSizeConstraints : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE setMaxHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE setMaxWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE setMinHeight)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE setMinWidth)

public:
    // Limits `control`, which owns the constraints.
    explicit TSizeConstraints(QWidget *control);

    int MaxHeight() const { return m_maxHeight; }
    void setMaxHeight(int height);
    int MaxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    int MinHeight() const { return m_minHeight; }
    void setMinHeight(int height);
    int MinWidth() const { return m_minWidth; }
    void setMinWidth(int width);

    // `size` held to limits given as the four values; 0 is no limit.
    static QSize constrained(QSize size, int minWidth, int minHeight, int maxWidth, int maxHeight);

private:
    void apply();

    QWidget *m_control;
    int m_maxHeight = 0;
    int m_maxWidth = 0;
    int m_minHeight = 0;
    int m_minWidth = 0;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace SetupCtrls {

class TForm;
class TTitleStrip;

// What makes a form a sub-window inside its owner's window where the platform cannot place
// windows (SubWindows::enabled): the form becomes a child of the main window's client area, framed
// by a border and a title strip, moved by the strip and closed by its close box or Ctrl+F4; it is
// active, and above the other controls, while the focus is within it, and reports that to itself
// as a window's activation is reported. Its caption is its accessible name, as a window's title is.
class SubWindowFrame : public QObject
{
    Q_OBJECT

public:
    SubWindowFrame(TForm *form, QWidget *owner);

    TTitleStrip *titleStrip() const { return m_strip; }
    // The outer rectangle on the screen, border and strip included.
    QRect screenFrame() const;
    // Where the sub-window stands as a window stands on the screen: the area that holds it, and
    // the main window, both in the area's coordinates.
    QRect area() const;
    QRect ownerWindow() const;
    // Brings the sub-window to the front and gives the focus back where it last was in it, or to
    // its first control.
    void activate();
    // For a sub-window about to hide: the focus within it goes to the main window instead of
    // wandering into another sub-window.
    void releaseFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setActive(bool active);

    TForm *m_form;
    TTitleStrip *m_strip;
    bool m_reportingActivation = false;
};

} // namespace SetupCtrls

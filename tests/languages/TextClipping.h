// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QMenuBar;
class QWidget;

// Finds translated texts that a window cuts off, by their pixels: each label, button, check box
// and status bar message is drawn with and without its text at its own size and again at a larger
// one, and the ink of the text compared. Text that needs more room than the control gives it, or
// that the control's parents cut off, is reported, and so is a text shortened with "…" whose
// whole text is neither in the tooltip nor in the accessible description of the control or of
// the one holding it.
namespace TextClipping {

struct Clipped
{
    QString control; // the window's and the control's names, "HelpForm/StartButton"
    QString text;
    QRect shown;  // the text's ink as the control draws it, in its own coordinates
    QSize needed; // the size of the ink where the control has room enough
};

// The shown labels, buttons, check boxes and status bars of window and of its children.
QList<Clipped> inWindow(QWidget *window);

// Entries of the menu bar that do not fit it (Qt hides them behind an extension button) and menus
// wider or taller than the screen (the only way Qt cuts a menu's entry).
QList<Clipped> inMenus(QMenuBar *bar);

QString describe(const QList<Clipped> &clipped);

} // namespace TextClipping

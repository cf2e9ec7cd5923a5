// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TForm.h"

#include <functional>

class QPlainTextEdit;

namespace SetupCtrls {

class TButton;

// The technical-support window: a read-only text on how to reach the maker and a Close button.
// Built in code, a tool window of the main window (above it), centred over it, as large as its
// whole text needs where the screen has room; closing it only hides it. The text is put into
// TechMemo when the window is first shown.
class SETUPCTRLS_EXPORT TTechForm : public TForm
{
    Q_OBJECT

public:
    // mainWindow owns the window; closeClick handles the Close button, with it as the sender.
    TTechForm(QWidget *mainWindow, const QString &supportText, TNotifyEvent closeClick);

    QPlainTextEdit *TechMemo;
    TButton *CloseButton;

    // The memo's whole text; its paragraphs are separated by CR LF CR LF.
    static QString supportText(const QString &companyName, const QString &callHow);
    // The room the memo may take on a screen of this size, in which the window centred over a
    // main window that fills the screen covers neither its title nor its menu.
    static QSize roomFor(const QSize &screen);
    // The memo's size that shows the whole text: the designed size, taller as the text needs it
    // (heightFor gives the height it needs at a width), and wider where the room is too low,
    // never beyond the room.
    static QSize memoSize(const QSize &designed, const QSize &room,
                          const std::function<int(int width)> &heightFor);

protected:
    void prepareFirstShow() override;

private:
    // The height TechMemo needs to show the whole text without scrolling at this width.
    int memoHeightFor(int width) const;

    QString m_pendingText;
};

} // namespace SetupCtrls

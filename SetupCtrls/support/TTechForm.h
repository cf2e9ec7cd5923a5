// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TForm.h"

class QPlainTextEdit;
class TButton;

// The technical-support window: a read-only text on how to reach the maker and a Close button.
// Built in code, a tool window of the main window (above it); closing it only hides it. The text
// is put into TechMemo when the window is first shown.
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

protected:
    void prepareFirstShow() override;

private:
    QString m_pendingText;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "support/TSetupMainForm.h"

namespace SetupCtrls {
class TBaseAddress;
class TBoardHighlight;
class TBoardImage;
class TEdit;
class TMainMenu;
class TMenuItem;
class TRadioPanel;
} // namespace SetupCtrls

// The main window of the settings program. Everything that makes it describe one card lives in
// its form description; the class itself only holds the component references and its own
// handlers. The supporter and the handlers every setup program shares come with TSetupMainForm.
class TMainForm : public SetupCtrls::TSetupMainForm
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);

    SetupCtrls::TMainMenu *MainMenu1;
    SetupCtrls::TMenuItem *File1;
    SetupCtrls::TMenuItem *Help1;
    SetupCtrls::TMenuItem *Howtousethisprogram1;
    SetupCtrls::TMenuItem *Exit2;
    SetupCtrls::TMenuItem *TechnicalSupport1;
    SetupCtrls::TBoardImage *BoardImage1;
    SetupCtrls::TRadioPanel *BasePanel;
    SetupCtrls::TBaseAddress *BaseBA;
    SetupCtrls::TEdit *BaseEdit;
    SetupCtrls::TBoardHighlight *Base;
    SetupCtrls::TBoardHighlight *PullHighlightA;
    SetupCtrls::TBoardHighlight *PullHighlightB;
    SetupCtrls::TBoardHighlight *PullHighlightC;
    SetupCtrls::TRadioPanel *PullPanel;
    SetupCtrls::TBoardHighlight *BoardHighlight1;
    SetupCtrls::TBoardHighlight *BoardHighlight2;
    SetupCtrls::TBoardHighlight *BoardHighlight3;
    SetupCtrls::TRadioPanel *COSPanel;

public slots:
    void Exit2Click(QObject *Sender);
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
};

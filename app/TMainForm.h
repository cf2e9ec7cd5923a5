// SPDX-License-Identifier: MIT
#pragma once

#include "support/TSetupMainForm.h"

class TBaseAddress;
class TBoardHighlight;
class TBoardImage;
class TEdit;
class TMainMenu;
class TMenuItem;
class TRadioPanel;

// The main window of the settings program. Everything that makes it describe one card lives in
// its form description; the class itself only holds the component references and its own
// handlers. The supporter and the handlers every setup program shares come with TSetupMainForm.
class TMainForm : public TSetupMainForm
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);

    TMainMenu *MainMenu1;
    TMenuItem *File1;
    TMenuItem *Help1;
    TMenuItem *Howtousethisprogram1;
    TMenuItem *Exit2;
    TMenuItem *TechnicalSupport1;
    TBoardImage *BoardImage1;
    TRadioPanel *BasePanel;
    TBaseAddress *BaseBA;
    TEdit *BaseEdit;
    TBoardHighlight *Base;
    TBoardHighlight *PullHighlightA;
    TBoardHighlight *PullHighlightB;
    TBoardHighlight *PullHighlightC;
    TRadioPanel *PullPanel;
    TBoardHighlight *BoardHighlight1;
    TBoardHighlight *BoardHighlight2;
    TBoardHighlight *BoardHighlight3;
    TRadioPanel *COSPanel;

public slots:
    void Exit2Click(QObject *Sender);
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
};

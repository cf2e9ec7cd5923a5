#pragma once

#include "TForm.h"

class TBaseAddress;
class TBoardHighlight;
class TBoardImage;
class TEdit;
class TMainMenu;
class TMenuItem;
class TRadioPanel;
class TSetupSupporter;

// The main window of the settings program. Everything that makes it describe one card lives in
// its form description; the class itself only holds the component references and the handlers.
class TMainForm : public TForm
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
    TSetupSupporter *SetSup;
    TBoardHighlight *BoardHighlight1;
    TBoardHighlight *BoardHighlight2;
    TBoardHighlight *BoardHighlight3;
    TRadioPanel *COSPanel;

public slots:
    void Howtousethisprogram1Click(QObject *Sender);
    void Exit2Click(QObject *Sender);
    void TechnicalSupport1Click(QObject *Sender);
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
    // Runs the supporter's Startup at the first activation, then detaches itself.
    void FormActivate(QObject *Sender);

protected:
    void closeEvent(QCloseEvent *event) override;
};

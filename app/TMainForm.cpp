// SPDX-License-Identifier: MIT
#include "TMainForm.h"

#include "FormComponent.h"
#include "TEdit.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"

using namespace SetupCtrls;

// Loads the window from its form description, then looks up each component by name and keeps a
// plain pointer to it for the handlers. Exit and key presses in the address box arrive at the two
// slots, which the description may bind.
TMainForm::TMainForm(QWidget *parent) : TSetupMainForm(parent)
{
    // Must come before the lookups, since the components exist only once the description is read.
    // If it throws, construction ends here and none of the pointers is set.
    readDescription(QStringLiteral(":/MainForm.form"));
    MainMenu1 = formComponent<TMainMenu>(this, "MainMenu1");
    File1 = formComponent<TMenuItem>(this, "File1");
    Help1 = formComponent<TMenuItem>(this, "Help1");
    Howtousethisprogram1 = formComponent<TMenuItem>(this, "Howtousethisprogram1");
    Exit2 = formComponent<TMenuItem>(this, "Exit2");
    TechnicalSupport1 = formComponent<TMenuItem>(this, "TechnicalSupport1");
    BoardImage1 = formComponent<TBoardImage>(this, "BoardImage1");
    BasePanel = formComponent<TRadioPanel>(this, "BasePanel");
    BaseBA = formComponent<TBaseAddress>(this, "BaseBA");
    BaseEdit = formComponent<TEdit>(this, "BaseEdit");
    Base = formComponent<TBoardHighlight>(this, "Base");
    PullHighlightA = formComponent<TBoardHighlight>(this, "PullHighlightA");
    PullHighlightB = formComponent<TBoardHighlight>(this, "PullHighlightB");
    PullHighlightC = formComponent<TBoardHighlight>(this, "PullHighlightC");
    PullPanel = formComponent<TRadioPanel>(this, "PullPanel");
    BoardHighlight1 = formComponent<TBoardHighlight>(this, "BoardHighlight1");
    BoardHighlight2 = formComponent<TBoardHighlight>(this, "BoardHighlight2");
    BoardHighlight3 = formComponent<TBoardHighlight>(this, "BoardHighlight3");
    COSPanel = formComponent<TRadioPanel>(this, "COSPanel");
}

void TMainForm::Exit2Click(QObject *)
{
    // Goes through the base class's closeEvent, as closing the window by its frame does.
    close();
}

void TMainForm::BaseEditKeyPress(QObject *, QChar &Key)
{
    // Key is passed on by reference, so a change made to the character there reaches the caller.
    BaseAddressEntry::keyPress(*BaseEdit, *BaseBA, Key);
}

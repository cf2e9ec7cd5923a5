#include "TMainForm.h"

#include "ExceptionReport.h"
#include "FormComponent.h"
#include "FormReader.h"
#include "TEdit.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>

namespace {
QByteArray formDescription()
{
    QFile file(QStringLiteral(":/MainForm.form"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The main window's form description is missing");
    return file.readAll();
}
} // namespace

TMainForm::TMainForm(QWidget *parent) : TForm(parent)
{
    FormReader::read(this, formDescription());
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
    SetSup = formComponent<TSetupSupporter>(this, "SetSup");
    BoardHighlight1 = formComponent<TBoardHighlight>(this, "BoardHighlight1");
    BoardHighlight2 = formComponent<TBoardHighlight>(this, "BoardHighlight2");
    BoardHighlight3 = formComponent<TBoardHighlight>(this, "BoardHighlight3");
    COSPanel = formComponent<TRadioPanel>(this, "COSPanel");
}

void TMainForm::Howtousethisprogram1Click(QObject *)
{
    if (THelpForm *help = SetSup->HelpForm())
        help->setVisible(true);
}

void TMainForm::Exit2Click(QObject *)
{
    close();
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
    if (TTechForm *tech = SetSup->TechForm())
        tech->setVisible(true);
}

void TMainForm::BaseEditKeyPress(QObject *, QChar &Key)
{
    BaseAddressEntry::keyPress(*BaseEdit, *BaseBA, Key);
}

void TMainForm::FormActivate(QObject *)
{
    // An exception may not cross the event loop; it is reported, and the handler still detaches
    // so that nothing is built twice.
    try {
        SetSup->Startup();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
    }
    setOnActivate(nullptr);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program even while tool windows are still open.
    TForm::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

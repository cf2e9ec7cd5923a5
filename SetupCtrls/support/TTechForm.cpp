// SPDX-License-Identifier: MIT
#include "support/TTechForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "TButton.h"

#include <QPlainTextEdit>

TTechForm::TTechForm(QWidget *mainWindow, const QString &supportText, TNotifyEvent closeClick)
    : TForm(mainWindow)
{
    setObjectName(QStringLiteral("TechForm"));
    setCaption(tr("Technical Support"));
    // A window of its own on every platform: it stands wherever the window system puts it.
    setToolWindowOf(mainWindow);
    setPosition(Controls::poDefaultPosOnly);

    TechMemo = new QPlainTextEdit(clientArea());
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo keeps its lines apart by line feeds alone.
    m_pendingText = QString(supportText).replace(QLatin1String("\r\n"), QLatin1String("\n"));

    CloseButton = new TButton(clientArea());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setCancel(true);
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->setCaption(tr("Close"));
    // First in the tab order: the button has the focus when the window opens.
    CloseButton->setFocus();
    CloseButton->setOnClick(std::move(closeClick));

    fitClientToControls();
    Anchors::set(TechMemo,
                 Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    CloseButton->move(centredOffset(ClientWidth(), CloseButton->width()), CloseButton->y());
    Anchors::set(CloseButton, Controls::akBottom);
}

void TTechForm::prepareFirstShow()
{
    // Not while the main window opens: laying the text out then costs nothing before the main
    // window's first paint.
    TechMemo->setPlainText(m_pendingText);
    m_pendingText = QString();
}

QString TTechForm::supportText(const QString &companyName, const QString &callHow)
{
    //: %1 is the maker's name, %2 the support hours and telephone number.
    return tr("There are several ways to get technical support. First and fastest is to skim the "
              "relevant sections of the manual. However, some questions require personal "
              "assistance, and %1 stands ready to provide that help. You can call us %2 for any "
              "of your product questions.")
               .arg(companyName, callHow) +
           QStringLiteral("\r\n\r\n") +
           //: %1 is the maker's name.
           tr("In order to provide the best and fastest support possible, we ask that you be at "
              "your computer when you call, and have the %1 product manual and Software Master CD "
              "at hand.")
               .arg(companyName);
}

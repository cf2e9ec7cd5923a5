// SPDX-License-Identifier: MIT
#include "support/TPCIForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "TButton.h"
#include "TFont.h"
#include "TMemo.h"

TPCIForm::TPCIForm(QWidget *mainWindow, const QString &modelName, TNotifyEvent closeClick)
    : TForm(mainWindow)
{
    setObjectName(QStringLiteral("PCIForm"));
    setCaption(tr("%1 Cards installed").arg(modelName));
    // A window of its own on every platform: it stands wherever the window system puts it.
    setToolWindowOf(mainWindow);
    setPosition(Controls::poDefaultPosOnly);
    // Opens at start-up, before its controls exist; they are shown one by one as they come.
    show();

    PCIMemo = new TMemo(clientArea());
    PCIMemo->setObjectName(QStringLiteral("PCIMemo"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    TFont font;
    font.setName(QStringLiteral("Tahoma"));
    font.setSize(10);
    font.setStyle(Controls::fsBold);
    PCIMemo->setFont(font.toQFont());
    PCIMemo->setReadOnly(true);
    PCIMemo->setScrollBars(TMemo::ssVertical);
    PCIMemo->show();

    CloseButton = new TButton(clientArea());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(centredOffset(Width(), 73), 105, 73, 25);
    CloseButton->setCancel(true);
    CloseButton->setCaption(tr("Close"));
    // First in the tab order: the button has the focus when the window opens.
    CloseButton->setFocus();
    CloseButton->setOnClick(std::move(closeClick));
    CloseButton->show();

    fitClientToControls();
    Anchors::set(PCIMemo,
                 Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    Anchors::set(CloseButton, Controls::akBottom);
}

QStringList TPCIForm::cardLines(int count, const std::function<QString(int CardIndex)> &cardString)
{
    QStringList lines;
    for (int card = 0; card < count; ++card) {
        const QString line = cardString(card);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

void TPCIForm::listCards(const QStringList &lines)
{
    PCIMemo->Lines()->setStrings(lines.isEmpty() ? QStringList{tr("No Card Found")} : lines);
}

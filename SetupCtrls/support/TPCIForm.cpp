// SPDX-License-Identifier: MIT
#include "support/TPCIForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "TButton.h"
#include "TFont.h"
#include "TMemo.h"

#include <QWindow>

namespace SetupCtrls {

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
    if (!countFault(count).isEmpty())
        return lines;
    for (int card = 0; card < count; ++card) {
        const QString line = cardString(card);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString TPCIForm::countFault(int count)
{
    if (count >= 0 && count <= MaxCards)
        return {};
    //: %1 is the number of cards the driver library reported, %2 the most a PC holds.
    return tr("Driver fault: it reported %1 cards, and a PC holds 0 to %2.")
        .arg(count)
        .arg(MaxCards);
}

void TPCIForm::listCards(const QStringList &lines, const QString &fault)
{
    if (!lines.isEmpty())
        PCIMemo->Lines()->setStrings(lines);
    else if (fault.isEmpty())
        PCIMemo->Lines()->setStrings({tr("No Card Found")});
    else
        PCIMemo->Lines()->setStrings({tr("No Card Found"), fault});
}

void TPCIForm::setVisible(bool visible)
{
    // A window the window manager placed is placed anew at every show, unless the window asks
    // for a place of its own. Moving the widget to where it already is asks for none.
    if (!visible && isVisible()) {
        m_place = geometry().topLeft();
    } else if (visible && isHidden() && m_place) {
        if (QWindow *window = windowHandle())
            window->setPosition(*m_place);
    }
    TForm::setVisible(visible);
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "support/TTechForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "TButton.h"

#include "ScreenAccess.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace SetupCtrls {

TTechForm::TTechForm(QWidget *mainWindow, const QString &supportText, TNotifyEvent closeClick)
    : TForm(mainWindow)
{
    setObjectName(QStringLiteral("TechForm"));
    setCaption(tr("Technical Support"));
    // A window of its own on every platform, centred over the main window as the help window
    // is: the window manager's place may lie over the main window's menu.
    setToolWindowOf(mainWindow);
    setPosition(Controls::poMainFormCenter);

    TechMemo = new QPlainTextEdit(clientArea());
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setReadOnly(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo keeps its lines apart by line feeds alone.
    m_pendingText = QString(supportText).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QSize memo = memoSize(QSize(305, 89), roomFor(ScreenAccess::screenRect().size()),
                                [this](int width) { return memoHeightFor(width); });
    TechMemo->setGeometry(8, 8, memo.width(), memo.height());

    CloseButton = new TButton(clientArea());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setCancel(true);
    CloseButton->setGeometry(165, TechMemo->geometry().bottom() + 1 + 8, 73, 25);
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

QSize TTechForm::roomFor(const QSize &screen)
{
    // Centred over a main window that fills the screen, a window of this height or less stays
    // below its title and menu bars, with the button row and the frame around the memo.
    return {screen.width() * 9 / 10, screen.height() * 45 / 100};
}

QSize TTechForm::memoSize(const QSize &designed, const QSize &room,
                          const std::function<int(int width)> &heightFor)
{
    int width = designed.width();
    int height = heightFor(width);
    while (height > room.height() && width < room.width()) {
        width = std::min(room.width(), width + designed.width() / 4);
        height = heightFor(width);
    }
    return {width,
            std::clamp(height, designed.height(), std::max(designed.height(), room.height()))};
}

int TTechForm::memoHeightFor(int width) const
{
    const int frame = TechMemo->frameWidth();
    const qreal margin = TechMemo->document()->documentMargin();
    const qreal textWidth =
        width - 2 * frame - TechMemo->verticalScrollBar()->sizeHint().width() - 2 * margin;
    QTextOption option;
    option.setWrapMode(TechMemo->wordWrapMode());
    qreal height = 0;
    for (const QString &paragraph : m_pendingText.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, TechMemo->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    // The edit scrolls by a line unless the last one has a pixel to spare.
    return int(std::ceil(height + 2 * margin)) + 2 * frame + 1;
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

} // namespace SetupCtrls

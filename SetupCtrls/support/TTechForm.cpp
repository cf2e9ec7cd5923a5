#include "TTechForm.h"

#include "Anchors.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TTechForm::TTechForm(QWidget *mainWindow, const QString &supportText, TNotifyEvent closeClick)
    : TForm(mainWindow)
{
    setObjectName(QStringLiteral("TechForm"));
    setCaption(QStringLiteral("Technical Support"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setPosition(Controls::poDefaultPosOnly);

    TechMemo = new QPlainTextEdit(clientArea());
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo keeps its lines apart by line feeds alone.
    TechMemo->setPlainText(
        QString(supportText).replace(QLatin1String("\r\n"), QLatin1String("\n")));

    CloseButton = new QPushButton(clientArea());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->setText(QStringLiteral("Close"));
    // First in the tab order: the button has the focus when the window opens.
    CloseButton->setFocus();
    connect(CloseButton, &QPushButton::clicked, this, [this, closeClick = std::move(closeClick)] {
        if (closeClick)
            closeClick(CloseButton);
    });

    fitClientToControls();
    Anchors::set(TechMemo,
                 Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    CloseButton->move((ClientWidth() - CloseButton->width()) / 2, CloseButton->y());
    Anchors::set(CloseButton, Controls::akBottom);
}

QString TTechForm::supportText(const QString &companyName, const QString &callHow)
{
    return QStringLiteral("There are several ways to get technical support. First and fastest is "
                          "to skim the relevant sections of the manual. However, some questions "
                          "require personal assistance, and ") +
           companyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           callHow + QStringLiteral(" for any of your product questions.\r\n\r\n") +
           QStringLiteral("In order to provide the best and fastest support possible, we ask that "
                          "you be at your computer when you call, and have the ") +
           companyName + QStringLiteral(" product manual and Software Master CD at hand.");
}

void TTechForm::keyPressEvent(QKeyEvent *event)
{
    // Close is the cancel button.
    if (event->key() == Qt::Key_Escape) {
        CloseButton->click();
        return;
    }
    TForm::keyPressEvent(event);
}

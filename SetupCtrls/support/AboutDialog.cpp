// SPDX-License-Identifier: MIT
#include "support/AboutDialog.h"

#include "ProgramIdentity.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SetupCtrls {

AboutDialog::AboutDialog(QWidget *mainWindow, const QString &title, const QString &companyName)
    : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About %1").arg(title));

    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("AboutTitle"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // Scales the label's own font, so the heading follows the user's font setting: 10 points
    // become 14.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    auto *text = new QLabel(details(companyName), this);
    text->setObjectName(QStringLiteral("AboutDetails"));
    // So that a user can copy the version into a support request.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The help role neither accepts nor rejects the dialog, so it stays open behind Qt's own box.
    QPushButton *aboutQt = buttons->addButton(tr("About &Qt"), QDialogButtonBox::HelpRole);
    aboutQt->setObjectName(QStringLiteral("AboutQtButton"));
    connect(aboutQt, &QPushButton::clicked, &QApplication::aboutQt);
    // The Close button has the reject role, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(text);
    texts->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint: it fits the text in any language, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutDialog::details(const QString &companyName)
{
    const QString version =
        tr("Version %1").arg(QCoreApplication::applicationVersion()) + QLatin1Char('\n');
    // Null when no identity is installed; the text then names companyName and the MIT licence.
    if (const ProgramIdentity *identity = ProgramIdentity::current()) {
        return version + tr("Copyright © %1").arg(identity->copyright) + QLatin1Char('\n') +
               identity->translatedLicence() + QLatin1String("\n\n") + ProgramIdentity::builtOn();
    }
    return version + tr("Copyright © %1").arg(companyName) + QLatin1Char('\n') +
           tr("Released under the MIT License.") + QLatin1String("\n\n") +
           ProgramIdentity::builtOn();
}

} // namespace SetupCtrls

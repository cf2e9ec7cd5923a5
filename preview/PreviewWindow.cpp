// SPDX-License-Identifier: MIT
#include "PreviewWindow.h"

#include "ComponentTree.h"
#include "FormError.h"
#include "PreviewLoader.h"
#include "TPreviewForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cstdio>

using namespace SetupCtrls;

// Loads the followed file into a new form each time it changes, and swaps that form in only after
// the whole read succeeded. The constructor puts the error label above the component tree,
// connects the follower and then loads once itself. A reload() is put off while another load runs,
// fails through showError(), or completes; the last two end by emitting reloaded().
PreviewWindow::PreviewWindow(const QString &path, QWidget *parent)
    : QMainWindow(parent), m_file(path), m_errorLabel(new QLabel), m_tree(new ComponentTree)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(title());
    m_errorLabel->setObjectName(QStringLiteral("PreviewError"));
    m_errorLabel->setStyleSheet(QStringLiteral("color: white; background: #b00000; padding: 4px"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorLabel->hide();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_errorLabel);
    layout->addWidget(m_tree);
    setCentralWidget(content);
    resize(520, 640);

    connect(&m_file, &FileFollower::changed, this, &PreviewWindow::reload);
    reload();
}

PreviewWindow::~PreviewWindow()
{
    // The form is given no parent when made, so the window deletes it here. The QPointer is null
    // if the form has gone already, and deleting null does nothing.
    delete m_form;
}

void PreviewWindow::reload()
{
    // A message box of a component during a load runs the event loop; a change that arrives
    // then is read once this load is over.
    if (m_loading) {
        m_file.repeat();
        return;
    }
    // Set back on each way out, early returns and exceptions included; otherwise later changes
    // would be put off for good.
    const QScopedValueRollback<bool> loading(m_loading, true);
    QString readError;
    const std::optional<QByteArray> text = PreviewLoader::readFile(m_file.path(), readError);
    if (!text) {
        showError(readError);
        return;
    }
    auto *form = new TPreviewForm;
    PreviewText description;
    try {
        description = PreviewLoader::read(form, *text, QFileInfo(m_file.path()).fileName());
    } catch (const FormError &error) {
        // Only the half-read form goes; m_form and the tree keep the last good version.
        delete form;
        showError(tr("Line %1: %2").arg(error.line()).arg(error.message()));
        return;
    } catch (const std::exception &error) {
        delete form;
        showError(QString::fromUtf8(error.what()));
        return;
    }
    m_error.clear();
    m_errorLabel->hide();
    setWindowTitle(title());
    // The old form is deleted only after the tree has the new one and show() was called on it.
    m_tree->showForm(form, description);
    form->show();
    delete m_form;
    m_form = form;
    emit reloaded();
}

QString PreviewWindow::title() const
{
    return tr("Form Preview - %1").arg(QFileInfo(m_file.path()).fileName());
}

void PreviewWindow::showError(const QString &error)
{
    m_error = error;
    m_errorLabel->setText(error);
    m_errorLabel->show();
    // Built from title(), not from the present window title, so a second fault replaces the first
    // instead of being added to it.
    setWindowTitle(tr("%1 - %2").arg(title(), error));
    // Where an editor's build output would show it.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_file.path()), qPrintable(error));
    emit reloaded();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The previewed form and its tool windows would keep the program running.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

// SPDX-License-Identifier: MIT
#include "PreviewWindow.h"

#include "ClassRegistry.h"
#include "ComponentState.h"
#include "ComponentTree.h"
#include "FormError.h"
#include "FormFile.h"
#include "FormReader.h"
#include "PublishedProperties.h"
#include "TPreviewForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr int SettleMs = 50;

const QMetaObject *metaObjectOf(const QByteArray &className)
{
    static QHash<QByteArray, const QMetaObject *> known{
        {TPreviewForm::staticMetaObject.className(), &TPreviewForm::staticMetaObject}};
    if (const auto it = known.constFind(className); it != known.constEnd())
        return *it;
    // The registry makes objects, not meta-objects; one throw-away instance tells.
    const std::unique_ptr<QObject> sample(ClassRegistry::create(className));
    const QMetaObject *meta = sample ? sample->metaObject() : nullptr;
    known.insert(className, meta);
    return meta;
}

bool isEvent(const QByteArray &className, const QByteArray &property)
{
    const QMetaObject *meta = metaObjectOf(className);
    const int index = meta ? meta->indexOfProperty(property.constData()) : -1;
    return index >= 0 && PublishedProperties::isEvent(meta->property(index));
}

} // namespace

PreviewWindow::PreviewWindow(const QString &path, bool design, QWidget *parent)
    : QMainWindow(parent), m_path(QFileInfo(path).absoluteFilePath()), m_design(design),
      m_errorLabel(new QLabel), m_tree(new ComponentTree)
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

    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PreviewWindow::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            m_settle.start();
    });
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    reload();
}

PreviewWindow::~PreviewWindow()
{
    delete m_form;
}

void PreviewWindow::watch()
{
    // An editor that saves by writing a new file and renaming it over the old one ends the watch
    // of the old file.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void PreviewWindow::reload()
{
    // A design-time message box during a load runs the event loop; a change that arrives then
    // is read once this load is over.
    if (m_loading) {
        m_settle.start();
        return;
    }
    const QScopedValueRollback<bool> loading(m_loading, true);
    watch();
    QByteArray text;
    try {
        text = FormFile::read(m_path);
    } catch (const FormFile::Error &error) {
        showError(tr("Cannot read %1: %2").arg(m_path, error.reason()));
        return;
    }
    const PreviewText description =
        PreviewText::prepare(text, TPreviewForm::staticMetaObject.className(), isEvent);
    auto *form = new TPreviewForm;
    ComponentState::setDesigning(form, m_design);
    try {
        FormReader::read(form, description.text, QFileInfo(m_path).fileName());
    } catch (const FormError &error) {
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
    m_tree->showForm(form, description);
    form->show();
    delete m_form;
    m_form = form;
    emit reloaded();
}

QString PreviewWindow::title() const
{
    const QString file = QFileInfo(m_path).fileName();
    return m_design ? tr("Form Preview - %1 (design mode)").arg(file)
                    : tr("Form Preview - %1").arg(file);
}

void PreviewWindow::showError(const QString &error)
{
    m_error = error;
    m_errorLabel->setText(error);
    m_errorLabel->show();
    setWindowTitle(tr("%1 - %2").arg(title(), error));
    // Where an editor's build output would show it.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_path), qPrintable(error));
    emit reloaded();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The previewed form and its tool windows would keep the program running.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

// SPDX-License-Identifier: MIT
#pragma once

#include "PreviewText.h"
#include "TPreviewForm.h"

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class ComponentTree;
class QLabel;

// Shows a form description as its program would, and again whenever the file changes. A version
// the reader rejects leaves the last good form on screen and shows the fault with its line.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    // In design mode every component of the form is in the state it has in a form designer.
    PreviewWindow(const QString &path, bool design, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // The form on screen; null while no version of the file has loaded.
    TPreviewForm *form() const { return m_form; }
    // The fault of the last attempt to load, "Line n: ..."; empty when it loaded.
    QString error() const { return m_error; }

public slots:
    void reload();

signals:
    void reloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void watch();
    QString title() const;
    void showError(const QString &error);

    QString m_path;
    bool m_design;
    QFileSystemWatcher m_watcher;
    // Editors write a file in several steps; one read follows them all.
    QTimer m_settle;
    QPointer<TPreviewForm> m_form;
    bool m_loading = false;
    QString m_error;
    QLabel *m_errorLabel;
    ComponentTree *m_tree;
};

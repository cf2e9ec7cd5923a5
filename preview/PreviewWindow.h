// SPDX-License-Identifier: MIT
#pragma once

#include "FileFollower.h"
#include "TPreviewForm.h"

#include <QMainWindow>
#include <QPointer>

class ComponentTree;
class QLabel;

// Shows a form description as its program would, and again whenever the file changes. A version
// the reader rejects leaves the last good form on screen and shows the fault with its line.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PreviewWindow(const QString &path, QWidget *parent = nullptr);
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
    QString title() const;
    void showError(const QString &error);

    FileFollower m_file;
    QPointer<TPreviewForm> m_form;
    bool m_loading = false;
    QString m_error;
    QLabel *m_errorLabel;
    ComponentTree *m_tree;
};

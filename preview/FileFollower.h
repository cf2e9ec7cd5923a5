// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when a file changes on disk: written in place, or saved as editors do, a new file renamed
// over the old one, or made where there was none. The several steps of one save make one signal.
class FileFollower : public QObject
{
    Q_OBJECT

public:
    explicit FileFollower(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Signals again once the settle time is over: for a change that came while the last one
    // could not be taken.
    void repeat() { m_settle.start(); }

signals:
    void changed();

private:
    void watch();

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

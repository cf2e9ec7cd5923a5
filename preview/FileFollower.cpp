// SPDX-License-Identifier: MIT
#include "FileFollower.h"

#include <QFileInfo>

namespace {
// Turns the watcher's file and directory signals into one changed() by restarting a single-shot
// timer, whose end first renews a lost file watch and then signals.
constexpr int SettleMs = 50;
}

FileFollower::FileFollower(const QString &path, QObject *parent)
    : QObject(parent), m_path(QFileInfo(path).absoluteFilePath())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watch();
        emit changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            m_settle.start();
    });
    // The directory watch is what notices the file being made or renamed into place while no watch
    // on the file itself exists.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    watch();
}

void FileFollower::watch()
{
    // A new file renamed over the old one ends the watch of the old file.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

// SPDX-License-Identifier: MIT
#include "FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintQuit::FirstPaintQuit(QWidget *photo) : QObject(photo), m_photo(photo)
{
    photo->installEventFilter(this);
}

bool FirstPaintQuit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_photo && event->type() == QEvent::Paint && m_photo->window()->isMaximized()) {
        // The board image may move itself while it paints; only a paint that leaves it where it
        // was is the finished picture.
        const QPoint before = m_photo->pos();
        QTimer::singleShot(0, this, [this, before] {
            if (m_photo->pos() == before)
                QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}

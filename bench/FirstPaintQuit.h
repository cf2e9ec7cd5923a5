// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Ends the application after the first paint of `photo` that happens with its window maximised and
// the photo where it stays, so both programs are timed to the same finished picture.
class FirstPaintQuit : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintQuit(QWidget *photo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_photo;
};

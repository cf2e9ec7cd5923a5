// SPDX-License-Identifier: MIT
#include "ExceptionReport.h"

#include "MessageBoxService.h"

#include <QCoreApplication>
#include <QFileInfo>

void ExceptionReport::show(const std::exception &error)
{
    show(QString::fromUtf8(error.what()));
}

void ExceptionReport::show(const QString &message)
{
    // The standard report ends every message with a full stop and captions the box with the
    // application's title, which this program leaves at the executable's name.
    QString text = message.trimmed();
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    MessageBoxService::show(text, title, MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONSTOP);
}

// SPDX-License-Identifier: MIT
#include "ExceptionReport.h"

#include "FormError.h"
#include "MessageBoxService.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace SetupCtrls {

namespace {

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

void ExceptionReport::show(const std::exception &error)
{
    // A program started from a terminal, a build or a test without anyone at the display says
    // it there too, before the box waits for a click; a fault of its form description as the
    // build reports one.
    const auto *fault = dynamic_cast<const FormError *>(&error);
    const QString line =
        fault && !fault->source().isEmpty()
            ? QStringLiteral("%1:%2: error: %3")
                  .arg(fault->source())
                  .arg(fault->line())
                  .arg(fault->message())
            : QStringLiteral("%1: error: %2").arg(programName(), QString::fromUtf8(error.what()));
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    showBox(QString::fromUtf8(error.what()));
}

void ExceptionReport::show(const QString &message)
{
    std::fprintf(stderr, "%s: error: %s\n", qPrintable(programName()), qPrintable(message));
    std::fflush(stderr);
    showBox(message);
}

void ExceptionReport::showBox(const QString &message)
{
    // The standard report ends every message with a full stop and captions the box with the
    // application's title, which this program leaves at the executable's name.
    QString text = message.trimmed();
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    MessageBoxService::show(text, programName(),
                            MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONSTOP);
}

} // namespace SetupCtrls

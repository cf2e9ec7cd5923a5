// SPDX-License-Identifier: MIT
#include "sheet/PrintModule_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace SetupCtrls {

namespace PrintModule {

namespace {
using Preview = bool (*)(QWidget *, const QPageLayout &, const QString &, PaintPage, void *);
} // namespace

QString path()
{
    // The file that holds this code: the kit's shared library, or a program that links the kit.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&PrintModule::path), &info) == 0 || !info.dli_fname)
        return {};
    const QFileInfo holder(QString::fromLocal8Bit(info.dli_fname));
    const bool program = holder.canonicalFilePath() ==
                         QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString folder = program ? QStringLiteral(SETUPCTRLS_PROGRAM_TO_MODULES)
                                   : QStringLiteral(SETUPCTRLS_MODULE_DIR);
    return QDir::cleanPath(holder.canonicalPath() + QLatin1Char('/') + folder +
                           QStringLiteral("/libsetupctrls-print.so"));
}

bool preview(QWidget *parent, const QPageLayout &layout, const QString &title, PaintPage paint,
             void *context, QString *error)
{
    const QString file = path();
    // An absolute file name: the loader searches no path for it.
    QLibrary library(file);
    const auto show = reinterpret_cast<Preview>(library.resolve("setupctrls_print_preview"));
    if (!show) {
        if (error)
            *error = library.errorString();
        return false;
    }
    show(parent, layout, title, paint, context);
    return true;
}

} // namespace PrintModule

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace SetupCtrls {

// The kit's module that holds what needs Qt Print Support, loaded when first asked for, so that a
// program that never prints never loads the library. It is looked up only where the kit is
// installed: beside the kit's shared library, or for a program that links the kit statically in
// the library folder beside the program's own folder; never in the working folder nor on a path
// from the environment.
namespace PrintModule {

// Paints one page whose size is `page`, in points.
using PaintPage = void (*)(QPainter &painter, const QRectF &page, void *context);

// The file the module is loaded from.
QString path();

// Shows Qt's print preview of one page on the user's printers, modal over `parent`. False with
// `error` set when the module cannot be loaded.
bool preview(QWidget *parent, const QPageLayout &layout, const QString &title, PaintPage paint,
             void *context, QString *error);

} // namespace PrintModule

} // namespace SetupCtrls

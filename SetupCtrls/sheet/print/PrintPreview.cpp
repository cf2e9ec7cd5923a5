// SPDX-License-Identifier: MIT
// The part of the kit that needs Qt Print Support, loaded only when a sheet is printed.
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

using PaintPage = void (*)(QPainter &painter, const QRectF &page, void *context);

extern "C" Q_DECL_EXPORT bool setupctrls_print_preview(QWidget *parent, const QPageLayout &layout,
                                                       const QString &title, PaintPage paint,
                                                       void *context)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(title);
    printer.setFromTo(1, 1);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [paint, context](QPrinter *target) {
            QPainter painter(target);
            const QSizeF points = target->pageLayout().paintRect(QPageLayout::Point).size();
            painter.setWindow(QRectF(QPointF(), points).toRect());
            paint(painter, QRectF(QPointF(), points), context);
        });
    return dialog.exec() == QDialog::Accepted;
}

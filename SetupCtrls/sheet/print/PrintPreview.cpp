// SPDX-License-Identifier: MIT
// The part of the kit that needs Qt Print Support, loaded only when a sheet is printed.
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace SetupCtrls::PrintModule {
using PaintPage = void (*)(QPainter &painter, const QRectF &page, void *context);
} // namespace SetupCtrls::PrintModule

// Shows Qt's print preview for a one-page document that the caller draws. The C linkage keeps the
// exported name unmangled, so a loader can find it by name. Each time the preview asks for the
// page, the callback is run again with the caller's context, which must therefore stay valid until
// exec() returns.
extern "C" Q_DECL_EXPORT bool setupctrls_print_preview(QWidget *parent, const QPageLayout &layout,
                                                       const QString &title,
                                                       SetupCtrls::PrintModule::PaintPage paint,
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
            // Makes one painter unit one point at any printer resolution: a printable area 500
            // points wide is drawn as 500 units, and Qt scales it to the device.
            painter.setWindow(QRectF(QPointF(), points).toRect());
            paint(painter, QRectF(QPointF(), points), context);
        });
    return dialog.exec() == QDialog::Accepted;
}

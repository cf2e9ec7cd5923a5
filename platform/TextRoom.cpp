// SPDX-License-Identifier: MIT
#include "TextRoom.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <memory>

namespace SetupCtrls {

namespace TextRoom {

// Sizes a text area in two parts: editorHeight measures how tall a text is at one width, and fit
// looks for a size using a measure of that kind. fit tries the present size, then more height,
// then more width, and calls heightFor anew for each width it tries. The measuring works on a copy
// or on separate layouts, so the document passed in keeps its own layout.
QSize fit(const QSize &area, const QSize &room, const std::function<int(int)> &heightFor)
{
    // Room smaller than the area in one direction counts as the area's size there: area 300x200
    // with room 500x150 gives 500x200.
    const QSize most = room.expandedTo(area);
    const int needed = heightFor(area.width());
    if (needed <= area.height())
        return area;
    // When widening is impossible the height is cut to the limit: needing 900 where 600 is the
    // most gives 600.
    if (needed <= most.height() || most.width() == area.width())
        return {area.width(), std::min(needed, most.height())};
    if (heightFor(most.width()) > most.height())
        return most;
    // The narrowest width at which the text fits the room's height.
    int narrow = area.width();
    int wide = most.width();
    // The text does not fit at narrow and does fit at wide, before and after each step. From 300
    // and 500 the middle is 400; if it fits there, wide becomes 400. Once the two are neighbours,
    // wide is the answer.
    while (wide - narrow > 1) {
        const int middle = narrow + (wide - narrow) / 2;
        (heightFor(middle) <= most.height() ? wide : narrow) = middle;
    }
    // The wider text may need less height than the area already has; the area's height is then
    // kept.
    return {wide, std::max(area.height(), heightFor(wide))};
}

int editorHeight(const QAbstractScrollArea &editor, const QTextDocument &text, int width)
{
    const int frame = 2 * editor.frameWidth();
    const int textWidth = width - frame - editor.verticalScrollBar()->sizeHint().width();
    const qreal margin = text.documentMargin();
    if (!qobject_cast<const QPlainTextEdit *>(&editor)) {
        // Setting font, margin and width lays a document out again, so this is done to a clone.
        const std::unique_ptr<QTextDocument> laidOut(text.clone());
        laidOut->setDefaultFont(editor.font());
        laidOut->setDocumentMargin(margin);
        laidOut->setTextWidth(textWidth);
        return qCeil(laidOut->size().height()) + frame;
    }
    // A plain text edit lays its lines out as here, their leading included, and scrolls unless
    // they and both margins fit with a pixel to spare.
    qreal height = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), editor.font());
        layout.setTextOption(text.defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            // A bare QTextLayout knows no document margin: both sides are taken off here, and top
            // and bottom are added to the sum at the end.
            line.setLineWidth(textWidth - 2 * margin);
            height += line.height();
            // Negative leading makes lines overlap: a height of 15.5 with leading -1.5 adds 15.5 -
            // 1 = 14.5.
            if (line.leading() < 0)
                height += qCeil(line.leading());
        }
        layout.endLayout();
    }
    return qCeil(height + 2 * margin) + 1 + frame;
}

} // namespace TextRoom

} // namespace SetupCtrls

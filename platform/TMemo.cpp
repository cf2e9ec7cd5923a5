// SPDX-License-Identifier: MIT
#include "TMemo.h"

namespace SetupCtrls {

// Mirrors text between the editor and a string list that the memo owns: a change in the list runs
// showLines(), an edit runs takeText(), and m_syncing keeps one from answering the update made by
// the other.
TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent), m_lines(new TStringList(this))
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setScrollBars(ssNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_lines, &TStringList::changed, this, &TMemo::showLines);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::takeText);
}

void TMemo::setScrollBars(TScrollStyle style)
{
    m_scrollBars = style;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar means lines are not wrapped.
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::showLines()
{
    if (m_syncing)
        return;
    m_syncing = true;
    // Emits textChanged while m_syncing is set; otherwise takeText() would turn a list of one
    // empty string into an empty list.
    setPlainText(m_lines->Strings().join(QLatin1Char('\n')));
    m_syncing = false;
}

void TMemo::takeText()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const QString text = toPlainText();
    // split() turns an empty string into one empty entry, so empty text is mapped to no lines.
    m_lines->setStrings(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    m_syncing = false;
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "ComponentPalette.h"

#include "DesignSurface.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// A palette button that a drag takes along as its entry.
class PaletteButton : public QToolButton
{
public:
    PaletteButton(const QByteArray &entry, QWidget *parent) : QToolButton(parent), m_entry(entry) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Kept in the button's coordinates as the point from which the drag distance is measured.
        m_pressed = event->position().toPoint();
        QToolButton::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // With a start distance of 10, a move by (4, 5) counts 9 and stays an ordinary mouse move,
        // while (6, 5) counts 11 and starts the drag.
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - m_pressed).manhattanLength() <
                QApplication::startDragDistance())
            return QToolButton::mouseMoveEvent(event);
        // A drag is no click.
        setDown(false);
        // Qt deletes the drag object itself once the drag is over, and the drag owns the data set
        // on it, so neither is deleted here.
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setData(DesignSurface::PaletteMimeType, m_entry);
        drag->setMimeData(data);
        drag->setPixmap(grab());
        // Does not return until the drag has ended, by a drop or a cancel.
        drag->exec(Qt::CopyAction);
    }

private:
    QByteArray m_entry;
    QPoint m_pressed;
};

} // namespace

ComponentPalette::ComponentPalette(QWidget *parent)
    : QWidget(parent), m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("ComponentPalette"));
    setAccessibleName(tr("Palette"));
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(4);
}

void ComponentPalette::addEntry(QAction *action, const QByteArray &entry)
{
    auto *button = new PaletteButton(entry, this);
    // The button takes its text and enabled state from the action and triggers it when clicked.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches the button, but a click does not move the focus to it.
    button->setFocusPolicy(Qt::TabFocus);
    // The count before adding is the new button's index: index 5 goes to row 2, column 1.
    const int index = m_layout->count();
    m_layout->addWidget(button, index / 2, index % 2);
}

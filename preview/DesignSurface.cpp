// SPDX-License-Identifier: MIT
#include "DesignSurface.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <functional>

using namespace DesignGeometry;

const QString DesignSurface::PaletteMimeType =
    QStringLiteral("application/x-setup-form-designer-entry");

namespace {

constexpr Handle AllHandles[] = {TopLeft,     Top,    TopRight,   Right,
                                 BottomRight, Bottom, BottomLeft, Left};

Qt::CursorShape cursorFor(Handle handle)
{
    switch (handle) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case None:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

DesignSurface::DesignSurface(QWidget *area) : QWidget(area)
{
    setObjectName(QStringLiteral("DesignSurface"));
    setAccessibleName(tr("Form designer"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the pointer could not change
    // its shape over a handle.
    setMouseTracking(true);
    setAcceptDrops(true);
    setGeometry(area->rect());
    // The surface is a child of the area but in no layout, so it watches the area's resizes to
    // keep covering it.
    area->installEventFilter(this);
    raise();
}

void DesignSurface::setControls(const QList<QWidget *> &controls)
{
    m_controls.clear();
    // Held as guarded pointers: a control deleted by a later reload reads as null instead of
    // dangling.
    for (QWidget *control : controls)
        m_controls.append(control);
    // A press that began on the former controls must not go on with the new ones.
    m_target = nullptr;
    m_dragging = false;
    // Controls made since the last call are later children of the area and would lie above the
    // surface, taking the mouse from it.
    raise();
    update();
}

void DesignSurface::setSelected(QWidget *control)
{
    m_selected = control;
    update();
}

void DesignSurface::setMarkers(const QList<QWidget *> &markers)
{
    m_markers.clear();
    for (QWidget *marker : markers)
        m_markers.append(marker);
}

QWidget *DesignSurface::controlAt(const QPoint &point) const
{
    // A marker on the photograph is what a person places: a panel over it does not hide it.
    if (QWidget *marker = topmostAt(point, true))
        return marker;
    return topmostAt(point, false);
}

QWidget *DesignSurface::topmostAt(const QPoint &point, bool markersOnly) const
{
    const auto &candidates = markersOnly ? m_markers : m_controls;
    // Searches depth first in the coordinates of each parent. A child that holds the point but is
    // no candidate does not end the search: its siblings below are tried next, which is how a
    // marker under a panel is found.
    const std::function<QWidget *(QWidget *, const QPoint &)> within = [&](QWidget *parent,
                                                                           const QPoint &at) {
        const QObjectList children = parent->children();
        // The last child is drawn on top.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            // The surface covers the whole area, so it has to pass over itself.
            if (!child || child == this || child->isHidden() || child->isWindow() ||
                !child->geometry().contains(at))
                continue;
            if (QWidget *inner = within(child, child->mapFromParent(at)))
                return inner;
            if (candidates.contains(child))
                return child;
        }
        return static_cast<QWidget *>(nullptr);
    };
    return within(parentWidget(), mapToParent(point));
}

QRect DesignSurface::boundsOf(const QWidget *control) const
{
    // A null rectangle means no limit to keptWithin() and resized(), so controls that are not
    // markers move freely.
    if (!control || !control->parentWidget() || !m_markers.contains(control))
        return {};
    return control->parentWidget()->rect();
}

QRect DesignSurface::frameOf(const QWidget *control) const
{
    if (!control || !control->parentWidget())
        return {};
    // The control is neither above nor below the surface in the widget tree, so the position goes
    // through the window, which holds both.
    const QPoint topLeft = control->parentWidget()->mapTo(window(), control->pos());
    return {mapFrom(window(), topLeft), control->size()};
}

bool DesignSurface::event(QEvent *event)
{
    // Tab walks the controls here, it does not leave the form.
    if (event->type() == QEvent::KeyPress) {
        // Caught here because QWidget::event() uses Tab to move the focus before keyPressEvent()
        // would see it. Shift+Tab arrives as a key of its own, Backtab.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            step(1);
            return true;
        }
        if (key->key() == Qt::Key_Backtab) {
            step(-1);
            return true;
        }
    }
    return QWidget::event(event);
}

bool DesignSurface::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on after this, so the area still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DesignSurface::paintEvent(QPaintEvent *)
{
    if (!m_selected)
        return;
    const QRect frame = frameOf(m_selected);
    QPainter painter(this);
    const QColor mark = palette().color(QPalette::Highlight);
    // Just outside the control, which shows all of itself; light and dark, so that the frame
    // shows on every colour of the photograph.
    painter.setPen(Qt::white);
    // drawRect() with a thin pen covers one pixel more than the width. For a control over the
    // pixels 10 to 29, the white lines fall on 8 and 31 and the coloured ones below on 9 and 30,
    // so none covers the control.
    painter.drawRect(frame.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(mark, 1, m_selected->isHidden() ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    for (Handle handle : AllHandles) {
        const QRect square = handleRect(frame, handle);
        // The handles lose the highlight colour without the focus, which shows whether the arrow
        // keys will reach the control.
        painter.fillRect(square, hasFocus() ? mark : palette().color(QPalette::Mid));
        painter.setPen(Qt::white);
        // One less each way, so that the outline stays within the handle's own square.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
}

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    m_pressed = event->position().toPoint();
    m_dragging = false;
    // The handles of the present selection go before whatever lies under the pointer, as their
    // squares reach out over neighbouring controls.
    m_handle = m_selected ? handleAt(frameOf(m_selected), m_pressed) : None;
    QWidget *control = m_handle != None ? m_selected.data() : controlAt(m_pressed);
    // The selected control keeps a press on its own area, also where another control lies over
    // it; one inside it is still selected by a click.
    if (m_selected && control != m_selected && frameOf(m_selected).contains(m_pressed) &&
        !(control && m_selected->isAncestorOf(control)))
        control = m_selected;
    // A null control is sent on as well, for a press beside the controls.
    if (control != m_selected)
        emit selectRequested(control);
    // Set after the signal has been handled, since a call of setControls() made in answer would
    // clear it.
    m_target = control;
    if (m_target)
        m_pressedGeometry = m_target->geometry();
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton) || !m_target) {
        setCursor(cursorFor(m_selected ? handleAt(frameOf(m_selected), at) : None));
        return;
    }
    // Measured from the press and applied to the geometry at the press, not step by step. A
    // control held at an edge therefore lines up with the pointer again once the pointer comes
    // back.
    const QPoint delta = at - m_pressed;
    // A grabbed handle follows from the first pixel; a press on the body moves the control only
    // once it is plainly a drag, not a click that shook.
    if (!m_dragging && m_handle == None &&
        delta.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const QRect bounds = boundsOf(m_target);
    // The control itself moves while dragging; the request goes out once, on release.
    m_target->setGeometry(m_handle == None ? keptWithin(m_pressedGeometry.translated(delta), bounds)
                                           : resized(m_pressedGeometry, m_handle, delta, bounds));
    update();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The state is taken over and cleared before the signal, because the answer may reload the
    // form and call setControls() while this method still runs.
    QWidget *target = m_target;
    const bool dragged = m_dragging;
    m_target = nullptr;
    m_dragging = false;
    // A control dragged away and back to where it stood asks for nothing.
    if (dragged && target && target->geometry() != m_pressedGeometry)
        emit geometryRequested(target, m_pressedGeometry, target->geometry(), false);
}

void DesignSurface::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // During a drag the arrow keys are left out, since the drag works from the geometry at the
        // press and would overwrite their step.
        if (!m_selected || m_dragging)
            break;
        const int size = event->modifiers() & Qt::ShiftModifier ? LargeStep : 1;
        const bool resize = event->modifiers() & Qt::ControlModifier;
        const QRect from = m_selected->geometry();
        const QRect to = nudged(from, event->key(), resize, size, boundsOf(m_selected));
        // At an edge of the photograph nothing changes and nothing is sent, but the key still
        // counts as handled. Unlike a drag, the control is not moved here; that is left to the
        // receiver.
        if (to != from)
            emit geometryRequested(m_selected, from, to, true);
        return;
    }
    case Qt::Key_Escape:
        // Escape first ends a drag, and goes to the parent only when there is none.
        if (m_dragging)
            cancelDrag();
        else
            emit parentRequested();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit propertiesRequested();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DesignSurface::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(PaletteMimeType))
        event->acceptProposedAction();
}

void DesignSurface::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(PaletteMimeType))
        event->acceptProposedAction();
}

void DesignSurface::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(PaletteMimeType))
        return;
    event->acceptProposedAction();
    emit entryDropped(event->mimeData()->data(PaletteMimeType), event->position().toPoint());
}

void DesignSurface::step(int offset)
{
    // Deleted controls are dropped before counting, so that the index and the wrap-around refer to
    // living ones.
    QList<QWidget *> controls;
    for (const QPointer<QWidget> &control : std::as_const(m_controls)) {
        if (control)
            controls.append(control);
    }
    if (controls.isEmpty())
        return;
    const qsizetype at = controls.indexOf(m_selected);
    const qsizetype count = controls.size();
    // The count is added so that the remainder is not negative: of 5 controls, a step of -1 from 0
    // gives 4 and a step of 1 from 4 gives 0. With nothing selected, Tab starts at the first and
    // Shift+Tab at the last.
    const qsizetype next = at < 0 ? (offset > 0 ? 0 : count - 1) : (at + offset + count) % count;
    emit selectRequested(controls.at(next));
}

void DesignSurface::cancelDrag()
{
    // With the target gone, further moves of the held button change just the cursor, and its
    // release sends no request.
    if (m_target)
        m_target->setGeometry(m_pressedGeometry);
    m_target = nullptr;
    m_dragging = false;
    update();
}

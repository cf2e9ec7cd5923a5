// SPDX-License-Identifier: MIT
#include "TControl.h"

#include "Alignment.h"
#include "Anchors.h"
#include "ComponentState.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QWidget>

#include <optional>
#include <utility>

namespace SetupCtrls {

namespace {

// Adds the component model's properties and events to a widget that is passed in as m_self. An
// event filter hands the widget's events to controlEvent(), which sorts them to the mouse, resize,
// context menu and hint methods; these call the stored handlers and answer whether the widget
// still gets the event. Hints, 3D look and reading direction are inherited from above until a
// value of their own is set. Focus is followed through the application's focusChanged signal
// instead of the filter.
Controls::TShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    Controls::TShiftState shift;
    shift.setFlag(Controls::ssShift, modifiers.testFlag(Qt::ShiftModifier));
    shift.setFlag(Controls::ssAlt, modifiers.testFlag(Qt::AltModifier));
    shift.setFlag(Controls::ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    shift.setFlag(Controls::ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(Controls::ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(Controls::ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return shift;
}

// The extra buttons of a mouse have no counterpart in the component model; for them mouseEvent()
// calls no handler and leaves the event to the widget.
std::optional<Controls::TMouseButton> mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return Controls::mbLeft;
    case Qt::RightButton:
        return Controls::mbRight;
    case Qt::MiddleButton:
        return Controls::mbMiddle;
    default:
        return std::nullopt;
    }
}

bool isInside(const QWidget *ancestor, const QWidget *widget)
{
    // isAncestorOf() is false for the widget itself, so the focus on the control proper needs the
    // comparison.
    return widget && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

// Sees the control's events before the control itself does, so the classes that use TControl
// keep their own event handlers as they are.
class TControl::EventHook : public QObject
{
public:
    // The widget is the hook's QObject parent, which eventFilter() compares with and which deletes
    // the hook if the control has not done so first.
    EventHook(TControl *control, QWidget *self) : QObject(self), m_control(control)
    {
        setObjectName(QStringLiteral("ControlEvents"));
        self->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == parent() && m_control->controlEvent(event);
    }

private:
    TControl *m_control;
};

TControl::TControl(QWidget *self)
    : m_self(self), m_hook(new EventHook(this, self)), m_constraints(new TSizeConstraints(self))
{}

TControl::~TControl()
{
    // The widget part outlives this one; its remaining events must not reach a half-gone control.
    delete m_hook;
}

TControl *TControl::of(const QWidget *widget)
{
    // A cross-cast from the widget to the TControl beside it in the same object; it gives null for
    // a plain widget and for a null pointer.
    return dynamic_cast<TControl *>(const_cast<QWidget *>(widget));
}

Controls::TAlign TControl::Align() const
{
    return Alignment::of(m_self);
}

void TControl::setAlign(Controls::TAlign align)
{
    Alignment::set(m_self, align);
}

Controls::TAnchors TControl::Anchors() const
{
    return SetupCtrls::Anchors::of(m_self);
}

void TControl::setAnchors(Controls::TAnchors anchors)
{
    SetupCtrls::Anchors::set(m_self, anchors);
}

TControl *TControl::parentControl() const
{
    // Plain widgets in between are skipped, so inheritance reaches through containers that are not
    // controls themselves.
    for (QWidget *above = m_self->parentWidget(); above; above = above->parentWidget()) {
        if (TControl *control = of(above))
            return control;
    }
    return nullptr;
}

bool TControl::ShowHint() const
{
    if (!m_parentShowHint)
        return m_showHint;
    const TControl *above = parentControl();
    // With no control above, an inherited ShowHint is off.
    return above && above->ShowHint();
}

void TControl::setShowHint(bool showHint)
{
    // Compares with the effective value: setting what the parent already gives changes nothing,
    // and the control goes on following its parent.
    if (ShowHint() == showHint)
        return;
    m_showHint = showHint;
    m_parentShowHint = false;
}

void TControl::setParentShowHint(bool parentShowHint)
{
    if (m_parentShowHint == parentShowHint)
        return;
    // Letting go of the parent keeps the value it gave.
    if (!parentShowHint)
        m_showHint = ShowHint();
    m_parentShowHint = parentShowHint;
}

bool TControl::TabStop() const
{
    // Qt::StrongFocus contains the TabFocus bit, so such a widget counts as a tab stop and keeps
    // its click focus when TabStop is set to true again.
    return m_self->focusPolicy() & Qt::TabFocus;
}

void TControl::setTabStop(bool tabStop)
{
    if (TabStop() == tabStop)
        return;
    m_self->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

Controls::TBiDiMode TControl::BiDiMode() const
{
    if (!m_parentBiDiMode)
        return m_biDiMode;
    // While inherited, the mode is read from the direction that Qt has passed down, so it can only
    // be one of these two; m_biDiMode is not consulted.
    return m_self->layoutDirection() == Qt::RightToLeft ? Controls::bdRightToLeft
                                                        : Controls::bdLeftToRight;
}

void TControl::setBiDiMode(Controls::TBiDiMode mode)
{
    if (BiDiMode() == mode)
        return;
    m_biDiMode = mode;
    m_parentBiDiMode = false;
    // Each mode other than bdLeftToRight lays the widget out from right to left; the exact mode
    // survives only in m_biDiMode.
    m_self->setLayoutDirection(mode == Controls::bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
}

void TControl::setParentBiDiMode(bool parentBiDiMode)
{
    if (m_parentBiDiMode == parentBiDiMode)
        return;
    // Letting go of the parent keeps the direction it gave.
    if (!parentBiDiMode)
        m_biDiMode = BiDiMode();
    m_parentBiDiMode = parentBiDiMode;
    // Unsetting lets Qt pass the parent's direction down again; setting the same direction
    // explicitly would cut the widget off from later changes above.
    if (parentBiDiMode)
        m_self->unsetLayoutDirection();
    else
        m_self->setLayoutDirection(m_biDiMode == Controls::bdLeftToRight ? Qt::LeftToRight
                                                                         : Qt::RightToLeft);
}

bool TControl::Ctl3D() const
{
    if (!m_parentCtl3D)
        return m_ctl3D;
    const TControl *above = parentControl();
    // With no control above, an inherited Ctl3D is on, the opposite of ShowHint.
    return !above || above->Ctl3D();
}

void TControl::setCtl3D(bool ctl3D)
{
    if (Ctl3D() == ctl3D)
        return;
    m_ctl3D = ctl3D;
    m_parentCtl3D = false;
    m_self->update();
}

void TControl::setParentCtl3D(bool parentCtl3D)
{
    if (m_parentCtl3D == parentCtl3D)
        return;
    // This must come before the flag changes: Ctl3D() asks the parent only while m_parentCtl3D is
    // still set.
    if (!parentCtl3D)
        m_ctl3D = Ctl3D();
    m_parentCtl3D = parentCtl3D;
    m_self->update();
}

void TControl::setParentColor(bool parentColor)
{
    if (m_parentColor == parentColor)
        return;
    m_parentColor = parentColor;
    m_self->update();
}

void TControl::setOnMouseMove(TMouseMoveEvent handler)
{
    m_onMouseMove = std::move(handler);
    // Without tracking, Qt reports moves only while a button is held. Clearing the handler leaves
    // tracking on.
    if (m_onMouseMove)
        m_self->setMouseTracking(true);
}

void TControl::setOnEnter(TNotifyEvent handler)
{
    // Taken before the assignment, so that OnEnter and OnExit share one connection; a second would
    // call followFocus() twice for each change. With m_hook as its context, the connection ends
    // when the destructor deletes the hook.
    const bool watching = m_onEnter || m_onExit;
    m_onEnter = std::move(handler);
    if (!watching && m_onEnter)
        QObject::connect(qApp, &QApplication::focusChanged, m_hook,
                         [this](QWidget *, QWidget *now) { followFocus(now); });
}

void TControl::setOnExit(TNotifyEvent handler)
{
    const bool watching = m_onEnter || m_onExit;
    m_onExit = std::move(handler);
    if (!watching && m_onExit)
        QObject::connect(qApp, &QApplication::focusChanged, m_hook,
                         [this](QWidget *, QWidget *now) { followFocus(now); });
}

void TControl::followFocus(QWidget *now)
{
    // Focus that leaves with its window (another program activated) comes back to where it was:
    // that is neither an exit nor an entry.
    if (!now)
        return;
    const bool inside = isInside(m_self, now);
    // Focus moving between two children of the control stays inside and calls nothing.
    if (inside == m_focusInside)
        return;
    // Stored before the handler runs, because a handler that moves the focus re-enters this method
    // and must find the new state.
    m_focusInside = inside;
    const TNotifyEvent handler = inside ? m_onEnter : m_onExit;
    if (handler)
        handler(m_self);
}

void TControl::Click()
{
    // A handler may replace itself while it runs; the copy keeps it alive until it returns.
    if (const TNotifyEvent handler = m_onClick)
        handler(m_self);
}

// True stops the event at the filter, false lets the widget handle it as usual.
bool TControl::controlEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouseEvent(event);
    case QEvent::Resize:
        return resizeEvent(event);
    case QEvent::ContextMenu:
        contextMenu(event);
        return event->isAccepted();
    case QEvent::ToolTip:
        return showHint(event);
    default:
        return false;
    }
}

bool TControl::mouseEvent(QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // A press on a child that the child left alone travels up here; it is not this control's.
    if (const QWidget *child = m_self->childAt(at); child && child->isEnabled())
        return false;
    const Controls::TShiftState shift = shiftState(mouse->modifiers(), mouse->buttons());
    const auto button = mouseButton(mouse->button());
    // A handler may delete the control, and this object with it. After each handler the pointer
    // tells whether members may still be read.
    QPointer<QWidget> alive(m_self);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!button)
            return false;
        // Remembered for the release, which makes the click. A press of another button clears it,
        // so left down, right down, left up gives no Click().
        m_leftPressed = *button == Controls::mbLeft;
        if (const TMouseEvent handler = m_onMouseDown)
            handler(m_self, *button, shift, at.x(), at.y());
        break;
    case QEvent::MouseButtonDblClick:
        if (!button)
            return false;
        // OnDblClick comes before OnMouseDown. m_leftPressed is not set here, so the release that
        // ends a double click calls OnMouseUp but not Click().
        if (*button == Controls::mbLeft) {
            if (const TNotifyEvent handler = m_onDblClick)
                handler(m_self);
            if (!alive)
                return true;
        }
        if (const TMouseEvent handler = m_onMouseDown)
            handler(m_self, *button, shift | Controls::ssDouble, at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        if (!button)
            return false;
        // The exchange stands before the position test so that the flag is cleared even when the
        // release falls outside. Pressing inside and letting go outside gives OnMouseUp alone.
        if (*button == Controls::mbLeft && std::exchange(m_leftPressed, false) &&
            m_self->rect().contains(at)) {
            Click();
            if (!alive)
                return true;
        }
        if (const TMouseEvent handler = m_onMouseUp)
            handler(m_self, *button, shift, at.x(), at.y());
        break;
    default:
        if (const TMouseMoveEvent handler = m_onMouseMove)
            handler(m_self, shift, at.x(), at.y());
        break;
    }
    // A handler that deleted the control leaves Qt nothing to deliver the event to.
    return !alive;
}

bool TControl::resizeEvent(QEvent *event)
{
    // This is the event of the resize() call made below. It is only noted and passed on to the
    // widget; asking the handlers again could go round without end.
    if (m_resizing) {
        m_nestedResize = true;
        return false;
    }
    const auto *resize = static_cast<QResizeEvent *>(event);
    QSize wanted = resize->size();
    if (m_onCanResize) {
        int width = wanted.width();
        int height = wanted.height();
        bool allowed = true;
        m_onCanResize(m_self, width, height, allowed);
        // A refusal returns to the old size. The first resize of a widget has no valid old size,
        // so there the proposed one stands.
        if (!allowed && resize->oldSize().isValid())
            wanted = resize->oldSize();
        else if (allowed)
            wanted = QSize(width, height);
    }
    if (m_onConstrainedResize) {
        // The handler gets copies of the limits, so what it changes holds for this resize only.
        // They are applied to the size that OnCanResize settled on.
        int minWidth = m_constraints->MinWidth();
        int minHeight = m_constraints->MinHeight();
        int maxWidth = m_constraints->MaxWidth();
        int maxHeight = m_constraints->MaxHeight();
        m_onConstrainedResize(m_self, minWidth, minHeight, maxWidth, maxHeight);
        wanted = TSizeConstraints::constrained(wanted, minWidth, minHeight, maxWidth, maxHeight);
    }
    bool replaced = false;
    // For example, a resize to 500 x 300 with a maximum width of 400 gives 400 x 300: the inner
    // event reaches the widget, the outer one is held back, and OnResize runs once, after both.
    if (wanted != resize->size()) {
        // Qt has already taken the proposed size; the answer becomes a resize of its own, whose
        // event then stands for this one.
        m_resizing = true;
        m_nestedResize = false;
        // Handlers may answer with negative numbers; -5 x 40 becomes 0 x 40.
        m_self->resize(wanted.expandedTo(QSize(0, 0)));
        m_resizing = false;
        // If Qt sent no inner event, the original one must still reach the widget.
        replaced = m_nestedResize;
    }
    if (const TNotifyEvent handler = m_onResize)
        handler(m_self);
    return replaced;
}

void TControl::contextMenu(QEvent *event)
{
    auto *request = static_cast<QContextMenuEvent *>(event);
    if (!m_popupMenu || !m_popupMenu->AutoPopup()) {
        // Ignored, the request passes the filter and the widget's own context menu handling gets
        // its turn.
        request->ignore();
        return;
    }
    // Set before the menu opens, so that its handlers can tell which control it was opened for.
    m_popupMenu->setPopupComponent(m_self);
    // A request from the keyboard has no pointer position to go by, so the menu opens at the
    // control's top left corner.
    const QPoint at = request->reason() == QContextMenuEvent::Mouse
                          ? request->globalPos()
                          : m_self->mapToGlobal(QPoint(0, 0));
    m_popupMenu->Popup(at.x(), at.y());
    request->accept();
}

bool TControl::showHint(QEvent *event)
{
    // In a form designer a control opens no window of its run time.
    if (!ShowHint() || ComponentState::isDesigning(m_self))
        return false;
    QString hint;
    // An empty hint is filled from the nearest control above that has one, whatever that control's
    // own ShowHint says.
    for (const TControl *control = this; control && hint.isEmpty();
         control = control->parentControl())
        hint = control->m_hint;
    if (hint.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), hint, m_self);
    return true;
}

} // namespace SetupCtrls

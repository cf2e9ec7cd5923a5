// SPDX-License-Identifier: MIT
#include "SubWindowFrame.h"

#include "Anchors.h"
#include "TForm.h"
#include "TTitleStrip.h"
#include "TabStops.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QShortcut>

namespace SetupCtrls {

SubWindowFrame::SubWindowFrame(TForm *form, QWidget *owner) : m_form(form)
{
    QWidget *window = owner->window();
    auto *ownerForm = qobject_cast<TForm *>(window);
    // A sub-window keeps the window shortcuts of its buttons to itself while it has the focus.
    form->setParent(ownerForm ? ownerForm->clientArea() : window, Qt::SubWindow);
    // Kept from view until shown, as a window is: a child would come on view with its parent.
    form->hide();
    m_strip = new TTitleStrip(form);
    const int strip = m_strip->stripHeight();
    // The border is the form's own background, left showing around the client area.
    QPalette border = form->palette();
    border.setColor(QPalette::Window, border.color(QPalette::Dark));
    form->setPalette(border);
    form->setAutoFillBackground(true);
    form->setContentsMargins(1, 1 + strip, 1, 1);
    m_strip->setGeometry(1, 1, form->width() - 2, strip);
    Anchors::set(m_strip, Controls::akLeft | Controls::akTop | Controls::akRight);
    // The keyboard's way to close a sub-window, as in other programs that have them; a window
    // manager's Alt+F4 would close the main window.
    auto *closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), form);
    connect(closeKey, &QShortcut::activated, form, &QWidget::close);
    // A window's title is its name to a screen reader; a child's is not, so it is given as one.
    form->setAccessibleName(form->windowTitle());
    form->installEventFilter(this);
    form->clientArea()->installEventFilter(this);
    m_strip->installEventFilter(this);
    form->parentWidget()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { setActive(now && m_form->isAncestorOf(now)); });
}

QRect SubWindowFrame::screenFrame() const
{
    return QRect(m_form->mapToGlobal(QPoint(0, 0)), m_form->size());
}

QRect SubWindowFrame::area() const
{
    return m_form->parentWidget()->rect();
}

QRect SubWindowFrame::ownerWindow() const
{
    const QWidget *area = m_form->parentWidget();
    const QWidget *owner = area->window();
    return QRect(area->mapFrom(owner, QPoint()), owner->size());
}

void SubWindowFrame::activate()
{
    m_form->raise();
    m_form->activateWindow();
    if (QApplication::focusWidget() && m_form->isAncestorOf(QApplication::focusWidget()))
        return;
    QWidget *target = m_form->focusWidget();
    if (!target || !m_form->isAncestorOf(target) || !target->isVisible())
        target = firstTabStop(*m_form);
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void SubWindowFrame::releaseFocus()
{
    if (QApplication::focusWidget() && m_form->isAncestorOf(QApplication::focusWidget()))
        m_form->parentWidget()->setFocus(Qt::OtherFocusReason);
}

void SubWindowFrame::setActive(bool active)
{
    if (m_strip->isActive() == active)
        return;
    m_strip->setActive(active);
    if (active)
        m_form->raise();
    // Reported as a window's activation is, to the form and its controls.
    m_reportingActivation = true;
    QEvent report(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(m_form, &report);
    m_reportingActivation = false;
}

bool SubWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // The main window passes its own activation on to its children: not this one's.
        return watched == m_form && !m_reportingActivation;
    case QEvent::WindowTitleChange:
        if (watched == m_form) {
            m_form->setAccessibleName(m_form->windowTitle());
            m_strip->update();
        }
        break;
    case QEvent::MouseButtonPress:
        // A click anywhere on a window activates it, on the bare form too; a click on the main
        // window outside activates the main window instead. What the sub-window's controls leave
        // ends here, not on the main window beneath.
        if (watched == m_form->parentWidget()) {
            if (m_strip->isActive())
                m_form->parentWidget()->setFocus(Qt::MouseFocusReason);
            break;
        }
        activate();
        return watched == m_form;
    default:
        break;
    }
    return false;
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "board/MarkerGroup_p.h"

#include "ExactCast.h"
#include "MenuText.h"
#include "ScreenAccess.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "board/HighlightMenu_p.h"
#include "board/MarkerBoard.h"
#include "board/PopupPlacement_p.h"
#include "board/TPopupForm.h"
#include "board/TourStop.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QTimer>

namespace SetupCtrls {

namespace {
// How often the pointer is looked at on its way to the popup, and how long it may rest there
// before the popup closes, as an interactive tooltip waits.
constexpr int GracePollMs = 20;
constexpr int GraceStillMs = 500;
} // namespace

MarkerGroup::MarkerGroup(QWidget &host, MarkerBoard *board, const QString &title,
                         Highlight::THighlightType type)
    : m_host(host), m_board(board), m_title(title), m_type(type), m_graceWatch(new QTimer(this))
{
    // The timer is only set up here. While it runs, the pointer is on its way to the popup, and
    // leave reads isActive() as exactly that.
    m_graceWatch->setInterval(GracePollMs);
    connect(m_graceWatch, &QTimer::timeout, this, &MarkerGroup::followGrace);
}

MarkerGroup::~MarkerGroup()
{
    // The popup reports its deactivation while it is destroyed; by then nobody must listen.
    if (m_popup) {
        disconnect(m_popup, nullptr, this, nullptr);
        // The host owns the popup and may have destroyed it before the group; the QPointer is null
        // then and this is skipped.
        delete m_popup;
    }
}

QWidgetList MarkerGroup::members() const
{
    // Asked of the board on each call and not kept, so markers that come, go or change their order
    // need no bookkeeping here.
    return m_board ? m_board->members(*this) : QWidgetList{&m_host};
}

TPopupForm *MarkerGroup::popup() const
{
    return m_popup;
}

bool MarkerGroup::shownPinned() const
{
    // m_pinned alone is not enough: popupClosed leaves it set, so a closed popup can still carry
    // its old pin.
    return m_pinned && m_popup && m_popup->isVisible();
}

void MarkerGroup::enter(QWidget *opener, TRadioPanel *panel, TForm::Activation how)
{
    // Going from one linked marker to another changes nothing while the group is lit. popupClosed
    // clears m_hot, which lets the next entry open the popup again.
    if (m_hot)
        return;
    m_hot = true;
    repaintMembers();
    if (!opener)
        return;
    if (!m_popup) {
        buildPopup(*opener, panel);
        m_pinned = false;
        m_popup->presentFocused(how);
        return;
    }
    // Drops a pin left over from the last showing, which popupClosed did not clear. A popup still
    // on view keeps its pin.
    if (m_popup->isHidden())
        m_pinned = false;
    m_popup->present(how);
}

void MarkerGroup::hover(QWidget *opener, TRadioPanel *panel)
{
    // CloseOnLeave marks a pin that came from the pointer moving into the popup. A pin made by
    // pin() alone, as from the menu, does not set it and so is not undone by hovering.
    if (m_hot && m_popup && m_popup->CloseOnLeave()) {
        unpinForPointer();
        return;
    }
    enter(opener, panel, TForm::Activation::Quiet);
}

void MarkerGroup::buildPopup(QWidget &opener, TRadioPanel *panel)
{
    m_opener = &opener;
    // Owned by the board, the popup stays while markers come and go.
    m_popup = new TPopupForm(&m_host);
    // The opener is read when the signal arrives, not now. If that marker is gone by then the
    // pointer is null, and moveToNeighbour names the group as sender instead.
    connect(m_popup, &TPopupForm::previousRequested, this,
            [this] { moveToNeighbour(-1, m_opener); });
    connect(m_popup, &TPopupForm::nextRequested, this, [this] { moveToNeighbour(1, m_opener); });
    connect(m_popup, &TPopupForm::activationChanged, this, &MarkerGroup::setActive);
    connect(m_popup, &TPopupForm::closed, this, &MarkerGroup::popupClosed);
    connect(m_popup, &TPopupForm::pointerLeft, this, &MarkerGroup::pointerLeftPopup);
    m_popup->build(MenuText::withoutAccelerator(m_title), m_type, panel);
    // Beside what the markers lie on: the board, or the lone marker's parent.
    const QWidget *host = m_board ? &m_host : m_host.parentWidget();
    m_popup->moveBeside(host, m_board ? std::optional<QPoint>(m_board->home()) : std::nullopt);
}

void MarkerGroup::leave(const QWidget &from)
{
    // While the grace watch runs, followGrace decides about closing, so a further leave must not
    // close the popup or start the watch anew.
    if (!m_hot || !m_popup || m_pinned || m_graceWatch->isActive())
        return;
    if (m_popup->cursorInside()) {
        m_popup->setCloseOnLeave(true);
        pin(TForm::Activation::Quiet);
        return;
    }
    // In screen coordinates, because it is compared with the popup's screen frame and the cursor
    // position.
    const QRect ring(from.mapToGlobal(QPoint(0, 0)), from.size());
    if (m_popup->isVisible() &&
        PopupPlacement::onTheWay(ring, m_popup->screenFrame(), ScreenAccess::cursorPos()))
        startGrace(ring);
    else
        closeForPointer();
}

void MarkerGroup::startGrace(const QRect &from)
{
    m_graceFrom = from;
    m_gracePointer = ScreenAccess::cursorPos();
    m_graceStill.start();
    m_graceWatch->start();
    // An application-wide filter sees the events of every widget, so it is installed only for the
    // duration of the grace period.
    qApp->installEventFilter(this);
}

void MarkerGroup::followGrace()
{
    // The popup can be closed or pinned by other means during the grace period, for example by its
    // menu entry; there is nothing left to follow then.
    if (!m_popup || !m_popup->isVisible() || m_pinned) {
        endGrace();
        return;
    }
    const QPoint pointer = ScreenAccess::cursorPos();
    if (m_popup->cursorInside()) {
        endGrace();
        m_popup->setCloseOnLeave(true);
        pin(TForm::Activation::Quiet);
        return;
    }
    // Back on a marker of the group: shown as after entering it.
    if (pointerOnMember()) {
        endGrace();
        return;
    }
    // Each movement seen by a poll restarts the rest period. A pointer that rested 480 ms and then
    // moves gets another 500 ms, as long as it stays on the way.
    if (pointer != m_gracePointer) {
        m_gracePointer = pointer;
        m_graceStill.start();
    }
    if (!PopupPlacement::onTheWay(m_graceFrom, m_popup->screenFrame(), pointer) ||
        m_graceStill.hasExpired(GraceStillMs)) {
        // The filter comes off before closeForPointer sends its Enter event, which eventFilter
        // would swallow if it went to a marker of another group.
        endGrace();
        closeForPointer();
    }
}

// Does nothing when no grace period is running, so popupClosed can call it every time.
void MarkerGroup::endGrace()
{
    m_graceWatch->stop();
    qApp->removeEventFilter(this);
}

bool MarkerGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Enter || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // True keeps the event from the widget. Members of this group still receive theirs, and so do
    // widgets that are not markers on this host.
    return widget->parentWidget() == &m_host && dynamic_cast<TourStop *>(widget) &&
           !members().contains(widget);
}

void MarkerGroup::closeForPointer()
{
    // Closed before the marker below is told, because enter returns at once while its group is
    // still lit.
    m_popup->close();
    // What the pointer passed on its way opened nothing; where it rests is entered now.
    if (QWidget *under = markerUnderPointer()) {
        const QPoint pointer = ScreenAccess::cursorPos();
        const QPoint local = under->mapFromGlobal(pointer);
        QEnterEvent entered(local, local, pointer);
        QCoreApplication::sendEvent(under, &entered);
    }
}

QWidget *MarkerGroup::markerUnderPointer() const
{
    // This finds the topmost widget at the cursor, in whichever window, so a marker covered by the
    // popup does not count.
    QWidget *under = QApplication::widgetAt(ScreenAccess::cursorPos());
    if (!under)
        return nullptr;
    const bool onBoard = m_board ? MarkerBoard::of(*under) == m_board : under == &m_host;
    return onBoard && dynamic_cast<TourStop *>(under) ? under : nullptr;
}

bool MarkerGroup::pointerOnMember() const
{
    QWidget *under = markerUnderPointer();
    // markerUnderPointer accepts a marker of any group on the board; this narrows it to the
    // group's own.
    return under && members().contains(under);
}

void MarkerGroup::pointerLeftPopup()
{
    if (pointerOnMember())
        unpinForPointer();
}

void MarkerGroup::unpinForPointer()
{
    // Cleared together with the pin, since hover takes a set CloseOnLeave as a sign that the
    // pointer pinned the popup.
    m_popup->setCloseOnLeave(false);
    m_pinned = false;
    setMenuChecked(false);
    // Comes last, so that a screen reader asking shownPinned in response gets the new answer.
    announcePinned();
}

void MarkerGroup::leaveByKeyboard()
{
    if (m_popup && !m_pinned && m_popup->isVisible())
        m_popup->close();
}

void MarkerGroup::pin(TForm::Activation how)
{
    if (m_popup) {
        m_pinned = true;
        setMenuChecked(true);
        if (how == TForm::Activation::Activate)
            m_popup->activateFocused();
    }
    announcePinned();
}

void MarkerGroup::setActive(bool active)
{
    m_active = active;
    // Raised to the front in the order the markers showed it before: the popup's opener first.
    QWidgetList order = members();
    if (m_opener && order.removeOne(m_opener))
        order.prepend(m_opener);
    // The list is taken before raising, as raise() changes the child order that members() reports.
    // The last one raised ends on top: members A, B, C with opener C are raised as C, A, B, which
    // leaves B uppermost.
    for (QWidget *member : std::as_const(order)) {
        member->raise();
        member->update();
    }
}

void MarkerGroup::popupClosed()
{
    // A popup can close in the middle of a grace period, and the timer and filter must not outlive
    // it.
    endGrace();
    setMenuChecked(false);
    m_popup->setCloseOnLeave(false);
    m_hot = false;
    repaintMembers();
    announcePinned();
}

void MarkerGroup::moveToNeighbour(int step, QObject *sender)
{
    const TMenuItem *target =
        m_menu ? HighlightMenu::neighbour(*m_menu, m_type, m_title, step) : nullptr;
    if (!target)
        return;
    if (m_popup)
        m_popup->close();
    // The sender passed on is a marker or this group, not a menu item, so menuClick in the
    // neighbouring group skips its check test and opens the popup even when its entry is checked.
    if (const TNotifyEvent handler = target->OnClick())
        handler(sender ? sender : this);
}

void MarkerGroup::joinMenu(QObject &member)
{
    m_menu = m_board ? m_board->Menu() : nullptr;
    TMenuItem *entry = m_menu ? HighlightMenu::addGroupEntry(*m_menu, m_type, m_title,
                                                             HighlightMenu::MakeIdent(m_title))
                              : nullptr;
    if (!entry)
        return;
    m_entryMember = &member;
    // The menu entry can outlive the group; the guarded pointer turns a later click into nothing.
    const QPointer<MarkerGroup> self(this);
    entry->setOnClick([self](QObject *sender) {
        if (self)
            self->menuClick(sender);
    });
}

void MarkerGroup::menuClick(QObject *sender)
{
    const auto *entry = exactCast<TMenuItem>(sender);
    if (entry && entry->Checked()) {
        if (m_popup)
            m_popup->close();
        return;
    }
    // As the tour: the group lights and its popup opens, pinned, then stays as the mouse leaves.
    auto *stop = dynamic_cast<TourStop *>(m_entryMember.data());
    if (!stop)
        return;
    // The order matters: pin has no effect on a popup that does not exist yet, and leave keeps the
    // popup open only once it is pinned.
    stop->MouseEnter();
    pin(TForm::Activation::Activate);
    stop->MouseLeave();
}

void MarkerGroup::setMenuChecked(bool checked)
{
    // Looked up by title each time instead of being kept, so a menu or entry that has gone is
    // simply passed over.
    if (TMenuItem *entry = m_menu ? HighlightMenu::entry(*m_menu, m_type, m_title) : nullptr)
        entry->setChecked(checked);
}

void MarkerGroup::repaintMembers()
{
    for (QWidget *member : members())
        member->update();
}

void MarkerGroup::announcePinned() const
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // This names the state that changed, not its new value, so it is true for unpinning as well.
    changed.checked = true;
    for (QWidget *member : members()) {
        QAccessibleStateChangeEvent event(member, changed);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace SetupCtrls

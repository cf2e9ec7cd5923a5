// SPDX-License-Identifier: MIT
#include "board/TBoardHighlight.h"

#include "ComponentState.h"
#include "ExactCast.h"
#include "FormReader.h"
#include "MessageBoxService.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "board/HighlightKeyboard.h"
#include "board/HighlightMenu.h"
#include "board/MarkerGroup.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"

#include <QAccessible>

#include <optional>

TBoardHighlight::TBoardHighlight(QWidget *parent) : THighlightRing(parent), TControl(this)
{
    // Tab reaches a marker, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    resize(65, 65);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup reports its deactivation while it is destroyed; by then nobody must listen.
    if (m_popup) {
        disconnect(m_popup, nullptr, this, nullptr);
        delete m_popup;
    }
}

void TBoardHighlight::setHighlightType(Highlight::THighlightType type)
{
    if (m_highlightType == type)
        return;
    // The type is part of what links markers, and groups are worked out at each call, so this also
    // moves the marker to another group.
    m_highlightType = type;
    update();
}

void TBoardHighlight::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    // Both derived texts are kept in step with the title here: the caption names the popup, the
    // identifier the menu entry.
    m_popupCaption = HighlightMenu::StripAmpersands(title);
    m_titleIdent = HighlightMenu::MakeIdent(title);
}

void TBoardHighlight::setRadioPanel(TRadioPanel *panel)
{
    if (panel == m_radioPanel)
        return;
    // Clearing the panel needs no check for conflicts and asks nothing about linked markers.
    if (!panel) {
        m_radioPanel = nullptr;
        return;
    }
    QWidget *host = parentWidget();
    for (QWidget *sibling : host ? MarkerGroup::markersOn(*host) : QWidgetList()) {
        const auto *other = static_cast<const TBoardHighlight *>(sibling);
        // Only linked markers may share a panel. The first unlinked sibling that holds it ends the
        // assignment, and this marker keeps its former panel; outside design mode that happens
        // without a message.
        if (other == this || other->m_radioPanel != panel || MarkerGroup::linked(*this, *other))
            continue;
        if (ComponentState::isDesigning(host)) {
            QString message = tr("%1 has already been assigned to %2.")
                                  .arg(panel->objectName(), other->objectName());
            // Read from a description, the fault is where the second assignment stands.
            if (const QString place = FormReader::placeBeingRead(); !place.isEmpty())
                message = place + QStringLiteral(": ") + message;
            MessageBoxService::show(message, tr("Error"),
                                    MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONERROR);
        }
        return;
    }
    m_radioPanel = panel;
    // While loading, no question is asked about the linked markers.
    if (!ComponentState::isDesigning(this) || ComponentState::isLoading(this))
        return;
    for (QWidget *member : MarkerGroup::of(*this)) {
        auto *other = static_cast<TBoardHighlight *>(member);
        if (other == this || other->m_radioPanel == panel)
            continue;
        const int answer = MessageBoxService::show(
            tr("%1's RadioPanel property changed. Synchronize linked component %2?")
                .arg(objectName(), other->objectName()),
            tr("Confirm"), MessageBoxFlags::MB_YESNO | MessageBoxFlags::MB_ICONQUESTION);
        if (answer == MessageBoxFlags::IDYES)
            other->m_radioPanel = panel;
    }
}

TBoardImage *TBoardHighlight::boardImage() const
{
    // The cast relies on boardOf accepting only the exact class TBoardImage.
    return static_cast<TBoardImage *>(MarkerGroup::boardOf(*this));
}

void TBoardHighlight::forEachLinked(const std::function<void(TBoardHighlight &)> &act) const
{
    // Guarded: an action may delete a marker.
    QList<QPointer<TBoardHighlight>> group;
    // The group includes this marker, so an action must bear being run on the caller as well.
    for (QWidget *member : MarkerGroup::of(*this))
        group.append(static_cast<TBoardHighlight *>(member));
    for (const QPointer<TBoardHighlight> &marker : std::as_const(group)) {
        if (marker)
            act(*marker);
    }
}

RingImage::TRingStyle TBoardHighlight::ringStyle() const
{
    return RingImage::styleOf(m_highlightType);
}

RingImage::TRingImages::TBand TBoardHighlight::shownBand() const
{
    return RingImage::TRingImages::bandFor(m_hot, m_popupActive);
}

void TBoardHighlight::Prepare()
{
    THighlightRing::Prepare();
    if (TBoardImage *board = boardImage()) {
        // AddToMenu reads m_boardMenu, so the menu is fetched first.
        m_boardMenu = board->Menu();
        AddToMenu();
    } else {
        m_boardMenu = nullptr;
    }
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    MouseEnter(false);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    MouseLeave(false);
}

void TBoardHighlight::focusInEvent(QFocusEvent *event)
{
    update();
    HighlightKeyboard::focusIn(*this, event->reason());
}

void TBoardHighlight::focusOutEvent(QFocusEvent *event)
{
    update();
    // Focus lost for another reason, such as the window being deactivated, leaves the popups as
    // they are.
    if (!HighlightKeyboard::actsAsMouse(event->reason()))
        return;
    // As the mouse leaving, but wherever the cursor is: the popup stays only when pinned.
    const auto closeUnpinned = [](TBoardHighlight &marker) {
        // The group walk below comes to this marker a second time; the visibility test then makes
        // it a no-op.
        if (marker.m_popup && !marker.m_pinned && marker.m_popup->isVisible())
            marker.m_popup->close();
    };
    closeUnpinned(*this);
    forEachLinked(closeUnpinned);
}

void TBoardHighlight::keyPressEvent(QKeyEvent *event)
{
    if (HighlightKeyboard::pressesMarker(*event))
        HighlightKeyboard::press(*this);
    else
        QWidget::keyPressEvent(event);
}

void TBoardHighlight::MouseEnter(bool relayed)
{
    // Together with `relayed` this ends the relay: the flag is set before the group is told, so
    // the call that comes back to this marker returns here, and a relayed call tells nobody
    // further.
    if (m_hot)
        return;
    m_hot = true;
    update();
    if (m_createPopup)
        ShowPopup();
    if (!relayed)
        forEachLinked([](TBoardHighlight &marker) { marker.MouseEnter(true); });
}

void TBoardHighlight::MouseLeave(bool relayed)
{
    if (!m_hot)
        return;
    if (m_popup && !m_pinned) {
        // The cursor has moved from the marker into its popup: the popup is pinned to survive this
        // leave, and is told to close once the cursor leaves it in turn.
        if (m_popup->cursorInside()) {
            m_popup->setCloseOnLeave(true);
            PinPopup();
        } else {
            m_popup->close();
        }
    }
    // m_hot is not cleared in this method but by PopupClose, so a group stays lit while its pinned
    // popup is open.
    if (!relayed)
        forEachLinked([](TBoardHighlight &marker) { marker.MouseLeave(true); });
}

void TBoardHighlight::Click()
{
    TControl::Click();
    PinPopup();
}

void TBoardHighlight::ShowPopup()
{
    if (m_popup) {
        // A closed popup is kept and shown again. The pin of its last showing must not carry over,
        // whereas one still open keeps its pin.
        if (m_popup->isHidden())
            m_pinned = false;
        m_popup->present();
        return;
    }
    // A linked marker's popup, shown or hidden, is brought up by the relay instead.
    if (TPopupForm::formCarries(m_popupCaption, m_highlightType))
        return;
    m_popup = new TPopupForm(this);
    m_pinned = false;
    // The signals are connected before the popup is first presented, so that its first activation
    // already reaches SetPopupActive.
    connect(m_popup, &TPopupForm::previousRequested, this, &TBoardHighlight::PreviousButtonClick);
    connect(m_popup, &TPopupForm::nextRequested, this, &TBoardHighlight::NextButtonClick);
    connect(m_popup, &TPopupForm::activationChanged, this,
            [this](bool active) { SetPopupActive(active, true); });
    connect(m_popup, &TPopupForm::closed, this, &TBoardHighlight::PopupClose);
    m_popup->build(m_popupCaption, m_highlightType, m_radioPanel);
    // Without a board image there is no home position, and moveBeside gets an empty value.
    std::optional<QPoint> home;
    if (const TBoardImage *board = boardImage())
        home = QPoint(board->HomeLeft(), board->HomeTop());
    m_popup->moveBeside(parentWidget(), home);
    m_popup->presentFocused();
}

void TBoardHighlight::PinPopup()
{
    if (m_popup) {
        m_pinned = true;
        SetMenuChecked(true);
    }
    // This runs on the whole group, this marker included, and it is here that the popup is
    // activated, whichever member owns it.
    forEachLinked([](TBoardHighlight &marker) { marker.PinAndFocus(); });
    // Announced last, when the pins of the whole group are set.
    announcePinned();
}

void TBoardHighlight::PinAndFocus()
{
    if (!m_popup)
        return;
    m_pinned = true;
    SetMenuChecked(true);
    m_popup->activateFocused();
}

void TBoardHighlight::SetPopupActive(bool value, bool propagate)
{
    m_popupActive = value;
    // Raising changes the board's child order, which is also the order in which groups are listed.
    raise();
    update();
    if (!propagate)
        return;
    // The group is taken before any is raised, so that each is visited once.
    forEachLinked([this, value](TBoardHighlight &marker) {
        if (&marker != this)
            marker.SetPopupActive(value, false);
    });
}

void TBoardHighlight::ClearHot()
{
    m_hot = false;
    update();
}

void TBoardHighlight::PopupClose()
{
    SetMenuChecked(false);
    // A popup that was to close on leave starts its next showing without that.
    if (m_popup)
        m_popup->setCloseOnLeave(false);
    ClearHot();
    forEachLinked([](TBoardHighlight &marker) { marker.ClearHot(); });
    announcePinned();
}

void TBoardHighlight::announcePinned() const
{
    if (!QAccessible::isActive())
        return;
    // A marker reads as checked while its group's popup is pinned: each of the group may change.
    QAccessible::State changed;
    changed.checked = true;
    for (QWidget *member : MarkerGroup::of(*this)) {
        QAccessibleStateChangeEvent event(member, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TBoardHighlight::AddToMenu()
{
    TMenuItem *entry = m_boardMenu ? HighlightMenu::addGroupEntry(*m_boardMenu, m_highlightType,
                                                                  m_title, m_titleIdent)
                                   : nullptr;
    // Only the marker that made the entry handles its clicks; for the others in the group
    // MenuItemClick passes them on.
    if (!entry)
        return;
    // The entry can outlive the marker; a click then does nothing.
    const QPointer<TBoardHighlight> self(this);
    entry->setOnClick([self](QObject *sender) {
        if (self)
            self->MenuItemClick(sender);
    });
}

void TBoardHighlight::SetMenuChecked(bool value)
{
    // The entry is looked up by title, not stored, so each marker of the group reaches it,
    // whichever of them made it.
    if (TMenuItem *entry =
            m_boardMenu ? HighlightMenu::entry(*m_boardMenu, m_highlightType, m_title) : nullptr)
        entry->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    // moveToNeighbour passes a marker as the sender. That gives null here, so stepping opens the
    // popup even when the entry is checked.
    const auto *entry = exactCast<TMenuItem>(sender);
    // A checked entry means the popup is pinned open, so choosing it again closes it. If another
    // marker of the group owns the popup, the click is handed to that one.
    if (entry && entry->Checked()) {
        if (m_popup) {
            m_popup->close();
            return;
        }
        forEachLinked([sender](TBoardHighlight &marker) {
            if (marker.m_popup)
                marker.MenuItemClick(sender);
        });
        return;
    }
    // Acts out a hover and a click: entering opens the popup, and pinning must come before
    // leaving, which would close an unpinned popup.
    MouseEnter(false);
    PinPopup();
    MouseLeave(false);
}

void TBoardHighlight::moveToNeighbour(int step)
{
    const TMenuItem *target =
        m_boardMenu ? HighlightMenu::neighbour(*m_boardMenu, m_highlightType, m_title, step)
                    : nullptr;
    if (!target)
        return;
    // Closing comes first, so that this group's entry is unchecked and its markers go dark before
    // the neighbour opens.
    if (m_popup)
        m_popup->close();
    // The handler is the one a click on the neighbour's entry would run, so that group's marker
    // opens its own popup.
    if (const TNotifyEvent handler = target->OnClick())
        handler(this);
}

void TBoardHighlight::PreviousButtonClick()
{
    moveToNeighbour(-1);
}

void TBoardHighlight::NextButtonClick()
{
    moveToNeighbour(1);
}

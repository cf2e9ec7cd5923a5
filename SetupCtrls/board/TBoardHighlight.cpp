// SPDX-License-Identifier: MIT
#include "board/TBoardHighlight.h"

#include "ComponentState.h"
#include "ExactCast.h"
#include "FormReader.h"
#include "MenuText.h"
#include "MessageBoxService.h"
#include "board/HighlightKeyboard_p.h"
#include "board/MarkerBoard.h"
#include "board/MarkerGroup_p.h"
#include "board/TPopupForm.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace SetupCtrls {

namespace {
// The markers on `marker`'s board image that act as one with it, itself included, in the board's
// child order; off a board image, none. Asks no group, so that it serves while a form is read.
QList<TBoardHighlight *> linkedTo(const TBoardHighlight &marker)
{
    QList<TBoardHighlight *> linked;
    if (!MarkerBoard::of(marker))
        return linked;
    for (QObject *sibling : marker.parentWidget()->children()) {
        auto *other = exactCast<TBoardHighlight>(sibling);
        if (other && other->Title() == marker.Title() &&
            other->HighlightType() == marker.HighlightType())
            linked.append(other);
    }
    return linked;
}
} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent) : THighlightRing(parent), TControl(this)
{
    // Tab reaches a marker, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    resize(65, 65);
}

TBoardHighlight::~TBoardHighlight() = default;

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
}

void TBoardHighlight::setRadioPanel(TRadioPanel *panel)
{
    if (panel == m_radioPanel)
        return;
    if (!panel) {
        m_radioPanel = nullptr;
        return;
    }
    QWidget *host = parentWidget();
    for (QObject *sibling : host ? host->children() : QObjectList()) {
        const auto *other = exactCast<TBoardHighlight>(sibling);
        if (!other || other == this || other->m_radioPanel != panel ||
            linkedTo(*this).contains(other))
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
    if (!ComponentState::isDesigning(this) || ComponentState::isLoading(this))
        return;
    for (TBoardHighlight *other : linkedTo(*this)) {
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

QString TBoardHighlight::PopupCaption() const
{
    return MenuText::withoutAccelerator(m_title);
}

MarkerGroup &TBoardHighlight::group() const
{
    if (MarkerBoard *board = MarkerBoard::of(*this))
        return board->group(m_title, m_highlightType);
    // Made anew for a changed Title or type, unless it has built its popup, which keeps its own.
    const bool stale = m_ownGroup && !m_ownGroup->popup() &&
                       (m_ownGroup->title() != m_title || m_ownGroup->type() != m_highlightType);
    if (!m_ownGroup || stale) {
        auto *self = const_cast<TBoardHighlight *>(this);
        m_ownGroup = std::make_unique<MarkerGroup>(*self, nullptr, m_title, m_highlightType);
    }
    return *m_ownGroup;
}

bool TBoardHighlight::Hot() const
{
    return group().hot();
}

bool TBoardHighlight::Pinned() const
{
    return group().pinned();
}

bool TBoardHighlight::PopupActive() const
{
    return group().active();
}

TPopupForm *TBoardHighlight::Popup() const
{
    return group().popup();
}

RingImage::TRingStyle TBoardHighlight::ringStyle() const
{
    return RingImage::styleOf(m_highlightType);
}

RingImage::TRingImages::TBand TBoardHighlight::shownBand() const
{
    const MarkerGroup &shared = group();
    return RingImage::TRingImages::bandFor(shared.hot(), shared.active());
}

void TBoardHighlight::Prepare()
{
    THighlightRing::Prepare();
    group().joinMenu(*this);
}

bool TBoardHighlight::acts() const
{
    return !ComponentState::isDesigning(this);
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    if (!acts())
        return;
    // The pointer's popup leaves the keys where they are.
    TBoardHighlight *from = opener();
    group().hover(from, from ? from->m_radioPanel.data() : nullptr);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    MouseLeave();
}

void TBoardHighlight::focusInEvent(QFocusEvent *event)
{
    update();
    // The popup opens beside the photograph; the keys stay with the marker.
    if (HighlightKeyboard::actsAsMouse(event->reason()))
        enter(TForm::Activation::Quiet);
}

void TBoardHighlight::focusOutEvent(QFocusEvent *event)
{
    update();
    if (!acts() || !HighlightKeyboard::actsAsMouse(event->reason()))
        return;
    // As the mouse leaving, but wherever the cursor is: the popup stays only when pinned.
    group().leaveByKeyboard();
}

void TBoardHighlight::keyPressEvent(QKeyEvent *event)
{
    if (acts() && HighlightKeyboard::pressesMarker(*event))
        HighlightKeyboard::press(*this);
    else
        QWidget::keyPressEvent(event);
}

void TBoardHighlight::MouseEnter()
{
    enter(TForm::Activation::Activate);
}

void TBoardHighlight::enter(TForm::Activation how)
{
    if (!acts())
        return;
    TBoardHighlight *from = opener();
    group().enter(from, from ? from->m_radioPanel.data() : nullptr, how);
}

TBoardHighlight *TBoardHighlight::opener() const
{
    if (m_createPopup)
        return const_cast<TBoardHighlight *>(this);
    for (TBoardHighlight *other : linkedTo(*this)) {
        if (other->m_createPopup)
            return other;
    }
    return nullptr;
}

void TBoardHighlight::MouseLeave()
{
    if (acts())
        group().leave(*this);
}

void TBoardHighlight::Click()
{
    if (!acts())
        return;
    TControl::Click();
    // Entered first, should the pointer have come while it was on its way to another popup.
    enter(TForm::Activation::Activate);
    group().pin(TForm::Activation::Activate);
}

void TBoardHighlight::PreviousButtonClick()
{
    group().moveToNeighbour(-1, this);
}

void TBoardHighlight::NextButtonClick()
{
    group().moveToNeighbour(1, this);
}

} // namespace SetupCtrls

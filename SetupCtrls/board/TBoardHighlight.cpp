#include "board/TBoardHighlight.h"

#include "ComponentState.h"
#include "ExactCast.h"
#include "MessageBoxService.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "board/HighlightAccessible.h"
#include "board/HighlightKeyboard.h"
#include "board/HighlightMenu.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"

#include <QPainter>

#include <optional>

TBoardHighlight::TBoardHighlight(QWidget *parent) : QWidget(parent), TControl(this)
{
    // Every paint covers the whole marker with one prepared image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    resize(65, 65);
    HighlightAccessible::install();
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup reports its deactivation while it is destroyed; by then nobody must listen.
    if (m_popup) {
        disconnect(m_popup, nullptr, this, nullptr);
        delete m_popup;
    }
}

void TBoardHighlight::setHighlightType(THighlightType type)
{
    if (m_highlightType == type)
        return;
    m_highlightType = type;
    update();
}

void TBoardHighlight::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    m_popupCaption = HighlightMenu::StripAmpersands(title);
    m_titleIdent = HighlightMenu::MakeIdent(title);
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
    const auto sameGroup = [this](const TBoardHighlight *other) {
        return other->m_title == m_title && other->m_highlightType == m_highlightType;
    };
    if (host) {
        for (QObject *child : host->children()) {
            const TBoardHighlight *other = exactCast<TBoardHighlight>(child);
            if (!other || other == this || other->m_radioPanel != panel || sameGroup(other))
                continue;
            if (ComponentState::isDesigning(host))
                MessageBoxService::show(panel->objectName() +
                                            QStringLiteral(" has already been assigned to ") +
                                            other->objectName() + u'.',
                                        QStringLiteral("Error"),
                                        MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONERROR);
            return;
        }
    }
    m_radioPanel = panel;
    if (!host || !ComponentState::isDesigning(this) || ComponentState::isLoading(this))
        return;
    for (QObject *child : host->children()) {
        TBoardHighlight *other = exactCast<TBoardHighlight>(child);
        if (!other || other == this || !sameGroup(other) || other->m_radioPanel == panel)
            continue;
        const int answer = MessageBoxService::show(
            objectName() +
                QStringLiteral("'s RadioPanel property changed. Synchronize linked "
                               "component ") +
                other->objectName() + u'?',
            QStringLiteral("Confirm"),
            MessageBoxFlags::MB_YESNO | MessageBoxFlags::MB_ICONQUESTION);
        if (answer == MessageBoxFlags::IDYES)
            other->m_radioPanel = panel;
    }
}

RingImage::TRingImages::TBand TBoardHighlight::shownBand() const
{
    if (m_hot && m_popupActive)
        return RingImage::TRingImages::Glow;
    if (m_hot || m_popupActive)
        return RingImage::TRingImages::Lit;
    return RingImage::TRingImages::Rest;
}

void TBoardHighlight::drawShown(QPainter &painter, const QPoint &at) const
{
    const RingImage::TRingImages::TBand band = shownBand();
    painter.drawImage(at, m_images.source(band), m_images.sourceRect(band));
}

TBoardImage *TBoardHighlight::boardImage() const
{
    return exactCast<TBoardImage>(parentWidget());
}

bool TBoardHighlight::isLinkedTo(const TBoardHighlight *other) const
{
    return exactCast<TBoardHighlight>(other) && boardImage() &&
           other->parentWidget() == parentWidget() && other->m_title == m_title &&
           other->m_highlightType == m_highlightType;
}

void TBoardHighlight::forEachLinked(const std::function<void(TBoardHighlight &)> &act) const
{
    if (!boardImage())
        return;
    // Guarded: an action may delete a marker.
    QList<QPointer<TBoardHighlight>> markers;
    for (QObject *child : parentWidget()->children()) {
        TBoardHighlight *other = exactCast<TBoardHighlight>(child);
        if (other && isLinkedTo(other))
            markers.append(other);
    }
    for (const QPointer<TBoardHighlight> &marker : std::as_const(markers)) {
        if (marker)
            act(*marker);
    }
}

QImage TBoardHighlight::underneath()
{
    // At device resolution, so that the ring is computed for every pixel the screen shows.
    const qreal ratio = devicePixelRatioF();
    QImage image = RingImage::canvas(size(), ratio);
    image.fill(palette().color(QPalette::Window));
    QWidget *parent = parentWidget();
    if (!parent)
        return image;
    QPainter painter(&image);
    TBoardImage *board = boardImage();
    if (!board) {
        parent->render(&painter, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        return image;
    }
    painter.translate(-pos());
    board->drawPicture(painter, ratio);
    for (QObject *child : parent->children()) {
        if (child == this)
            break;
        TBoardHighlight *below = exactCast<TBoardHighlight>(child);
        if (!below || below->isHidden() || !below->geometry().intersects(geometry()))
            continue;
        // A marker below is painted before this one; in this capture too, at rest, as at start.
        if (!below->m_prepared && !ComponentState::isDesigning(below))
            below->Prepare();
        painter.drawImage(below->pos(), below->m_images.rest);
    }
    return image;
}

void TBoardHighlight::BuildImages()
{
    m_images = {RingImage::buildRest(underneath(), RingImage::styleOf(m_highlightType)), {}};
}

void TBoardHighlight::Prepare()
{
    m_prepared = true;
    BuildImages();
    if (TBoardImage *board = boardImage()) {
        m_boardMenu = board->Menu();
        AddToMenu();
    } else {
        m_boardMenu = nullptr;
    }
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    // Only a run-time marker is ever prepared; a designer rebuilds the images at every paint.
    if (!m_prepared) {
        if (ComponentState::isDesigning(this))
            BuildImages();
        else
            Prepare();
    }
    // Most markers are never lit in a session, so their lit images wait for the first time.
    if (!m_images.has(shownBand()))
        m_images.lit = RingImage::buildLit(underneath(), RingImage::styleOf(m_highlightType));
    QPainter painter(this);
    drawShown(painter, QPoint(0, 0));
    if (HighlightKeyboard::showsIndicator(*this))
        HighlightKeyboard::paintIndicator(painter, rect());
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
    if (!HighlightKeyboard::actsAsMouse(event->reason()))
        return;
    // The popup opens beside the photograph; the keys stay with the marker.
    const TPopupForm::QuietShow keepFocus;
    MouseEnter(false);
}

void TBoardHighlight::focusOutEvent(QFocusEvent *event)
{
    update();
    if (!HighlightKeyboard::actsAsMouse(event->reason()))
        return;
    // As the mouse leaving, but wherever the cursor is: the popup stays only when pinned.
    const auto closeUnpinned = [](TBoardHighlight &marker) {
        if (marker.m_popup && !marker.m_pinned && marker.m_popup->isVisible())
            marker.m_popup->close();
    };
    closeUnpinned(*this);
    forEachLinked(closeUnpinned);
}

void TBoardHighlight::keyPressEvent(QKeyEvent *event)
{
    if (HighlightKeyboard::pressesMarker(*event))
        Press();
    else
        QWidget::keyPressEvent(event);
}

void TBoardHighlight::MouseEnter(bool relayed)
{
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
        if (m_popup->cursorInside()) {
            m_popup->setCloseOnLeave(true);
            PinPopup();
        } else {
            m_popup->close();
        }
    }
    if (!relayed)
        forEachLinked([](TBoardHighlight &marker) { marker.MouseLeave(true); });
}

void TBoardHighlight::Click()
{
    TControl::Click();
    PinPopup();
}

void TBoardHighlight::Press()
{
    MouseEnter(false);
    Click();
}

void TBoardHighlight::ShowPopup()
{
    if (m_popup) {
        if (m_popup->isHidden())
            m_pinned = false;
        m_popup->present();
        return;
    }
    // A linked marker's popup, shown or hidden, is brought up by the relay instead.
    if (TPopupForm::formCarries(m_popupCaption, int(m_highlightType)))
        return;
    TRadioPanel *panel = m_radioPanel;
    std::optional<QPoint> shift;
    if (panel) {
        const TBoardImage *board = boardImage();
        shift = board ? QPoint(board->HomeLeft(), board->HomeTop()) - panel->pos() : QPoint();
    }
    m_popup = new TPopupForm(this);
    m_pinned = false;
    connect(m_popup, &TPopupForm::previousRequested, this, &TBoardHighlight::PreviousButtonClick);
    connect(m_popup, &TPopupForm::nextRequested, this, &TBoardHighlight::NextButtonClick);
    connect(m_popup, &TPopupForm::activationChanged, this,
            [this](bool active) { SetPopupActive(active, true); });
    connect(m_popup, &TPopupForm::closed, this, &TBoardHighlight::PopupClose);
    m_popup->build(m_popupCaption, int(m_highlightType), panel);

    QPoint place;
    if (QWidget *host = parentWidget()) {
        place = TPopupForm::popupPlace(host->geometry(), shift);
        // The positions are the main window's client coordinates; the popup is a window.
        if (QWidget *window = host->parentWidget())
            place = window->mapToGlobal(place);
    }
    m_popup->moveOnScreen(place);
    m_popup->presentFocused();
}

void TBoardHighlight::PinPopup()
{
    if (m_popup) {
        m_pinned = true;
        SetMenuChecked(true);
    }
    forEachLinked([](TBoardHighlight &marker) { marker.PinAndFocus(); });
    HighlightAccessible::announcePinned(*this);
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
    raise();
    update();
    if (!propagate || !boardImage())
        return;
    // Raising a marker moves it to the end of the child list: the walk keeps its place and
    // shortens its reach instead of advancing, so each linked marker is visited once.
    const QObjectList &children = parentWidget()->children();
    qsizetype index = 0;
    qsizetype count = children.size();
    while (index < count) {
        TBoardHighlight *other = exactCast<TBoardHighlight>(children.at(index));
        if (other && other != this && isLinkedTo(other)) {
            other->SetPopupActive(value, false);
            --count;
        } else {
            ++index;
        }
    }
}

void TBoardHighlight::ClearHot()
{
    m_hot = false;
    update();
}

void TBoardHighlight::PopupClose()
{
    SetMenuChecked(false);
    if (m_popup)
        m_popup->setCloseOnLeave(false);
    ClearHot();
    forEachLinked([](TBoardHighlight &marker) { marker.ClearHot(); });
    HighlightAccessible::announcePinned(*this);
}

void TBoardHighlight::AddToMenu()
{
    if (!m_boardMenu)
        return;
    TMenuItem *typeMenu = HighlightMenu::ensureTypeMenu(*m_boardMenu, int(m_highlightType));
    if (m_title.isEmpty() || menuEntry())
        return;
    TMenuItem *entry = HighlightMenu::addEntry(*m_boardMenu, *typeMenu, m_title, m_titleIdent);
    const QPointer<TBoardHighlight> self(this);
    entry->setOnClick([self](QObject *sender) {
        if (self)
            self->MenuItemClick(sender);
    });
}

TMenuItem *TBoardHighlight::menuEntry() const
{
    return m_boardMenu ? HighlightMenu::entry(*m_boardMenu, int(m_highlightType), m_title)
                       : nullptr;
}

void TBoardHighlight::SetMenuChecked(bool value)
{
    if (TMenuItem *entry = menuEntry())
        entry->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    const auto *entry = exactCast<TMenuItem>(sender);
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
    MouseEnter(false);
    PinPopup();
    MouseLeave(false);
}

void TBoardHighlight::moveToNeighbour(int step)
{
    const TMenuItem *target =
        m_boardMenu ? HighlightMenu::neighbour(*m_boardMenu, int(m_highlightType), m_title, step)
                    : nullptr;
    if (!target)
        return;
    if (m_popup)
        m_popup->close();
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

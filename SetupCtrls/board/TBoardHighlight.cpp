#include "board/TBoardHighlight.h"

#include "Anchors.h"
#include "ComponentState.h"
#include "MessageBoxService.h"
#include "ScreenAccess.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {
constexpr int MinPopupWidth = 194;
constexpr int MinPopupHeight = 122;
constexpr int DefaultMemoHeight = 58;

struct TypeStyle
{
    TColor ring;
    float rest;
    float lit;
    float glow;
    const char *menuWord;
};

TypeStyle styleOf(TBoardHighlight::THighlightType type)
{
    switch (type) {
    case TBoardHighlight::htOptions:
        return {TColors::clBlue, 0.25f, 0.5f, 1.0f, "Options"};
    case TBoardHighlight::htCalibration:
        return {TColors::clRed, 0.5f, 0.75f, 1.0f, "Calibration"};
    case TBoardHighlight::htSettings:
        break;
    }
    return {TColors::clYellow, 0.5f, 0.75f, 1.0f, "Settings"};
}

// The marker that child is, recognised by exact class: a derived class does not count.
TBoardHighlight *asMarker(QObject *child)
{
    return child && child->metaObject() == &TBoardHighlight::staticMetaObject
               ? static_cast<TBoardHighlight *>(child)
               : nullptr;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isAsciiIdentChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// The index of the first entry of menu captioned caption, or -1.
int entryOf(const TMenuItem *menu, const QString &caption)
{
    for (int i = 0; i < menu->count(); ++i) {
        const TMenuItem *entry = menu->item(i);
        if (entry && entry->Caption() == caption)
            return i;
    }
    return -1;
}

// A channel blended toward the ring colour, to the nearest integer with ties to even.
int blend(float base, float ring, float a)
{
    return int(std::nearbyint(base * (1.0f - a) + ring * a));
}
} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole marker with one prepared image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(65, 65);
    setHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup reports its deactivation while it is destroyed; by then nobody must listen.
    if (m_popup) {
        m_popup->forgetHighlight();
        delete m_popup;
    }
}

void TBoardHighlight::setHighlightType(THighlightType type)
{
    if (m_highlightType == type)
        return;
    m_highlightType = type;
    const TypeStyle style = styleOf(type);
    m_ringColor = style.ring;
    m_restAlpha = style.rest;
    m_litAlpha = style.lit;
    m_glowAlpha = style.glow;
    update();
}

void TBoardHighlight::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    m_popupCaption = StripAmpersands(title);
    m_titleIdent = MakeIdent(title);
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
            const TBoardHighlight *other = asMarker(child);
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
        TBoardHighlight *other = asMarker(child);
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

const QImage &TBoardHighlight::shownImage() const
{
    if (m_hot && m_popupActive)
        return m_glowImage;
    if (m_hot || m_popupActive)
        return m_litImage;
    return m_restImage;
}

TBoardImage *TBoardHighlight::boardImage() const
{
    QWidget *parent = parentWidget();
    return parent && parent->metaObject() == &TBoardImage::staticMetaObject
               ? static_cast<TBoardImage *>(parent)
               : nullptr;
}

bool TBoardHighlight::isLinkedTo(const TBoardHighlight *other) const
{
    return other && other->metaObject() == &staticMetaObject && boardImage() &&
           other->parentWidget() == parentWidget() && other->m_title == m_title &&
           other->m_highlightType == m_highlightType;
}

QList<QPointer<TBoardHighlight>> TBoardHighlight::linkedMarkers() const
{
    QList<QPointer<TBoardHighlight>> markers;
    if (!boardImage())
        return markers;
    for (QObject *child : parentWidget()->children()) {
        TBoardHighlight *other = asMarker(child);
        if (other && isLinkedTo(other))
            markers.append(other);
    }
    return markers;
}

void TBoardHighlight::TintRing(QImage &image, TColor color, float alpha, bool whiteCore)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const float red = float(color & 0xFF);
    const float green = float((color >> 8) & 0xFF);
    const float blue = float((color >> 16) & 0xFF);
    // A side of one pixel has no extent to normalise: that pixel lies on the ring's centre line.
    const float scaleX = w > 1 ? 2.0f / float(w - 1) : 0.0f;
    const float scaleY = h > 1 ? 2.0f / float(h - 1) : 0.0f;
    const float offsetX = w > 1 ? 1.0f : 0.0f;
    const float offsetY = h > 1 ? 1.0f : 0.0f;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float v = float(y) * scaleY - offsetY;
        for (int x = 0; x < w; ++x) {
            const float u = float(x) * scaleX - offsetX;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            QRgb base = line[x];
            float weight = 0.16f;
            if (d >= 0.5929f) {
                weight = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
                if (whiteCore) {
                    weight *= 2.0f;
                    if (weight > 1.0f) {
                        base = qRgb(255, 255, 255);
                        weight = 2.0f - weight;
                    }
                }
            }
            const float a = weight * alpha;
            line[x] = qRgb(blend(float(qRed(base)), red, a), blend(float(qGreen(base)), green, a),
                           blend(float(qBlue(base)), blue, a));
        }
    }
}

QString TBoardHighlight::StripAmpersands(const QString &text)
{
    QString result = text;
    return result.remove(u'&');
}

QString TBoardHighlight::MakeIdent(const QString &text)
{
    const auto isIdent = [](const QString &s) {
        return isAsciiLetter(s.front()) && std::all_of(s.begin(), s.end(), isAsciiIdentChar);
    };
    if (text.isEmpty() || isIdent(text))
        return text;
    QString result = text;
    while (!result.isEmpty() && !isAsciiLetter(result.front()))
        result.remove(0, 1);
    for (qsizetype i = result.size() - 1; i >= 1; --i) {
        if (!isAsciiIdentChar(result.at(i)))
            result.remove(i, 1);
    }
    return result;
}

QString TBoardHighlight::typeMenuCaption(THighlightType type)
{
    return u'&' + QLatin1String(styleOf(type).menuWord);
}

QImage TBoardHighlight::underneath()
{
    QImage image(size(), QImage::Format_RGB32);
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
    if (const TGraphic *graphic = board->Picture()->graphic())
        graphic->draw(painter, board->PictureRect());
    for (QObject *child : parent->children()) {
        if (child == this)
            break;
        TBoardHighlight *below = asMarker(child);
        if (!below || below->isHidden() || !below->geometry().intersects(geometry()))
            continue;
        // A marker below is painted before this one; in this capture too.
        if (!below->m_prepared && !ComponentState::isDesigning(below))
            below->Prepare();
        painter.drawImage(below->pos(), below->shownImage());
    }
    return image;
}

void TBoardHighlight::BuildImages()
{
    const QImage base = underneath();
    m_restImage = base;
    m_glowImage = base;
    m_litImage = base;
    TintRing(m_restImage, m_ringColor, m_restAlpha, false);
    TintRing(m_glowImage, m_ringColor, m_glowAlpha, true);
    TintRing(m_litImage, m_ringColor, m_litAlpha, false);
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
    QPainter(this).drawImage(0, 0, shownImage());
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    MouseEnter(false);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    MouseLeave(false);
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TBoardHighlight::MouseEnter(bool relayed)
{
    if (m_hot)
        return;
    m_hot = true;
    update();
    if (m_createPopup)
        ShowPopup();
    if (relayed)
        return;
    for (const QPointer<TBoardHighlight> &marker : linkedMarkers()) {
        if (marker)
            marker->MouseEnter(true);
    }
}

void TBoardHighlight::MouseLeave(bool relayed)
{
    if (!m_hot)
        return;
    if (m_popup && !m_pinned) {
        const QRect outer = m_popup->frameGeometry();
        const QPoint cursor = ScreenAccess::cursorPos() - outer.topLeft();
        if (QRect(QPoint(0, 0), outer.size()).contains(cursor)) {
            m_popup->setCloseOnLeave(true);
            PinPopup();
        } else {
            m_popup->close();
        }
    }
    if (relayed)
        return;
    for (const QPointer<TBoardHighlight> &marker : linkedMarkers()) {
        if (marker)
            marker->MouseLeave(true);
    }
}

void TBoardHighlight::Click()
{
    if (const TNotifyEvent handler = m_onClick)
        handler(this);
    PinPopup();
}

QPoint TBoardHighlight::clampToScreen(const QRect &outer, const QRect &screen)
{
    QPoint place = outer.topLeft();
    if (place.x() < screen.left())
        place.setX(screen.left());
    else if (place.x() + outer.width() > screen.left() + screen.width())
        place.setX(screen.left() + screen.width() - outer.width());
    if (place.y() < screen.top())
        place.setY(screen.top());
    else if (place.y() + outer.height() > screen.top() + screen.height())
        place.setY(screen.top() + screen.height() - outer.height());
    return place;
}

QPoint TBoardHighlight::popupPlace(const QRect &parent, std::optional<QPoint> shift)
{
    if (!shift)
        return QPoint(parent.left(), parent.top() + parent.height() + 38);
    return parent.topLeft() - *shift;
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
    const int tag = int(m_highlightType);
    for (const QWidget *form : QApplication::topLevelWidgets()) {
        const QVariant formTag = form->property("Tag");
        if (form->windowTitle() == m_popupCaption && formTag.isValid() && formTag.toInt() == tag)
            return;
    }
    auto *popup = new TPopupForm(this);
    m_popup = popup;
    m_pinned = false;

    TRadioPanel *panel = m_radioPanel;
    const int memoHeight = panel ? panel->MemoHeight() : DefaultMemoHeight;
    const QPoint panelPos = panel ? panel->pos() : QPoint();
    if (panel) {
        popup->setOnActivate(panel->OnActivate());
        popup->setOnDeactivate(panel->OnDeactivate());
        popup->setClientWidth(panel->width());
        popup->setClientHeight(panel->height() + memoHeight + 51);
    } else {
        popup->setWidth(MinPopupWidth);
        popup->setHeight(141);
    }
    popup->setCaption(m_popupCaption);
    popup->setMinimumOuterSize(QSize(MinPopupWidth, MinPopupHeight));
    if (panel) {
        // The anchors measure the client area at its final size, so the panel moves in after
        // the widening.
        panel->setParent(popup->clientArea());
        panel->move(0, 0);
        panel->setVisible(true);
        Anchors::set(panel, panel->FinalAnchors());
        panel->setInPopup();
    }
    popup->setTag(tag);
    popup->setPosition(Controls::poDesigned);

    QPoint place;
    if (QWidget *host = parentWidget()) {
        std::optional<QPoint> shift;
        if (panel) {
            const TBoardImage *board = boardImage();
            shift = board ? QPoint(board->HomeLeft(), board->HomeTop()) - panelPos : QPoint();
        }
        place = popupPlace(host->geometry(), shift);
        // The positions are the main window's client coordinates; the popup is a window.
        if (QWidget *window = host->parentWidget())
            place = window->mapToGlobal(place);
    }
    popup->createControls(memoHeight, panel ? panel->Lines()->Strings() : QStringList());
    place = clampToScreen(QRect(place, QSize(popup->Width(), popup->Height())),
                          ScreenAccess::screenRect());
    popup->setLeft(place.x());
    popup->setTop(place.y());
    popup->present();
    if (panel)
        panel->setFocus();
    else
        popup->DoneButton()->setFocus();
}

void TBoardHighlight::PinPopup()
{
    if (m_popup) {
        m_pinned = true;
        SetMenuChecked(true);
    }
    for (const QPointer<TBoardHighlight> &marker : linkedMarkers()) {
        if (marker)
            marker->PinAndFocus();
    }
}

void TBoardHighlight::PinAndFocus()
{
    if (!m_popup)
        return;
    m_pinned = true;
    SetMenuChecked(true);
    m_popup->raise();
    m_popup->activateWindow();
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
        TBoardHighlight *other = asMarker(children.at(index));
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
    for (const QPointer<TBoardHighlight> &marker : linkedMarkers()) {
        if (marker)
            marker->ClearHot();
    }
}

QString TBoardHighlight::freeName(const QString &base) const
{
    const QObject *owner = m_boardMenu->parent() ? m_boardMenu->parent() : m_boardMenu.data();
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (!owner->findChild<QObject *>(name))
            return name;
    }
}

void TBoardHighlight::AddToMenu()
{
    if (!m_boardMenu)
        return;
    const QString caption = typeMenuCaption(m_highlightType);
    TMenuItem *typeMenu = nullptr;
    for (int i = 0; i < m_boardMenu->count() && !typeMenu; ++i) {
        TMenuItem *item = m_boardMenu->item(i);
        if (item && item->Caption() == caption)
            typeMenu = item;
    }
    if (typeMenu) {
        if (entryOf(typeMenu, m_title) >= 0)
            return;
    } else {
        QObject *owner = m_boardMenu->parent() ? m_boardMenu->parent() : m_boardMenu.data();
        // The type menus stand in this order, each before the next one's and before "&Help".
        QStringList followers{QStringLiteral("&Options"), QStringLiteral("&Help")};
        if (m_highlightType == htSettings)
            followers.prepend(QStringLiteral("&Calibration"));
        else if (m_highlightType == htOptions)
            followers = {QStringLiteral("&Help")};
        int place = m_boardMenu->count();
        for (int i = 0; i < m_boardMenu->count(); ++i) {
            const TMenuItem *item = m_boardMenu->item(i);
            if (item && followers.contains(item->Caption())) {
                place = i;
                break;
            }
        }
        typeMenu = new TMenuItem(owner);
        typeMenu->setObjectName(freeName(QLatin1String(styleOf(m_highlightType).menuWord)));
        typeMenu->setCaption(caption);
        m_boardMenu->insert(place, typeMenu);
    }
    if (m_title.isEmpty())
        return;
    auto *entry = new TMenuItem(typeMenu->parent());
    entry->setObjectName(freeName(m_titleIdent));
    entry->setCaption(m_title);
    const QPointer<TBoardHighlight> self(this);
    entry->setOnClick([self](QObject *sender) {
        if (self)
            self->MenuItemClick(sender);
    });
    typeMenu->add(entry);
}

TMenuItem *TBoardHighlight::menuEntry() const
{
    if (!m_boardMenu)
        return nullptr;
    const QString caption = typeMenuCaption(m_highlightType);
    for (int i = 0; i < m_boardMenu->count(); ++i) {
        TMenuItem *typeMenu = m_boardMenu->item(i);
        if (!typeMenu || typeMenu->Caption() != caption)
            continue;
        const int index = entryOf(typeMenu, m_title);
        if (index >= 0)
            return typeMenu->item(index);
    }
    return nullptr;
}

void TBoardHighlight::SetMenuChecked(bool value)
{
    if (TMenuItem *entry = menuEntry())
        entry->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    const auto *entry = sender && sender->metaObject() == &TMenuItem::staticMetaObject
                            ? static_cast<const TMenuItem *>(sender)
                            : nullptr;
    if (entry && entry->Checked()) {
        if (m_popup) {
            m_popup->close();
            return;
        }
        for (const QPointer<TBoardHighlight> &marker : linkedMarkers()) {
            if (marker && marker->m_popup)
                marker->MenuItemClick(sender);
        }
        return;
    }
    MouseEnter(false);
    PinPopup();
    MouseLeave(false);
}

void TBoardHighlight::moveToNeighbour(int step)
{
    if (!m_boardMenu)
        return;
    const QString caption = typeMenuCaption(m_highlightType);
    for (int i = 0; i < m_boardMenu->count(); ++i) {
        TMenuItem *typeMenu = m_boardMenu->item(i);
        if (!typeMenu || typeMenu->Caption() != caption)
            continue;
        const int index = entryOf(typeMenu, m_title);
        if (index < 0)
            continue;
        const int n = typeMenu->count();
        const int target = (index + step + n) % n;
        if (m_popup)
            m_popup->close();
        if (const TMenuItem *entry = typeMenu->item(target)) {
            if (const TNotifyEvent handler = entry->OnClick())
                handler(this);
        }
        return;
    }
}

void TBoardHighlight::PreviousButtonClick()
{
    moveToNeighbour(-1);
}

void TBoardHighlight::NextButtonClick()
{
    moveToNeighbour(1);
}

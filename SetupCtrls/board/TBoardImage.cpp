// SPDX-License-Identifier: MIT
#include "board/TBoardImage.h"

#include "Centring.h"
#include "ComponentState.h"
#include "ExactCast.h"
#include "TForm.h"
#include "TMessage.h"
#include "TPicture.h"
#include "TabStops.h"
#include "board/HighlightKeyboard_p.h"
#include "board/MarkerGroup_p.h"

#include <QPainter>

#include <cmath>

namespace SetupCtrls {

namespace {
// The window's first Tab stop is one of the board's markers: the photograph holds the window's
// keys until a key moves them on.
bool holdsWindowKeys(const QWidget &board)
{
    QWidget *first = firstTabStop(*board.window());
    return exactCast<TBoardHighlight>(first) && board.isAncestorOf(first);
}

// What the photograph does with the keys beside its own events: it repaints as it takes and
// loses them, and takes those put down on the area it stands in, as a sub-window that closes
// with nowhere to give them back leaves them, as it does when the window is activated.
class WindowKeys : public QObject
{
public:
    explicit WindowKeys(QWidget *board) : QObject(board), m_board(board)
    {
        board->installEventFilter(this);
        follow(board->parentWidget());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_board) {
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
                m_board->update();
            else if (event->type() == QEvent::ParentChange)
                follow(m_board->parentWidget());
        } else if (watched == m_area && event->type() == QEvent::FocusIn && m_board->isVisible() &&
                   holdsWindowKeys(*m_board)) {
            m_board->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }

private:
    void follow(QWidget *area)
    {
        if (m_area)
            m_area->removeEventFilter(this);
        m_area = area;
        if (area)
            area->installEventFilter(this);
    }

    QWidget *m_board;
    QPointer<QWidget> m_area;
};
} // namespace

TBoardImage::TBoardImage(QWidget *parent)
    : QWidget(parent), TControl(this), m_picture(new TPicture(this))
{
    connect(m_picture, &TPicture::changed, this, &TBoardImage::UpdateFromPicture);
    new WindowKeys(this);
    resize(105, 105);
    setAutoSize(true);
}

TBoardImage::~TBoardImage() = default;

void TBoardImage::setScale(bool scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    UpdateFromPicture();
}

void TBoardImage::setAutoSize(bool autoSize)
{
    if (m_autoSize == autoSize)
        return;
    m_autoSize = autoSize;
    // Like any control, auto-sizing waits until the control exists on screen and is not loading.
    if (autoSize && !ComponentState::isLoading(this) && testAttribute(Qt::WA_WState_Created)) {
        int w = width();
        int h = height();
        if (CanAutoSize(w, h))
            resize(w, h);
    }
}

void TBoardImage::setCenter(bool center)
{
    if (m_center == center)
        return;
    m_center = center;
    UpdateFromPicture();
}

void TBoardImage::setPicture(TPicture *picture)
{
    m_picture->assign(picture);
}

void TBoardImage::setPictureHiRes(const QByteArray &data)
{
    if (m_pictureHiRes.setData(data))
        update();
}

void TBoardImage::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    UpdateFromPicture();
}

void TBoardImage::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    UpdateFromPicture();
}

QRect TBoardImage::PictureRect() const
{
    if (m_stretch)
        return rect();
    const QSize picture(m_picture->width(), m_picture->height());
    if (m_center)
        return QRect(centredIn(rect(), picture), picture);
    return QRect(QPoint(0, 0), picture);
}

bool TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
    const int pw = m_picture->width();
    const int ph = m_picture->height();
    if (ComponentState::isDesigning(this) && (pw <= 0 || ph <= 0))
        return true;
    const Controls::TAlign align = Align();
    if (align == Controls::alNone || align == Controls::alLeft || align == Controls::alRight)
        newWidth = pw;
    if (align == Controls::alNone || align == Controls::alTop || align == Controls::alBottom)
        newHeight = ph;
    return true;
}

int TBoardImage::scaledHeight(int width, double aspectRatio)
{
    // The default rounding mode takes exact halves to the even neighbour.
    return int(std::nearbyint(static_cast<long double>(width) * aspectRatio));
}

bool TBoardImage::smoothScaling(qreal devicePixels, int picturePixels)
{
    if (picturePixels <= 0)
        return false;
    const qreal factor = devicePixels / picturePixels;
    return factor < 1 || std::abs(factor - std::round(factor)) > 1e-9;
}

void TBoardImage::UpdateFromPicture()
{
    const int pw = m_picture->width();
    const int ph = m_picture->height();
    if (pw > 0 && ph > 0) {
        m_aspectRatio = double(static_cast<long double>(ph) / pw);
        if (m_autoSize)
            setGeometry(x(), y(), pw, ph);
    }
    if (TGraphic *graphic = m_picture->graphic()) {
        graphic->setTransparent(m_transparent);
        const bool opaque =
            !graphic->transparent() &&
            (m_stretch || (graphic->width() >= width() && graphic->height() >= height()));
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    update();
}

bool TBoardImage::event(QEvent *event)
{
    // Markers placed or added on the photograph join the tab chain in reading order.
    if (event->type() == QEvent::ChildPolished &&
        exactCast<TBoardHighlight>(static_cast<QChildEvent *>(event)->child()))
        HighlightKeyboard::orderTabs(linkedMarkers());
    // Activation comes to the children before the focus is given. Without a focus widget on view
    // (a sub-window's, hidden, does not count) Qt would give it to the first Tab stop, where Space
    // or Return presses a marker that lights nothing: the photograph holds it instead, until a
    // key moves it on to the markers.
    const QWidget *focus = window()->focusWidget();
    if (event->type() == QEvent::WindowActivate && (!focus || !focus->isVisible()) &&
        holdsWindowKeys(*this))
        setFocus(Qt::ActiveWindowFocusReason);
    if (event->type() == TMessage::WM_STARTTOUR) {
        startTour();
        return true;
    }
    return QWidget::event(event);
}

void TBoardImage::startTour()
{
    // Each step may change what First names, so it is read again before every one.
    if (TourStop *first = m_first)
        first->MouseEnter();
    if (TourStop *first = m_first)
        first->Click();
    if (TourStop *first = m_first)
        first->MouseLeave();
}

QList<TBoardHighlight *> TBoardImage::markers() const
{
    QList<TBoardHighlight *> found;
    for (QObject *child : children()) {
        if (auto *marker = exactCast<TBoardHighlight>(child))
            found.append(marker);
    }
    return found;
}

QList<QWidgetList> TBoardImage::linkedMarkers() const
{
    QList<QWidgetList> groups;
    QList<std::pair<QString, Highlight::THighlightType>> keys;
    for (TBoardHighlight *marker : markers()) {
        const std::pair key(marker->Title(), marker->HighlightType());
        qsizetype index = keys.indexOf(key);
        if (index < 0) {
            index = keys.size();
            keys << key;
            groups << QWidgetList();
        }
        groups[index] << marker;
    }
    return groups;
}

MarkerGroup &TBoardImage::group(const QString &title, Highlight::THighlightType type)
{
    for (const std::unique_ptr<MarkerGroup> &existing : m_groups) {
        if (existing->title() == title && existing->type() == type)
            return *existing;
    }
    return *m_groups.emplace_back(std::make_unique<MarkerGroup>(*this, this, title, type));
}

QWidgetList TBoardImage::members(const MarkerGroup &group) const
{
    QWidgetList found;
    for (TBoardHighlight *marker : markers()) {
        if (marker->Title() == group.title() && marker->HighlightType() == group.type())
            found.append(marker);
    }
    return found;
}

MarkerBoard *MarkerBoard::of(const QWidget &marker)
{
    return exactCast<TBoardImage>(marker.parentWidget());
}

bool TBoardImage::rememberHomeAndCentre()
{
    if (!m_homeRemembered) {
        m_homeLeft = x();
        m_homeTop = y();
        m_homeRemembered = true;
    }
    if (!m_centerOnForm || ComponentState::isDesigning(this) || !parentWidget())
        return false;
    const QPoint before = pos();
    const QPoint centred = centredIn(QRect(QPoint(), TForm::containerOuterSize(this)), size());
    if (centred.x() != x())
        move(centred.x(), y());
    if (centred.y() != y())
        move(x(), centred.y());
    return pos() != before;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    // Qt paints a widget into the place it had when the paint began, and drops updates asked for
    // while it paints: after a move the picture is drawn by a fresh paint at the new place. The
    // markers on it paint opaquely, so a repaint of the image alone would leave them out.
    if (rememberHomeAndCentre()) {
        QMetaObject::invokeMethod(this, &TBoardImage::repaintWithChildren, Qt::QueuedConnection);
        return;
    }
    QPainter painter(this);
    if (ComponentState::isDesigning(this)) {
        if (m_scale) {
            const int h = scaledHeight(width(), m_aspectRatio);
            if (h != height())
                resize(width(), h);
        }
        painter.setPen(Qt::DashLine);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width(), height()).adjusted(0, 0, -1, -1));
    }
    drawPicture(painter, devicePixelRatioF());
    // The keys rest here until Tab moves them to a ring: show where they are.
    if (hasFocus())
        HighlightKeyboard::paintIndicator(painter, rect());
}

void TBoardImage::drawPicture(QPainter &painter, qreal ratio)
{
    const TGraphic *graphic = ratio > 1 ? m_pictureHiRes.graphic() : nullptr;
    if (!graphic)
        graphic = m_picture->graphic();
    if (!graphic)
        return;
    const QRect dest = PictureRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          smoothScaling(dest.width() * ratio, graphic->width()));
    graphic->draw(painter, dest);
}

void TBoardImage::drawBeneath(QImage &image, const QWidget &marker, const QRect &area)
{
    const QRect onBoard = area.translated(marker.pos());
    QPainter painter(&image);
    painter.translate(-onBoard.topLeft());
    drawPicture(painter, image.devicePixelRatio());
    // The rings below paint before this one: in this capture too, at rest, as at start.
    for (TBoardHighlight *below : markers()) {
        if (below == &marker)
            break;
        if (below->isHidden() || !below->geometry().intersects(marker.geometry()))
            continue;
        // Prepared first: that sets where its image lies.
        const QImage rest = below->RestImage();
        painter.drawImage(below->pos() + below->ImageRect().topLeft(), rest);
    }
}

void TBoardImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_autoSize || ComponentState::isLoading(this))
        return;
    int w = width();
    int h = height();
    if (CanAutoSize(w, h) && QSize(w, h) != size())
        resize(w, h);
}

void TBoardImage::repaintWithChildren()
{
    update();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->update();
}

} // namespace SetupCtrls

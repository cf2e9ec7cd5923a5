// SPDX-License-Identifier: MIT
#include "TForm.h"

#include "AutoSize.h"
#include "Centring.h"
#include "ScreenAccess.h"
#include "SubWindowFrame.h"
#include "SubWindows.h"
#include "TFont.h"
#include "TMainMenu.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>

namespace SetupCtrls {

namespace {
// The form a widget is in: the nearest one among it and its parents, so a sub-window's own.
TForm *formOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *form = qobject_cast<TForm *>(w))
            return form;
    }
    return nullptr;
}

// Where the keys came into a form from, and whether the form is hiding with them; kept here, by
// form, while the form lives.
struct KeysOrigin
{
    QPointer<QWidget> widget;
    bool hiding = false;
};

QHash<const TForm *, KeysOrigin> &origins()
{
    // Never destroyed, so that a form that outlives the program's statics can still leave it.
    static auto *all = new QHash<const TForm *, KeysOrigin>;
    return *all;
}

QWidget *cameFrom(const TForm *form)
{
    return form ? origins().value(form).widget.data() : nullptr;
}
} // namespace

TForm::TForm(QWidget *parent) : QMainWindow(parent), m_font(new TFont(this))
{
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget *, QWidget *now) { followKeys(now); });
        return true;
    }();
    Q_UNUSED(following);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    connect(m_font, &TFont::changed, this, &TForm::applyFont);
    applyFont();
    applyColor();
}

TForm::~TForm()
{
    origins().remove(this);
}

int TForm::Left() const
{
    return m_shownOnce ? frameGeometry().x() : m_restored.x();
}

void TForm::setLeft(int left)
{
    m_restored.moveLeft(left);
    // Both move and y() count from the frame's corner, so the top edge stays where it is.
    if (m_shownOnce)
        move(left, y());
}

int TForm::Top() const
{
    return m_shownOnce ? frameGeometry().y() : m_restored.y();
}

void TForm::setTop(int top)
{
    m_restored.moveTop(top);
    if (m_shownOnce)
        move(x(), top);
}

int TForm::Width() const
{
    return m_shownOnce ? frameGeometry().width() : m_restored.width();
}

void TForm::setWidth(int width)
{
    m_restored.setWidth(width);
    // Qt's resize excludes the frame: an outer width of 300 with 16 of frame gives 284. A width
    // smaller than the frame ends at 0.
    if (m_shownOnce)
        resize(std::max(0, width - frameExtra().width()), height());
}

int TForm::Height() const
{
    return m_shownOnce ? frameGeometry().height() : m_restored.height();
}

void TForm::setHeight(int height)
{
    // An outer height replaces an earlier client height, so a menu set later no longer enlarges
    // the window.
    m_heightOfClient = false;
    m_restored.setHeight(height);
    if (m_shownOnce)
        resize(width(), std::max(0, height - frameExtra().height()));
}

int TForm::ClientWidth() const
{
    return Width() - clientExtra().width();
}

void TForm::setClientWidth(int width)
{
    setWidth(width + clientExtra().width());
    // Anchors set before the first show measure the client area, which only the layout sizes.
    if (!m_shownOnce)
        clientArea()->resize(width, clientArea()->height());
}

int TForm::ClientHeight() const
{
    return Height() - clientExtra().height() - menuHeight();
}

void TForm::setClientHeight(int height)
{
    setHeight(height + menuHeight() + clientExtra().height());
    // Set after setHeight, which clears it.
    m_heightOfClient = true;
    if (!m_shownOnce)
        clientArea()->resize(clientArea()->width(), height);
}

void TForm::fitClientToControls()
{
    const QSize box = AutoSize::fitChildren(clientArea());
    // With nothing to enclose, the window keeps its size.
    if (box.isEmpty())
        return;
    setClientWidth(box.width());
    setClientHeight(box.height());
}

void TForm::setColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    applyColor();
}

void TForm::applyColor()
{
    // Changing a copy of the current palette keeps its other roles.
    QPalette palette = clientArea()->palette();
    palette.setColor(QPalette::Window, TColors::toQColor(m_color));
    clientArea()->setPalette(palette);
}

void TForm::setMenu(TMainMenu *menu)
{
    if (m_menu == menu)
        return;
    // A description names its menu only after the window's own sizes: a client height given
    // before stays the height under the bar.
    const int clientHeight = ClientHeight();
    // The menu belongs to the form, not to the menu bar slot: moving the old one out first keeps
    // QMainWindow from deleting it.
    if (m_menu) {
        // Setting the parent it already has would do nothing, so the bar leaves the layout by way
        // of a null parent.
        m_menu->setParent(nullptr);
        m_menu->setParent(this);
        // An explicitly hidden child stays hidden when its parent is shown; the show below undoes
        // this for the menu in use.
        m_menu->hide();
    }
    m_menu = menu;
    if (menu) {
        setMenuBar(menu);
        menu->show();
    }
    // With a client height of 200 and a bar 20 high, the outer height grows by 20 and the client
    // area keeps its 200. A height given as Height stays, and the bar takes its share from the
    // client area.
    if (m_heightOfClient && !m_shownOnce)
        setClientHeight(clientHeight);
}

Controls::TWindowState TForm::WindowState() const
{
    if (!m_shownOnce)
        return m_windowState;
    if (isMaximized())
        return Controls::wsMaximized;
    return isMinimized() ? Controls::wsMinimized : Controls::wsNormal;
}

void TForm::setWindowState(Controls::TWindowState state)
{
    m_windowState = state;
    // The show calls below would put the window on view too early; setVisible applies the stored
    // state on the first show.
    if (!m_shownOnce)
        return;
    switch (state) {
    case Controls::wsNormal:
        showNormal();
        break;
    case Controls::wsMinimized:
        showMinimized();
        break;
    case Controls::wsMaximized:
        showMaximized();
        break;
    }
}

QSize TForm::containerOuterSize(const QWidget *child)
{
    const QWidget *container = child->parentWidget();
    if (!container)
        return {};
    const auto *form = qobject_cast<const TForm *>(container->parentWidget());
    // The parent alone is not enough: a container placed directly on the form, outside the client
    // area, counts with its own size.
    if (form && form->clientArea() == container)
        return form->frameGeometry().size();
    return container->size();
}

void TForm::setToolWindowOf(QWidget *owner)
{
    setParent(owner, Qt::Tool);
}

void TForm::setPlacedToolWindowOf(QWidget *owner)
{
    if (owner && SubWindows::enabled())
        m_subWindow = std::make_unique<SubWindowFrame>(this, owner);
    else
        setToolWindowOf(owner);
}

TTitleStrip *TForm::titleStrip() const
{
    return m_subWindow ? m_subWindow->titleStrip() : nullptr;
}

QRect TForm::screenFrame() const
{
    return m_subWindow ? m_subWindow->screenFrame() : frameGeometry();
}

void TForm::activate()
{
    if (m_subWindow) {
        m_subWindow->activate();
        return;
    }
    raise();
    activateWindow();
}

void TForm::present(Activation how)
{
    if (how == Activation::Activate) {
        show();
        activate();
        return;
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TForm::insertComponent(QObject *child)
{
    // Tested before QWidget, since a menu bar is a widget too and would otherwise land among the
    // controls. It stays hidden until setMenu puts it in place.
    if (auto *menu = qobject_cast<TMainMenu *>(child)) {
        menu->setParent(this);
        menu->hide();
    } else if (auto *widget = qobject_cast<QWidget *>(child)) {
        widget->setParent(clientArea());
    } else {
        child->setParent(this);
    }
}

void TForm::setVisible(bool visible)
{
    const bool first = visible && !m_shownOnce;
    const bool showing = visible && isHidden();
    if (first) {
        applyRestoredBounds();
        m_shownOnce = true;
        if (m_windowState == Controls::wsMaximized)
            QWidget::setWindowState(Qt::WindowMaximized);
        else if (m_windowState == Controls::wsMinimized)
            QWidget::setWindowState(Qt::WindowMinimized);
    }
    const QWidget *keys = QApplication::focusWidget();
    const bool hidingKeys = !visible && isVisible() && keys && (keys == this || isAncestorOf(keys));
    QWidget *back = hidingKeys ? keysBack() : nullptr;
    if (hidingKeys)
        origins()[this].hiding = true;
    const auto restore = qScopeGuard([this, hidingKeys] {
        if (hidingKeys)
            origins()[this].hiding = false;
    });
    // Within this window the keys move at once, before a sub-window goes, so that they cannot
    // wander into another sub-window meanwhile; into another window once this one is gone.
    const bool sameWindow = back && back->window() == window();
    if (sameWindow)
        back->setFocus(Qt::ActiveWindowFocusReason);
    else if (hidingKeys && m_subWindow)
        m_subWindow->releaseFocus();
    QMainWindow::setVisible(visible);
    if (back && !sameWindow) {
        back->window()->activateWindow();
        back->setFocus(Qt::ActiveWindowFocusReason);
    }
    // Once the controls are on view, so that bounds set there are the controls' own from then on;
    // a window that grew or shrank there for what it shows is placed again.
    if (first) {
        const QSize laidOut = m_restored.size();
        prepareFirstShow();
        if (m_restored.size() != laidOut)
            placeByPosition();
    }
    // A window shown is activated unless asked not to be; a sub-window as well. One already on
    // view stays as it is.
    if (showing && m_subWindow && !testAttribute(Qt::WA_ShowWithoutActivating))
        activate();
}

void TForm::followKeys(QWidget *now)
{
    // The last widget that had the keys, in whichever form.
    static QPointer<QWidget> last;
    if (!now)
        return;
    TForm *to = formOf(now);
    const TForm *from = last ? formOf(last) : nullptr;
    // Keys coming back from a form that hides do not make it where they came from.
    const bool returning = last && (!last->isVisible() || (from && origins().value(from).hiding));
    if (to && last && from != to && !returning)
        origins()[to].widget = last;
    last = now;
}

QWidget *TForm::keysBack() const
{
    // A main window closing takes the program with it.
    if (!parentWidget())
        return nullptr;
    const auto canTake = [this](const QWidget *widget) {
        return widget->isVisible() && widget->isEnabled() && widget != this &&
               !isAncestorOf(widget);
    };
    QWidget *target = cameFrom(this);
    // Through the forms that hid since, back to where the keys were before them; a bound keeps a
    // circle of forms from going round for ever.
    for (int step = 0; target && !canTake(target) && step < 16; ++step)
        target = cameFrom(formOf(target));
    return target && canTake(target) ? target : nullptr;
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The handler may detach itself while it runs; the copy keeps it alive until it returns.
        if (const TNotifyEvent handler = m_onActivate)
            handler(this);
    }
    return QMainWindow::event(event);
}

void TForm::applyFont()
{
    // A QFont carries no colour, so the text colour travels separately through the palette.
    setFont(m_font->toQFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, TColors::toQColor(m_font->Color()));
    palette.setColor(QPalette::Text, TColors::toQColor(m_font->Color()));
    setPalette(palette);
}

void TForm::applyRestoredBounds()
{
    placeByPosition();
    const QSize extra = frameExtra();
    resize(std::max(0, m_restored.width() - extra.width()),
           std::max(0, m_restored.height() - extra.height()));
}

void TForm::placeByPosition()
{
    QRect bounds = m_restored;
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect ownerFrame = m_subWindow ? m_subWindow->ownerWindow()
                             : owner     ? owner->frameGeometry()
                                         : QRect();
    const QRect screen = m_subWindow ? m_subWindow->area() : ScreenAccess::screenRect();
    switch (m_position) {
    case Controls::poScreenCenter:
    case Controls::poDesktopCenter:
        bounds.moveTo(centredIn(screen, bounds.size()));
        break;
    case Controls::poMainFormCenter:
    case Controls::poOwnerFormCenter:
        bounds.moveTo(centredIn(owner ? ownerFrame : screen, bounds.size()));
        break;
    default:
        break;
    }
    // The default positions leave the place to the window manager.
    if (m_position != Controls::poDefault && m_position != Controls::poDefaultPosOnly)
        move(bounds.topLeft());
}

QSize TForm::frameExtra() const
{
    return frameGeometry().size() - geometry().size();
}

QSize TForm::clientExtra() const
{
    // Margins of 2 left and right and 20 on top, say, add 4 to the width and 20 to the height
    // beyond the frame.
    const QMargins margins = contentsMargins();
    return frameExtra() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int TForm::menuHeight() const
{
    if (!m_menu)
        return 0;
    // Before the first show the bar has not been laid out, so its size hint stands in for its
    // height.
    return m_shownOnce ? m_menu->height() : m_menu->sizeHint().height();
}

} // namespace SetupCtrls

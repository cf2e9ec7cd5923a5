// SPDX-License-Identifier: MIT
#include "TForm.h"

#include "AutoSize.h"
#include "Centring.h"
#include "ScreenAccess.h"
#include "SubWindowFrame.h"
#include "SubWindows.h"
#include "TFont.h"
#include "TMainMenu.h"

#include <QEvent>
#include <QPalette>

TForm::TForm(QWidget *parent) : QMainWindow(parent), m_font(new TFont(this))
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    connect(m_font, &TFont::changed, this, &TForm::applyFont);
    applyFont();
    applyColor();
}

TForm::~TForm() = default;

int TForm::Left() const
{
    return m_shownOnce ? frameGeometry().x() : m_restored.x();
}

void TForm::setLeft(int left)
{
    m_restored.moveLeft(left);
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
    if (m_shownOnce)
        resize(std::max(0, width - frameExtra().width()), height());
}

int TForm::Height() const
{
    return m_shownOnce ? frameGeometry().height() : m_restored.height();
}

void TForm::setHeight(int height)
{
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
    m_heightOfClient = true;
    if (!m_shownOnce)
        clientArea()->resize(clientArea()->width(), height);
}

void TForm::fitClientToControls()
{
    const QSize box = AutoSize::fitChildren(clientArea());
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
        m_menu->setParent(nullptr);
        m_menu->setParent(this);
        m_menu->hide();
    }
    m_menu = menu;
    if (menu) {
        setMenuBar(menu);
        menu->show();
    }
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
    if (!visible && m_subWindow)
        m_subWindow->releaseFocus();
    QMainWindow::setVisible(visible);
    // Once the controls are on view, so that bounds set there are the controls' own from then on.
    if (first)
        prepareFirstShow();
    // A window shown is activated unless asked not to be; a sub-window as well. One already on
    // view stays as it is.
    if (showing && m_subWindow && !testAttribute(Qt::WA_ShowWithoutActivating))
        activate();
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
    setFont(m_font->toQFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, TColors::toQColor(m_font->Color()));
    palette.setColor(QPalette::Text, TColors::toQColor(m_font->Color()));
    setPalette(palette);
}

void TForm::applyRestoredBounds()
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
    const QSize extra = frameExtra();
    resize(std::max(0, bounds.width() - extra.width()),
           std::max(0, bounds.height() - extra.height()));
}

QSize TForm::frameExtra() const
{
    return frameGeometry().size() - geometry().size();
}

QSize TForm::clientExtra() const
{
    const QMargins margins = contentsMargins();
    return frameExtra() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int TForm::menuHeight() const
{
    if (!m_menu)
        return 0;
    return m_shownOnce ? m_menu->height() : m_menu->sizeHint().height();
}

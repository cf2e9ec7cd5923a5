// SPDX-License-Identifier: MIT
#include "board/TPopupForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "ScreenAccess.h"
#include "TButton.h"
#include "TabStops.h"
#include "TextRoom.h"
#include "board/PopupPlacement_p.h"
#include "board/TRadioPanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

namespace SetupCtrls {

using namespace PopupPlacement;

namespace {
TButton *createButton(QWidget *parent, const char *name, const QString &caption,
                      const QRect &bounds, Controls::TAnchors anchors)
{
    auto *button = new TButton(parent);
    button->setCaption(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    Anchors::set(button, anchors);
    return button;
}
} // namespace

TPopupForm::TPopupForm(QWidget *owner) : m_leaveWatch(new QTimer(this))
{
    m_leaveWatch->setInterval(50);
    connect(m_leaveWatch, &QTimer::timeout, this, &TPopupForm::followLeave);
    // Made a window before it gets its owner: a child turned into a window measures its frame
    // wrongly until it is first shown. Belonging to the main window keeps it above that window
    // only, and takes it along when that window is minimised.
    setPlacedToolWindowOf(owner);
    // Bound to the popup's own widgets, so that a sub-window takes no Escape from the main window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TPopupForm::DoneButtonClick);
}

TPopupForm::~TPopupForm() = default;

void TPopupForm::build(const QString &caption, Highlight::THighlightType type, TRadioPanel *panel)
{
    m_memoHeight = panel ? panel->MemoHeight() : DefaultMemoHeight;
    if (panel) {
        setOnActivate(panel->OnActivate());
        setOnDeactivate(panel->OnDeactivate());
        m_content = QSize(panel->width(), panel->height() + m_memoHeight + HeightBelowPanel);
        m_minimumOuter = QSize(MinOuterWidth, MinOuterHeight);
    } else {
        m_content = QSize(0, 0);
        m_minimumOuter = QSize(MinOuterWidth, BareOuterHeight);
    }
    setCaption(caption);
    // Most window systems tell the frame only once the window is on screen; fitFrame follows.
    m_frame = frameExtents();
    const QSize client = clientFor(m_content, m_minimumOuter, m_frame);
    setClientWidth(client.width());
    setClientHeight(client.height());
    if (panel) {
        m_panelPlace = panel->pos();
        // The anchors measure the client area at its final size, so the panel moves in after
        // the widening.
        panel->setParent(clientArea());
        panel->move(0, 0);
        panel->setVisible(true);
        Anchors::set(panel, panel->FinalAnchors());
        panel->setInPopup();
        m_panel = panel;
    }
    setTag(int(type));
    setPosition(Controls::poDesigned);
    createControls(panel ? panel->Lines()->Strings() : QStringList());
    fitMemoToText();
    const QSize grown = clientFor(m_content, m_minimumOuter, m_frame);
    if (grown != client) {
        setClientWidth(grown.width());
        setClientHeight(grown.height());
        placeControls();
    }
    keepMinimum();
}

int TPopupForm::designedMemoHeight() const
{
    return m_panel ? m_panel->MemoHeight() : DefaultMemoHeight;
}

void TPopupForm::setMemoHeight(int height)
{
    // The memo is part of the content below a panel; without one, of the bare window's height.
    if (m_panel)
        m_content.rheight() += height - m_memoHeight;
    else
        m_minimumOuter.rheight() += height - m_memoHeight;
    m_memoHeight = height;
}

void TPopupForm::fitMemoToText()
{
    const int designedHeight = designedMemoHeight();
    setMemoHeight(designedHeight);
    const QSize designed = clientFor(m_content, m_minimumOuter, m_frame);
    const int memoWidth = designed.width() - 2 * Margin;
    // What the screen (a sub-window: its main window) leaves the memo beside the rest.
    const int area = isSubWindow() ? parentWidget()->height() : ScreenAccess::screenRect().height();
    const int room = area - (designed.grownBy(m_frame).height() - designedHeight);
    const QSize fitted =
        TextRoom::fit(QSize(memoWidth, designedHeight), QSize(memoWidth, room), [&](int width) {
            return TextRoom::editorHeight(*m_statusMemo, *m_statusMemo->document(), width);
        });
    setMemoHeight(fitted.height());
}

void TPopupForm::moveOnScreen(const QPoint &place)
{
    m_place = place;
    const QPoint grown = grownPlace(place, m_memoHeight - designedMemoHeight(), m_panel != nullptr);
    // A sub-window stands within its main window as a window stands on the screen.
    const QPoint kept =
        isSubWindow()
            ? keptWithin(QRect(parentWidget()->mapFromGlobal(grown), QSize(Width(), Height())),
                         parentWidget()->rect())
            : keptWithin(QRect(grown, clientArea()->size().grownBy(m_frame)),
                         ScreenAccess::screenRect());
    setLeft(kept.x());
    setTop(kept.y());
}

void TPopupForm::moveBeside(const QWidget *host, std::optional<QPoint> home)
{
    QPoint place;
    if (host) {
        place = besideHost(host->geometry(), home,
                           m_panel ? std::optional<QPoint>(m_panelPlace) : std::nullopt);
        // The place is in the main window's client coordinates; the popup is a window.
        if (const QWidget *window = host->parentWidget())
            place = window->mapToGlobal(place);
    }
    moveOnScreen(place);
}

QMargins TPopupForm::frameExtents() const
{
    // A sub-window's border and title strip are its frame.
    if (isSubWindow())
        return contentsMargins();
    return frameAround(frameGeometry(), geometry());
}

void TPopupForm::fitFrame()
{
    // Sized again only when the window system tells another frame: a window manager may tell a
    // frame that it then completes. Otherwise the window keeps the size and place the user gave it.
    const QMargins frame = frameExtents();
    if (frame == m_frame || frame.isNull())
        return;
    m_frame = frame;
    fitMemoToText();
    const QSize client = clientFor(m_content, m_minimumOuter, frame);
    if (client != clientArea()->size()) {
        setMinimumSize(0, 0);
        clientArea()->resize(client);
        placeControls();
        resize(client);
    }
    keepMinimum();
    if (m_place)
        moveOnScreen(*m_place);
}

void TPopupForm::keepMinimum()
{
    const QSize client = clientArea()->size();
    const QSize outer = client.grownBy(m_frame);
    m_minWidth = outer.width();
    m_minHeight = outer.height();
    setMinimumSize(client);
}

void TPopupForm::createControls(const QStringList &lines)
{
    using namespace Controls;
    QWidget *client = clientArea();
    const Layout places = PopupPlacement::layout(client->size(), m_memoHeight);

    m_popupStatus = new QStatusBar(client);
    m_popupStatus->setObjectName(QStringLiteral("PopupStatus"));
    m_popupStatus->setGeometry(places.status);
    Anchors::set(m_popupStatus, akLeft | akRight | akBottom);
    // A label, not the bar's own message, so that the line can be shortened to the room it has.
    m_statusLine = new QLabel(m_popupStatus);
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_popupStatus->addWidget(m_statusLine, 1);
    m_statusLine->installEventFilter(this);

    m_previousButton =
        createButton(client, "PreviousButton", tr("Previous"), places.previous, akLeft | akBottom);
    m_nextButton = createButton(client, "NextButton", tr("Next"), places.next, akBottom);
    m_doneButton = createButton(client, "DoneButton", tr("Done"), places.done, akRight | akBottom);
    connect(m_previousButton, &QPushButton::clicked, this, &TPopupForm::previousRequested);
    connect(m_nextButton, &QPushButton::clicked, this, &TPopupForm::nextRequested);
    connect(m_doneButton, &QPushButton::clicked, this, &TPopupForm::DoneButtonClick);

    m_statusMemo = new QPlainTextEdit(client);
    m_statusMemo->setObjectName(QStringLiteral("StatusMemo"));
    m_statusMemo->setGeometry(places.memo);
    m_statusMemo->setReadOnly(true);
    // Read with the keys, too: Tab reaches the memo and the arrows move through its text.
    m_statusMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_statusMemo->setFocusPolicy(Qt::StrongFocus);
    m_statusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_statusMemo->setPlainText(lines.join(u'\n'));
    Anchors::set(m_statusMemo, akLeft | akTop | akRight | akBottom);
    // The panel's controls came first with the panel; the buttons and the memo follow.
    setTabOrder(m_previousButton, m_nextButton);
    setTabOrder(m_nextButton, m_doneButton);
    setTabOrder(m_doneButton, m_statusMemo);
}

void TPopupForm::placeControls()
{
    // Bounds given here are where the anchors start from.
    const auto place = [](QWidget *control, const QRect &bounds) {
        control->setGeometry(bounds);
        Anchors::set(control, Anchors::of(control));
    };
    const QSize client = clientArea()->size();
    if (m_panel) {
        place(m_panel,
              QRect(0, 0, m_content.width(), m_content.height() - m_memoHeight - HeightBelowPanel));
    }
    const Layout places = PopupPlacement::layout(client, m_memoHeight);
    place(m_popupStatus, places.status);
    place(m_previousButton, places.previous);
    place(m_nextButton, places.next);
    place(m_doneButton, places.done);
    place(m_statusMemo, places.memo);
}

void TPopupForm::presentFocused(Activation how)
{
    present(how);
    // A window shown quietly keeps its focus until it is activated; a sub-window's focus would be
    // the keyboard's, so it gets its first control only when activated.
    if (how == Activation::Activate || !isSubWindow())
        focusFirstControl();
}

void TPopupForm::activateFocused()
{
    activate();
    focusFirstControl();
}

void TPopupForm::focusFirstControl()
{
    QWidget *first = firstControl();
    first->setFocus(Qt::OtherFocusReason);
    // As when Tab reaches the field: typing replaces its text.
    if (auto *field = qobject_cast<QLineEdit *>(first))
        field->selectAll();
}

QWidget *TPopupForm::firstControl() const
{
    QWidget *first = m_panel ? firstTabStop(*m_panel) : nullptr;
    return first ? first : m_doneButton;
}

bool TPopupForm::cursorInside() const
{
    const QRect outer = screenFrame();
    const QPoint cursor = ScreenAccess::cursorPos() - outer.topLeft();
    return QRect(QPoint(0, 0), outer.size()).contains(cursor);
}

void TPopupForm::setCloseOnLeave(bool close)
{
    m_closeOnLeave = close;
    // Come straight onto the frame, the mouse never entered the client area, which then tells no
    // leave: the cursor is followed from now on, until it is in the client area.
    if (close)
        m_leaveWatch->start();
    else
        m_leaveWatch->stop();
}

void TPopupForm::DoneButtonClick()
{
    close();
}

void TPopupForm::showStatus(const QString &text)
{
    m_statusText = text;
    m_popupStatus->setToolTip(text);
    m_popupStatus->setAccessibleDescription(text);
    m_statusLine->setAccessibleName(text);
    fitStatus();
}

void TPopupForm::fitStatus()
{
    // The bar is one line high: a line longer than its room ends in "…", whole in the tooltip.
    const int room = m_statusLine->contentsRect().width();
    m_statusLine->setText(
        m_statusLine->fontMetrics().elidedText(m_statusText, Qt::ElideRight, room));
}

bool TPopupForm::eventFilter(QObject *watched, QEvent *event)
{
    // The bar's layout gives the label its room as the window is sized.
    if (watched == m_statusLine && event->type() == QEvent::Resize)
        fitStatus();
    return TForm::eventFilter(watched, event);
}

bool TPopupForm::event(QEvent *event)
{
    // A panel's control tells its words as a status tip, as a main window's would be shown.
    if (event->type() == QEvent::StatusTip && m_popupStatus) {
        showStatus(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        fitFrame();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        emit activationChanged(active);
        if (!active) {
            if (const TNotifyEvent handler = m_onDeactivate)
                handler(this);
        }
    }
    return TForm::event(event);
}

void TPopupForm::leaveEvent(QEvent *event)
{
    followLeave();
    TForm::leaveEvent(event);
}

void TPopupForm::followLeave()
{
    const LeaveState state =
        m_closeOnLeave ? leaveState(screenFrame(), QRect(mapToGlobal(QPoint(0, 0)), size()),
                                    ScreenAccess::cursorPos())
                       : LeaveState::Inside;
    if (state == LeaveState::OnFrame) {
        m_leaveWatch->start();
        return;
    }
    m_leaveWatch->stop();
    if (state != LeaveState::Left)
        return;
    emit pointerLeft();
    if (m_closeOnLeave)
        close();
}

void TPopupForm::closeEvent(QCloseEvent *event)
{
    TForm::closeEvent(event);
    emit closed();
}

} // namespace SetupCtrls

#include "board/TPopupForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "ScreenAccess.h"
#include "board/TRadioPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace {
QPushButton *createButton(QWidget *parent, const char *name, const QString &caption,
                          const QRect &bounds, Controls::TAnchors anchors)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    Anchors::set(button, anchors);
    return button;
}
} // namespace

TPopupForm::Layout TPopupForm::layout(const QSize &client, int memoHeight)
{
    const int cw = client.width();
    const int ch = client.height();
    const int buttonTop = ch - ButtonRowOffset;
    Layout result;
    result.status = QRect(0, ch - StatusHeight, cw, StatusHeight);
    result.previous = QRect(Margin, buttonTop, ButtonWidth, ButtonHeight);
    result.next = QRect(centredOffset(cw, ButtonWidth), buttonTop, ButtonWidth, ButtonHeight);
    result.done = QRect(cw - DoneButtonOffset, buttonTop, ButtonWidth, ButtonHeight);
    result.memo = QRect(Margin, buttonTop - Margin - memoHeight, cw - 2 * Margin, memoHeight);
    return result;
}

QPoint TPopupForm::clampToScreen(const QRect &outer, const QRect &screen)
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

QPoint TPopupForm::popupPlace(const QRect &parent, std::optional<QPoint> shift)
{
    if (!shift)
        return QPoint(parent.left(), parent.top() + parent.height() + DropBelowParent);
    return parent.topLeft() - *shift;
}

bool TPopupForm::formCarries(const QString &caption, int tag)
{
    const QWidgetList forms = QApplication::topLevelWidgets();
    return std::any_of(forms.begin(), forms.end(), [&](const QWidget *form) {
        const QVariant formTag = form->property("Tag");
        return form->windowTitle() == caption && formTag.isValid() && formTag.toInt() == tag;
    });
}

TPopupForm::TPopupForm(QWidget *owner)
{
    // Made a window before it gets its owner: a child turned into a window measures its frame
    // wrongly until it is first shown.
    setParent(owner, Qt::Tool | Qt::WindowStaysOnTopHint);
}

TPopupForm::~TPopupForm() = default;

void TPopupForm::build(const QString &caption, int tag, TRadioPanel *panel)
{
    const int memoHeight = panel ? panel->MemoHeight() : DefaultMemoHeight;
    if (panel) {
        setOnActivate(panel->OnActivate());
        setOnDeactivate(panel->OnDeactivate());
        setClientWidth(panel->width());
        setClientHeight(panel->height() + memoHeight + HeightBelowPanel);
    } else {
        setWidth(MinOuterWidth);
        setHeight(BareOuterHeight);
    }
    setCaption(caption);
    setMinimumOuterSize(QSize(MinOuterWidth, MinOuterHeight));
    if (panel) {
        // The anchors measure the client area at its final size, so the panel moves in after
        // the widening.
        panel->setParent(clientArea());
        panel->move(0, 0);
        panel->setVisible(true);
        Anchors::set(panel, panel->FinalAnchors());
        panel->setInPopup();
        m_panel = panel;
    }
    setTag(tag);
    setPosition(Controls::poDesigned);
    createControls(memoHeight, panel ? panel->Lines()->Strings() : QStringList());
}

void TPopupForm::moveOnScreen(const QPoint &place)
{
    const QPoint kept =
        clampToScreen(QRect(place, QSize(Width(), Height())), ScreenAccess::screenRect());
    setLeft(kept.x());
    setTop(kept.y());
}

void TPopupForm::setMinimumOuterSize(const QSize &minimum)
{
    setWidth(std::max(minimum.width(), Width()));
    setHeight(std::max(minimum.height(), Height()));
    m_minWidth = Width();
    m_minHeight = Height();
    setMinimumSize(ClientWidth(), ClientHeight());
    // The layout sizes the client area only when the window is shown; anchors set before that
    // measure it now.
    clientArea()->resize(ClientWidth(), ClientHeight());
}

void TPopupForm::createControls(int memoHeight, const QStringList &lines)
{
    using namespace Controls;
    QWidget *client = clientArea();
    const Layout places = layout(client->size(), memoHeight);

    m_popupStatus = new QStatusBar(client);
    m_popupStatus->setObjectName(QStringLiteral("PopupStatus"));
    m_popupStatus->setGeometry(places.status);
    Anchors::set(m_popupStatus, akLeft | akRight | akBottom);

    auto *previous = createButton(client, "PreviousButton", QStringLiteral("Previous"),
                                  places.previous, akLeft | akBottom);
    auto *next = createButton(client, "NextButton", QStringLiteral("Next"), places.next, akBottom);
    m_doneButton =
        createButton(client, "DoneButton", QStringLiteral("Done"), places.done, akRight | akBottom);
    connect(previous, &QPushButton::clicked, this, &TPopupForm::previousRequested);
    connect(next, &QPushButton::clicked, this, &TPopupForm::nextRequested);
    connect(m_doneButton, &QPushButton::clicked, this, &TPopupForm::DoneButtonClick);

    m_statusMemo = new QPlainTextEdit(client);
    m_statusMemo->setObjectName(QStringLiteral("StatusMemo"));
    m_statusMemo->setGeometry(places.memo);
    m_statusMemo->setReadOnly(true);
    m_statusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_statusMemo->setPlainText(lines.join(u'\n'));
    Anchors::set(m_statusMemo, akLeft | akTop | akRight | akBottom);
}

void TPopupForm::present()
{
    show();
    raise();
    activateWindow();
}

void TPopupForm::presentFocused()
{
    present();
    if (m_panel)
        m_panel->setFocus();
    else
        m_doneButton->setFocus();
}

bool TPopupForm::cursorInside() const
{
    const QRect outer = frameGeometry();
    const QPoint cursor = ScreenAccess::cursorPos() - outer.topLeft();
    return QRect(QPoint(0, 0), outer.size()).contains(cursor);
}

void TPopupForm::DoneButtonClick()
{
    close();
}

bool TPopupForm::event(QEvent *event)
{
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
    // Leaving the client area for the window frame or one of the popup's own controls is not
    // leaving the popup.
    if (m_closeOnLeave && !cursorInside())
        close();
    TForm::leaveEvent(event);
}

void TPopupForm::closeEvent(QCloseEvent *event)
{
    TForm::closeEvent(event);
    emit closed();
}

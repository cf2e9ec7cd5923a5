#include "board/TPopupForm.h"

#include "Anchors.h"
#include "ScreenAccess.h"
#include "board/TBoardHighlight.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {
constexpr int StatusHeight = 19;
constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;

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
    const int buttonTop = ch - 44;
    Layout result;
    result.status = QRect(0, ch - StatusHeight, cw, StatusHeight);
    result.previous = QRect(6, buttonTop, ButtonWidth, ButtonHeight);
    result.next = QRect((cw - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
    result.done = QRect(cw - 64, buttonTop, ButtonWidth, ButtonHeight);
    result.memo = QRect(6, buttonTop - 6 - memoHeight, cw - 12, memoHeight);
    return result;
}

TPopupForm::TPopupForm(TBoardHighlight *highlight) : m_highlight(highlight)
{
    // Made a window before it gets its owner: a child turned into a window measures its frame
    // wrongly until it is first shown.
    setParent(highlight, Qt::Tool | Qt::WindowStaysOnTopHint);
}

TPopupForm::~TPopupForm() = default;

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
    // The buttons act on whichever marker built the popup, as long as it exists.
    connect(previous, &QPushButton::clicked, this, [this] {
        if (m_highlight)
            m_highlight->PreviousButtonClick();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (m_highlight)
            m_highlight->NextButtonClick();
    });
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

void TPopupForm::DoneButtonClick()
{
    close();
}

bool TPopupForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        if (m_highlight)
            m_highlight->SetPopupActive(active, true);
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
    const QRect outer = frameGeometry();
    const QPoint cursor = ScreenAccess::cursorPos() - outer.topLeft();
    if (!QRect(QPoint(0, 0), outer.size()).contains(cursor) && m_closeOnLeave)
        close();
    TForm::leaveEvent(event);
}

void TPopupForm::closeEvent(QCloseEvent *event)
{
    TForm::closeEvent(event);
    if (m_highlight)
        m_highlight->PopupClose();
}

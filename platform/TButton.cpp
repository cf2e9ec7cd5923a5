// SPDX-License-Identifier: MIT
#include "TButton.h"

#include <QKeyEvent>
#include <QShortcut>

namespace SetupCtrls {

namespace {
// Gives a push button its Enter and Esc behaviour by two routes that both end in click(), and so
// in the OnClick handler. Window shortcuts, which exist only while the button is default or
// cancel, serve the whole window; event() and keyPressEvent() serve the focused button. The
// shortcut pointers double as the state that Default() and Cancel() report.
bool isEnter(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QShortcut *windowShortcut(TButton *button, Qt::Key key)
{
    auto *shortcut = new QShortcut(QKeySequence(key), button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    return shortcut;
}
} // namespace

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        // The handler may replace itself while it runs; the copy keeps it alive until it returns.
        if (const TNotifyEvent handler = m_onClick)
            handler(this);
    });
}

void TButton::setDefault(bool isDefault)
{
    // A second pair of shortcuts would overwrite the pointers to the first and make each key
    // ambiguous, for which Qt does not emit activated.
    if (Default() == isDefault)
        return;
    if (isDefault) {
        m_enter = windowShortcut(this, Qt::Key_Enter);
        m_return = windowShortcut(this, Qt::Key_Return);
    } else {
        delete m_enter;
        delete m_return;
        // Default() reads m_enter, so a deleted shortcut must not stay in it.
        m_enter = m_return = nullptr;
    }
    QPushButton::setDefault(isDefault);
}

void TButton::setCancel(bool isCancel)
{
    if (Cancel() == isCancel)
        return;
    if (isCancel) {
        m_escape = windowShortcut(this, Qt::Key_Escape);
    } else {
        delete m_escape;
        m_escape = nullptr;
    }
}

bool TButton::event(QEvent *event)
{
    // Claiming Enter here keeps a default button's window shortcut from taking it.
    if (event->type() == QEvent::ShortcutOverride && isEnter(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(*event)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace SetupCtrls

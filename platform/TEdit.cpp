// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include "ExceptionReport.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <optional>

namespace SetupCtrls {

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;
constexpr char16_t CtrlA = 1;
constexpr char16_t CtrlZ = 26;

bool withAltOrMeta(const QKeyEvent &event)
{
    return event.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
}

// The characters a key yields: none, a control code, or the printable characters of its text.
QString charactersOf(const QKeyEvent &event)
{
    // Ctrl, Alt and Meta chords are commands, not typing.
    if (event.modifiers() & Qt::ControlModifier || withAltOrMeta(event))
        return {};
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QString(QChar(Backspace));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(Enter));
    case Qt::Key_Escape:
        return QString(QChar(Escape));
    default:
        break;
    }
    // Some platforms give Delete and the like a control character as text: those yield none.
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    for (const QChar c : text) {
        if (!c.isPrint())
            return {};
    }
    return text;
}
} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = charactersOf(*event);
    if (typed.isEmpty() && withAltOrMeta(*event) && !event->text().isEmpty()) {
        // Left unhandled, since the box would type its text, so that the chord can still reach
        // a shortcut or menu. A Ctrl chord goes on to the box, which types nothing for it and
        // gives it its standard meaning: select all, copy, cut, paste, undo, redo.
        event->ignore();
        return;
    }
    if (typed.isEmpty() || !m_onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() == 1) {
        const std::optional<QChar> key = filtered(typed.at(0));
        if (key == typed.at(0))
            QLineEdit::keyPressEvent(event);
        else
            actOn(key.value_or(QChar()), event);
        return;
    }
    event->accept();
    for (const QChar c : typed) {
        const std::optional<QChar> key = filtered(c);
        if (!key)
            return;
        actOn(*key, event);
    }
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || !m_onKeyPress) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The commit goes in as typing would, each character past the handler; the pre-edit text and
    // its attributes stay as the input method gave them.
    QString accepted;
    QString pending;
    for (const QChar c : event->commitString()) {
        const std::optional<QChar> key = filtered(c);
        if (!key)
            break;
        if (key->isPrint()) {
            accepted += *key;
            continue;
        }
        pending += *key;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
    for (const QChar key : std::as_const(pending)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
        actOn(key, &press);
    }
}

std::optional<QChar> TEdit::filtered(QChar typed)
{
    QChar key = typed;
    try {
        m_onKeyPress(this, key);
    } catch (const std::exception &error) {
        // A failing handler drops the key; the standard report tells the user why.
        ExceptionReport::show(error);
        return std::nullopt;
    }
    return key;
}

void TEdit::actOn(QChar key, QKeyEvent *event)
{
    event->accept();
    const char16_t u = key.unicode();
    if (u == 0)
        return;
    if (key.isPrint()) {
        insert(QString(key));
        return;
    }
    int qtKey = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (u == Backspace)
        qtKey = Qt::Key_Backspace;
    else if (u == Enter)
        qtKey = Qt::Key_Return;
    else if (u == Escape)
        qtKey = Qt::Key_Escape;
    else if (u >= CtrlA && u <= CtrlZ) {
        qtKey = Qt::Key_A + (u - CtrlA);
        modifiers = Qt::ControlModifier;
    }
    QKeyEvent replaced(QEvent::KeyPress, qtKey, modifiers, QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

} // namespace SetupCtrls

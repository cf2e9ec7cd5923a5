#include "TEdit.h"

#include "ExceptionReport.h"

#include <QKeyEvent>

#include <optional>

namespace {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;
constexpr char16_t CtrlA = 1;
constexpr char16_t CtrlZ = 26;

// The character a key yields, if any.
std::optional<QChar> characterOf(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
        key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(CtrlA + (key - Qt::Key_A));
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(Enter);
    case Qt::Key_Escape:
        return QChar(Escape);
    default:
        break;
    }
    // Some platforms give Delete and the like a control character as text: those yield none.
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0);
    return std::nullopt;
}
} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = characterOf(*event);
    if (!typed || !m_onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = *typed;
    try {
        m_onKeyPress(this, key);
    } catch (const std::exception &error) {
        // A failing handler drops the key; the standard report tells the user why.
        event->accept();
        ExceptionReport::show(error);
        return;
    }
    if (key == *typed)
        QLineEdit::keyPressEvent(event);
    else
        actOn(key, event);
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

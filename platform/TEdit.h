// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "PlatformExport.h"

#include <QLineEdit>

#include <optional>

namespace SetupCtrls {

// The single-line edit box of the component model. OnKeyPress sees every key that yields a
// character before the box acts on it, with control keys as their classic character codes
// (Backspace 8, Enter 13, Escape 27). The handler may change the character, which the box then
// acts on instead (Ctrl+A to Ctrl+Z as 1 to 26), or set it to QChar() to swallow it. Keys that
// yield no character (arrows, Home, End, Delete, function keys) never reach the handler, nor do
// chords: Ctrl chords keep their standard meaning in the box (select all, copy, cut, paste, undo,
// redo), and Alt and Meta chords type nothing. A key or an input-method commit that yields
// several characters passes each through the handler in turn. Pasted text is not filtered.
class PLATFORM_EXPORT TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(TKeyPressEvent OnKeyPress READ OnKeyPress WRITE setOnKeyPress)

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }

    TKeyPressEvent OnKeyPress() const { return m_onKeyPress; }
    void setOnKeyPress(TKeyPressEvent handler) { m_onKeyPress = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The handler's answer for one character; none when the handler failed.
    std::optional<QChar> filtered(QChar typed);
    void actOn(QChar key, QKeyEvent *event);

    TKeyPressEvent m_onKeyPress;
};

} // namespace SetupCtrls

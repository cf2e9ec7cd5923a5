// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace SetupCtrls {

using namespace MessageBoxFlags;

namespace {
// Turns classic message-box flags into a Qt box, or hands the request to an installed answerer.
// show() packs its arguments into a Request and looks for an answerer first; with none set,
// showRealBox() decodes the flags, runs the box modally and maps the clicked button back to an ID*
// answer. The answerer is process-wide state that setAnswerer() replaces.
MessageBoxService::Answerer &installedAnswerer()
{
    static MessageBoxService::Answerer answerer;
    return answerer;
}

QMessageBox::Icon iconFor(unsigned flags)
{
    // The icon is a number in bits 4 to 7, not a set of separate bits: MB_ICONQUESTION | MB_YESNO
    // is 0x24, and 0x24 & 0xF0 gives 0x20, Question.
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonAnswer
{
    QMessageBox::StandardButton button;
    int answer;
};

// Order matters, as showRealBox() finds the default button by its place in this list. The list is
// never empty, which the first() calls there rely on.
QList<ButtonAnswer> buttonsFor(unsigned flags)
{
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT},
                {QMessageBox::Retry, IDRETRY},
                {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

int showRealBox(const MessageBoxService::Request &request)
{
    QMessageBox box(iconFor(request.flags), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<ButtonAnswer> buttons = buttonsFor(request.flags);
    for (const ButtonAnswer &b : buttons)
        box.addButton(b.button);
    // MB_DEFBUTTON2 is 0x100, so the shift gives 1, the second button; an index past the list
    // falls back to the first.
    const qsizetype defaultIndex = (request.flags >> 8) & 0xF;
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()).button);
    // Set before exec(), since changing the window flags hides a widget already shown.
    if (request.flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (request.flags & MB_SETFOREGROUND)
        box.activateWindow();
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonAnswer &b : buttons) {
        if (b.button == clicked)
            return b.answer;
    }
    // Escape on a box without Cancel: the classic box answers with its only button.
    return buttons.size() == 1 ? buttons.first().answer : IDCANCEL;
}
} // namespace

int MessageBoxService::show(const QString &text, const QString &caption, unsigned flags)
{
    const Request request{text, caption, flags};
    if (installedAnswerer())
        return installedAnswerer()(request);
    return showRealBox(request);
}

void MessageBoxService::setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}

} // namespace SetupCtrls

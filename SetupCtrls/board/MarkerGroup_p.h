// SPDX-License-Identifier: MIT
#pragma once

#include "TForm.h"
#include "board/Highlight.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidgetList>

class QTimer;

namespace SetupCtrls {

class MarkerBoard;
class TMainMenu;
class TMenuItem;
class TPopupForm;
class TRadioPanel;

// Linked markers acting as one: the markers on one board with an equal Title and an equal
// HighlightType, or a marker off a board alone. The group holds what they share, whether they are
// hot, pinned and active, their one popup and their menu entry; the markers pass it their mouse,
// keyboard and click, and read their look and their accessible state from it.
class MarkerGroup : public QObject
{
    Q_OBJECT

public:
    // `host` is the board (`board` its face) or the marker alone (no board); its window is the one
    // the popup belongs to. The board, or the lone marker, owns the group.
    MarkerGroup(QWidget &host, MarkerBoard *board, const QString &title,
                Highlight::THighlightType type);
    ~MarkerGroup() override;

    QString title() const { return m_title; }
    Highlight::THighlightType type() const { return m_type; }
    // The markers of the group, from the bottom of the z-order up.
    QWidgetList members() const;

    // Lit since the mouse or the keyboard entered one of the markers; dark again when the popup
    // closes.
    bool hot() const { return m_hot; }
    // The popup stays open when the mouse leaves; cleared when a hidden popup is shown again.
    bool pinned() const { return m_pinned; }
    // The popup is the active window.
    bool active() const { return m_active; }
    // Null until it is first needed.
    TPopupForm *popup() const;
    // The popup is on view and pinned: the markers read as checked.
    bool shownPinned() const;

    // A marker was entered: the group lights and, when there is an `opener` (the member that opens
    // popups), shows its popup, built the first time with the opener's `panel`, activated as
    // `how` says.
    void enter(QWidget *opener, TRadioPanel *panel, TForm::Activation how);
    // The pointer entered a marker: as enter, without taking the keys. Back on a marker from the
    // popup it pinned by moving in, the popup is unpinned again.
    void hover(QWidget *opener, TRadioPanel *panel);
    // The pointer left the marker `from`: an unpinned popup closes unless the pointer went into
    // it, which pins it to close when the pointer leaves it, or is on its way there, which keeps it
    // open a short while.
    void leave(const QWidget &from);
    // The keyboard's focus left a marker: an unpinned popup closes wherever the cursor is.
    void leaveByKeyboard();
    // Pins the popup and checks the menu entry; Activate also gives the popup the keys.
    void pin(TForm::Activation how);
    // The popup was activated or deactivated: the markers light, and come to the front.
    void setActive(bool active);
    // Closes the popup and brings up the group `step` entries on in the type menu; `sender` is
    // what that entry's handler is told.
    void moveToNeighbour(int step, QObject *sender);
    // A member's first paint: the group takes its board's menu and, the first time, adds its
    // entry there; `member` answers a click on it.
    void joinMenu(QObject &member);

protected:
    // On its way to the popup, the pointer enters no other marker of the board.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPopup(QWidget &opener, TRadioPanel *panel);
    void popupClosed();
    // The pointer left the popup it pinned by moving in: back on one of the markers, the popup
    // stays, unpinned.
    void pointerLeftPopup();
    void unpinForPointer();
    // The pointer is on its way from the marker at `from` (on the screen) to the popup.
    void startGrace(const QRect &from);
    void followGrace();
    void endGrace();
    // Closes the popup the pointer left; a marker it rests on is entered as if just now.
    void closeForPointer();
    // The marker of the board (or the lone marker) under the pointer, or null.
    QWidget *markerUnderPointer() const;
    bool pointerOnMember() const;
    void menuClick(QObject *sender);
    void setMenuChecked(bool checked);
    void repaintMembers();
    // Tells a screen reader that the check state of each member may have changed.
    void announcePinned() const;

    QWidget &m_host;
    MarkerBoard *m_board;
    const QString m_title;
    const Highlight::THighlightType m_type;
    bool m_hot = false;
    bool m_pinned = false;
    bool m_active = false;
    QPointer<TPopupForm> m_popup;
    QPointer<TMainMenu> m_menu;
    // The member whose first paint made the menu entry, and the one that built the popup.
    QPointer<QObject> m_entryMember;
    QPointer<QWidget> m_opener;
    // Follows the pointer while it is on its way to the popup.
    QTimer *m_graceWatch;
    QRect m_graceFrom;
    QPoint m_gracePointer;
    // Since the pointer last moved on its way.
    QElapsedTimer m_graceStill;
};

} // namespace SetupCtrls

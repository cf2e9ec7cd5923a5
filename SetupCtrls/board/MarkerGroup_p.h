// SPDX-License-Identifier: MIT
#pragma once

#include "TForm.h"
#include "board/Highlight.h"

#include <QObject>
#include <QPointer>
#include <QWidgetList>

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
    // popups), shows its popup, built the first time with the opener's `panel`.
    void enter(QWidget *opener, TRadioPanel *panel, TForm::Activation how);
    // The mouse left a marker: the popup closes unless it is pinned or the mouse went into it,
    // which pins it to close when the mouse leaves it.
    void leave();
    // The keyboard's focus left a marker: an unpinned popup closes wherever the cursor is.
    void leaveByKeyboard();
    // Pins the popup, checks the menu entry and gives the popup the focus.
    void pin();
    // The popup was activated or deactivated: the markers light, and come to the front.
    void setActive(bool active);
    // Closes the popup and brings up the group `step` entries on in the type menu; `sender` is
    // what that entry's handler is told.
    void moveToNeighbour(int step, QObject *sender);
    // A member's first paint: the group takes its board's menu and, the first time, adds its
    // entry there; `member` answers a click on it.
    void joinMenu(QObject &member);

private:
    void buildPopup(QWidget &opener, TRadioPanel *panel);
    void popupClosed();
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
};

// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TForm.h"
#include "board/Highlight.h"

#include <QMargins>
#include <QPointer>

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class TRadioPanel;

// The tool window of the main window that shows a marker's radio panel with its instructions, the
// Previous, Next and Done buttons and a status bar; a sub-window of the main window where the
// platform cannot place windows. Closing it only hides it. It tells its owner what happens through
// signals.
class SETUPCTRLS_EXPORT TPopupForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE setOnDeactivate)

public:
    // The layout, in pixels of the client area unless an outer size is named.
    static constexpr int Margin = 6;
    static constexpr int ButtonWidth = 58;
    static constexpr int ButtonHeight = 25;
    static constexpr int StatusHeight = 19;
    // Between the panel and the memo.
    static constexpr int PanelGap = 1;
    // From the top of the button row to the bottom of the client area.
    static constexpr int ButtonRowOffset = ButtonHeight + StatusHeight;
    // From the left of the Done button to the right of the client area.
    static constexpr int DoneButtonOffset = ButtonWidth + Margin;
    // What the client area holds below the panel besides the memo.
    static constexpr int HeightBelowPanel = PanelGap + Margin + ButtonHeight + StatusHeight;
    // The memo's height without a panel.
    static constexpr int DefaultMemoHeight = 58;
    static constexpr int MinOuterWidth = 194;
    static constexpr int MinOuterHeight = 122;
    // The outer height without a panel.
    static constexpr int BareOuterHeight = 141;
    // How far below its parent a popup without a panel opens.
    static constexpr int DropBelowParent = 38;

    // Where the controls below the panel go in a client area of the given size.
    struct Layout
    {
        QRect status;
        QRect previous;
        QRect next;
        QRect done;
        QRect memo;
    };
    static Layout layout(const QSize &client, int memoHeight);
    // The client size for content of the given size: widened, where needed, so that the window
    // with its frame is at least minimumOuter.
    static QSize clientFor(const QSize &content, const QSize &minimumOuter, const QMargins &frame);
    // Where a popup of the given outer size goes so that it stays on the screen.
    static QPoint clampToScreen(const QRect &outer, const QRect &screen);
    // The popup's top-left corner, in the coordinates of the marker's parent's parent: the
    // parent's place moved back by `shift`, the distance from where the panel was laid out to the
    // board image's home; without a panel (no shift), left-aligned with the parent and
    // DropBelowParent pixels below it.
    static QPoint popupPlace(const QRect &parent, std::optional<QPoint> shift);

    // The frame that `outer` makes around `inner`; none while it does not enclose it, as when the
    // window manager has framed the window but not yet given the frame its size.
    static QMargins frameAround(const QRect &outer, const QRect &inner);

    // What the cursor's place means once the mouse has left the client area, in screen
    // coordinates: outside the outer rectangle the popup is left; back in the client area it is
    // not; on the frame the window system tells nothing more, so it has to be watched.
    enum class LeaveState { Left, Inside, OnFrame };
    static LeaveState leaveState(const QRect &outer, const QRect &client, const QPoint &cursor);

    // True when one of the application's forms has this caption and the type's ordinal as its
    // Tag, as the popup of a group of markers of that type has.
    static bool formCarries(const QString &caption, Highlight::THighlightType type);

    // While one lives, popups are shown without taking the active window from another.
    class QuietShow
    {
    public:
        QuietShow() { ++s_quiet; }
        ~QuietShow() { --s_quiet; }
        QuietShow(const QuietShow &) = delete;
        QuietShow &operator=(const QuietShow &) = delete;
    };

    // The owner is the marker that builds the popup.
    explicit TPopupForm(QWidget *owner);
    ~TPopupForm() override;

    // When set, the popup closes as soon as the mouse leaves it, its frame included, wherever the
    // mouse came from.
    bool CloseOnLeave() const { return m_closeOnLeave; }
    void setCloseOnLeave(bool close);
    TNotifyEvent OnDeactivate() const { return m_onDeactivate; }
    void setOnDeactivate(TNotifyEvent handler) { m_onDeactivate = std::move(handler); }

    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }

    // Sizes the popup for `panel` (none: the bare size), takes the panel in and builds the
    // controls below it. The type's ordinal becomes the Tag.
    void build(const QString &caption, Highlight::THighlightType type, TRadioPanel *panel);
    // Moves the window's outer top-left corner to the screen point `place`, kept on the screen with
    // its frame (a sub-window within the area that holds it); once the window system tells the
    // frame, the popup is sized and kept on the screen again.
    void moveOnScreen(const QPoint &place);
    // Moves the popup beside the marker's parent `host`, by popupPlace in the coordinates of the
    // host's parent, a window's client area: with a panel, shifted from where the panel was laid
    // out by as much as the host has moved from `home`, the place it was laid out at (none: not
    // shifted). Without a host, to the origin.
    void moveBeside(const QWidget *host, std::optional<QPoint> home);
    // Shows the popup, brings it to the front and activates it; while a QuietShow lives it only
    // shows it and brings it to the front.
    void present();
    // As present, then focuses the first control; a sub-window shown quietly is left without.
    void presentFocused();
    // Brings the shown popup to the front, activates it and focuses the first control.
    void activateFocused();
    // The first control of the panel that Tab reaches, or the Done button.
    QWidget *firstControl() const;
    // True when the cursor lies within the window, frame included.
    bool cursorInside() const;
    void DoneButtonClick();

    QStatusBar *PopupStatus() const { return m_popupStatus; }
    QPushButton *DoneButton() const { return m_doneButton; }
    QPlainTextEdit *StatusMemo() const { return m_statusMemo; }

signals:
    void previousRequested();
    void nextRequested();
    void activationChanged(bool active);
    void closed();

protected:
    bool event(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The frame around the client area, as far as the window system has told it.
    QMargins frameExtents() const;
    // Sizes and places the window anew when the window system first tells its frame.
    void fitFrame();
    // Keeps the window from getting smaller than it is now.
    void keepMinimum();
    // Closes a CloseOnLeave popup once the cursor has left the outer rectangle.
    void followLeave();
    // Builds the status bar, the buttons and the memo on the client area as it is sized now.
    void createControls(const QStringList &lines);
    // Puts the panel and the controls where the layout wants them in the client area.
    void placeControls();
    void focusFirstControl();

    static inline int s_quiet = 0;

    QStatusBar *m_popupStatus = nullptr;
    bool m_closeOnLeave = false;
    int m_minWidth = 0;
    int m_minHeight = 0;
    TNotifyEvent m_onDeactivate;
    QPointer<TRadioPanel> m_panel;
    // Where the panel was laid out before the popup took it in.
    QPoint m_panelPlace;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    QPlainTextEdit *m_statusMemo = nullptr;
    int m_memoHeight = DefaultMemoHeight;
    // What the client area must hold, and the least outer size.
    QSize m_content;
    QSize m_minimumOuter;
    // The frame the window is sized for.
    QMargins m_frame;
    // Where the popup was asked to go, before it was kept on the screen.
    std::optional<QPoint> m_place;
    // Polls the cursor while it is on the frame.
    QTimer *m_leaveWatch;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TForm.h"
#include "board/Highlight.h"

#include <QMargins>
#include <QPointer>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

namespace SetupCtrls {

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
    // A tool window of owner's window, and owned by it.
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
    // Moves the window's outer top-left corner to the screen point `place` (or, its memo grown for
    // its text, where PopupPlacement::grownPlace puts it), kept on the screen with its frame (a
    // sub-window within the area that holds it); once the window system tells the frame, the
    // popup is sized and kept on the screen again.
    void moveOnScreen(const QPoint &place);
    // Moves the popup beside `host`, the markers' parent, as PopupPlacement::besideHost places it
    // in the coordinates of the host's parent, a window's client area; `home` is where the host
    // was laid out (none: it has not moved). Without a host, to the origin.
    void moveBeside(const QWidget *host, std::optional<QPoint> home);
    // As present, then focuses the first control; a sub-window shown quietly is left without.
    void presentFocused(Activation how);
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
    // The pointer left a CloseOnLeave popup, which then closes unless CloseOnLeave was cleared
    // meanwhile.
    void pointerLeft();
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The frame around the client area, as far as the window system has told it.
    QMargins frameExtents() const;
    // Sizes and places the window anew when the window system first tells its frame.
    void fitFrame();
    // Keeps the window from getting smaller than it is now.
    void keepMinimum();
    // The memo's height as laid out: the panel's MemoHeight, or the default.
    int designedMemoHeight() const;
    // A memo of this height, and the content grown or shrunk with it.
    void setMemoHeight(int height);
    // A memo as high as its text needs, where the screen has room: the designed height when the
    // text fits in it.
    void fitMemoToText();
    // Closes a CloseOnLeave popup once the cursor has left the outer rectangle.
    void followLeave();
    // Builds the status bar, the buttons and the memo on the client area as it is sized now.
    void createControls(const QStringList &lines);
    // Puts the panel and the controls where the layout wants them in the client area.
    void placeControls();
    void focusFirstControl();
    // Shows a status tip in the bar: on one line, shortened to its room, whole in the bar's
    // tooltip and accessible description.
    void showStatus(const QString &text);
    void fitStatus();

    QStatusBar *m_popupStatus = nullptr;
    QLabel *m_statusLine = nullptr;
    QString m_statusText;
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
    int m_memoHeight = 0;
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

} // namespace SetupCtrls

#pragma once

#include "SetupCtrlsExport.h"
#include "TForm.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;

// The stay-on-top tool window that shows a marker's radio panel with its instructions, the
// Previous, Next and Done buttons and a status bar. Closing it only hides it.
class SETUPCTRLS_EXPORT TPopupForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE setOnDeactivate)

public:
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

    // The marker is the popup's owner.
    explicit TPopupForm(TBoardHighlight *highlight);
    ~TPopupForm() override;

    // The marker that built the popup; none once the marker is going away.
    TBoardHighlight *Highlight() const { return m_highlight; }
    void forgetHighlight() { m_highlight = nullptr; }
    // When set, the popup closes as soon as the mouse leaves it.
    bool CloseOnLeave() const { return m_closeOnLeave; }
    void setCloseOnLeave(bool close) { m_closeOnLeave = close; }
    // The ordinal of the marker's type; with the caption it identifies the group's popup.
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    TNotifyEvent OnDeactivate() const { return m_onDeactivate; }
    void setOnDeactivate(TNotifyEvent handler) { m_onDeactivate = std::move(handler); }

    // Widens the window to at least the given outer size, then keeps it from getting smaller
    // than it is now.
    void setMinimumOuterSize(const QSize &minimum);
    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }

    // Builds the status bar, the buttons and the memo on the client area as it is sized now.
    void createControls(int memoHeight, const QStringList &lines);
    // Shows the popup, brings it to the front and activates it.
    void present();
    void DoneButtonClick();

    QStatusBar *PopupStatus() const { return m_popupStatus; }
    QPushButton *DoneButton() const { return m_doneButton; }
    QPlainTextEdit *StatusMemo() const { return m_statusMemo; }

protected:
    bool event(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QStatusBar *m_popupStatus = nullptr;
    QPointer<TBoardHighlight> m_highlight;
    bool m_closeOnLeave = false;
    int m_tag = 0;
    int m_minWidth = 0;
    int m_minHeight = 0;
    TNotifyEvent m_onDeactivate;
    QPushButton *m_doneButton = nullptr;
    QPlainTextEdit *m_statusMemo = nullptr;
};

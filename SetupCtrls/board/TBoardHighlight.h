// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TControl.h"
#include "board/Highlight.h"
#include "board/THighlightRing.h"
#include "board/TRadioPanel.h"
#include "board/TourStop.h"

#include <QPointer>

#include <functional>

class TBoardImage;
class TMainMenu;
class TPopupForm;

// A coloured ring over one spot of the card photograph. Hovering it lights it and opens its popup
// with the instructions of its radio panel; clicking it keeps the popup open. Markers on the same
// board image with an equal Title and HighlightType are linked and act as one.
class SETUPCTRLS_EXPORT TBoardHighlight : public THighlightRing, public TControl, public TourStop
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(Highlight::THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(Controls::TAnchors Anchors READ Anchors WRITE setAnchors)
    Q_PROPERTY(TSizeConstraints *Constraints READ Constraints)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE setOnMouseUp)

public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    // Defaults to true; without a popup, entering the marker only lights it.
    bool CreatePopup() const { return m_createPopup; }
    void setCreatePopup(bool create) { m_createPopup = create; }
    // Defaults to htSettings. A change repaints with the images already built.
    Highlight::THighlightType HighlightType() const { return m_highlightType; }
    void setHighlightType(Highlight::THighlightType type);
    // Not owned. A panel that a marker not linked to this one uses is refused.
    TRadioPanel *RadioPanel() const { return m_radioPanel; }
    void setRadioPanel(TRadioPanel *panel);
    // The menu entry's caption; a change after the entry exists leaves the entry as it is.
    QString Title() const { return m_title; }
    void setTitle(const QString &title);

    // Title without ampersands: the popup's caption.
    QString PopupCaption() const { return m_popupCaption; }
    bool Hot() const { return m_hot; }
    bool Pinned() const { return m_pinned; }
    bool PopupActive() const { return m_popupActive; }
    TPopupForm *Popup() const { return m_popup; }

    void MouseEnter(bool relayed) override;
    void MouseLeave(bool relayed) override;
    // Runs OnClick, then pins the popup.
    void Click() override;
    // Lights the marker while its popup is active; `propagate` passes it on to the linked markers.
    void SetPopupActive(bool value, bool propagate);
    // Closes the popup and brings up the group before or after this one in its type menu.
    void PreviousButtonClick();
    void NextButtonClick();

protected:
    RingImage::TRingStyle ringStyle() const override;
    RingImage::TRingImages::TBand shownBand() const override;
    // Joins the menu, too.
    void Prepare() override;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend struct TBoardHighlightTestAccess;

    TBoardImage *boardImage() const;
    // Runs `act` on the markers that act as one with this one, this one included, in the
    // parent's child order.
    void forEachLinked(const std::function<void(TBoardHighlight &)> &act) const;
    // Tells a screen reader that the check state of the group may have changed.
    void announcePinned() const;
    void ShowPopup();
    void PinPopup();
    void PinAndFocus();
    void ClearHot();
    void PopupClose();
    void AddToMenu();
    void SetMenuChecked(bool value);
    void MenuItemClick(QObject *sender);
    void moveToNeighbour(int step);

    Highlight::THighlightType m_highlightType = Highlight::htSettings;
    bool m_hot = false;
    TPopupForm *m_popup = nullptr;
    QString m_title;
    QString m_popupCaption;
    QString m_titleIdent;
    QPointer<TMainMenu> m_boardMenu;
    bool m_createPopup = true;
    bool m_pinned = false;
    QPointer<TRadioPanel> m_radioPanel;
    bool m_popupActive = false;
};

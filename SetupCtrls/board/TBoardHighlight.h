// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TControl.h"
#include "TForm.h"
#include "board/Highlight.h"
#include "board/THighlightRing.h"
#include "board/TRadioPanel.h"
#include "board/TourStop.h"

#include <QPointer>

#include <memory>

namespace SetupCtrls {

class MarkerGroup;
class TPopupForm;

// A coloured ring over one spot of the card photograph. Hovering it lights it and opens its popup
// with the instructions of its radio panel; clicking it keeps the popup open. Markers on the same
// board image with an equal Title and HighlightType are linked and act as one: their group holds
// what they share, and a marker passes its mouse, keyboard and clicks on to it.
class SETUPCTRLS_EXPORT TBoardHighlight : public THighlightRing, public TControl, public TourStop
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(SetupCtrls::Highlight::THighlightType HighlightType READ HighlightType WRITE
                   setHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(SetupCtrls::Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(SetupCtrls::Controls::TAnchors Anchors READ Anchors WRITE setAnchors)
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

    // Title as it reads without its accelerator mark: the popup's caption.
    QString PopupCaption() const;
    // The group's state: lit, pinned, its popup the active window; its popup, null until needed.
    bool Hot() const;
    bool Pinned() const;
    bool PopupActive() const;
    TPopupForm *Popup() const;
    // The markers this one acts as one with; made on first need.
    MarkerGroup &group() const;

    // In design mode (a form designer) a marker does none of these, nor anything on the
    // pointer's entry, the keyboard's focus or a key: it lights, opens and pins nothing.
    void MouseEnter() override;
    void MouseLeave() override;
    // Runs OnClick, then pins the popup.
    void Click() override;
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
    // False in design mode, where the marker only shows where it is.
    bool acts() const;
    void enter(TForm::Activation how);
    // The marker whose panel the group's popup is built with: this one when it opens popups, else
    // the first linked marker that does; null when none does.
    TBoardHighlight *opener() const;

    Highlight::THighlightType m_highlightType = Highlight::htSettings;
    QString m_title;
    bool m_createPopup = true;
    QPointer<TRadioPanel> m_radioPanel;
    // The group of a marker off a board image, which has no board to own it.
    mutable std::unique_ptr<MarkerGroup> m_ownGroup;
};

} // namespace SetupCtrls

#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TColor.h"
#include "TControl.h"
#include "board/RingImage.h"
#include "board/TRadioPanel.h"
#include "board/TourStop.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPainter;
class TBoardImage;
class TMainMenu;
class TMenuItem;
class TPopupForm;

// A coloured ring over one spot of the card photograph. Hovering it lights it and opens its popup
// with the instructions of its radio panel; clicking it keeps the popup open. Markers on the same
// board image with an equal Title and HighlightType are linked and act as one.
class SETUPCTRLS_EXPORT TBoardHighlight : public QWidget, public TControl, public TourStop
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(THighlightType HighlightType READ HighlightType WRITE setHighlightType)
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
    enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
    Q_ENUM(THighlightType)

    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    // Defaults to true; without a popup, entering the marker only lights it.
    bool CreatePopup() const { return m_createPopup; }
    void setCreatePopup(bool create) { m_createPopup = create; }
    // Defaults to htSettings. A change repaints with the images already built.
    THighlightType HighlightType() const { return m_highlightType; }
    void setHighlightType(THighlightType type);
    // Not owned. A panel that a marker not linked to this one uses is refused.
    TRadioPanel *RadioPanel() const { return m_radioPanel; }
    void setRadioPanel(TRadioPanel *panel);
    // The menu entry's caption; a change after the entry exists leaves the entry as it is.
    QString Title() const { return m_title; }
    void setTitle(const QString &title);

    // Title without ampersands: the popup's caption.
    QString PopupCaption() const { return m_popupCaption; }
    // Title reduced to an identifier: the base of the menu entry's component name.
    QString TitleIdent() const { return m_titleIdent; }
    TColor RingColor() const { return RingImage::styleOf(m_highlightType).color; }
    float RestAlpha() const { return RingImage::styleOf(m_highlightType).restAlpha; }
    float LitAlpha() const { return RingImage::styleOf(m_highlightType).litAlpha; }
    float GlowAlpha() const { return RingImage::styleOf(m_highlightType).glowAlpha; }
    QImage RestImage() const { return m_images.image(RingImage::TRingImages::Rest); }
    bool Hot() const { return m_hot; }
    bool Pinned() const { return m_pinned; }
    bool PopupActive() const { return m_popupActive; }
    bool Prepared() const { return m_prepared; }
    TPopupForm *Popup() const { return m_popup; }

    void MouseEnter(bool relayed) override;
    void MouseLeave(bool relayed) override;
    // Runs OnClick, then pins the popup.
    void Click() override;
    // What Space or Return on the focused marker does: lights the group as the mouse would, then
    // clicks.
    void Press();
    // Lights the marker while its popup is active; `propagate` passes it on to the linked markers.
    void SetPopupActive(bool value, bool propagate);
    // Closes the popup and brings up the group before or after this one in its type menu.
    void PreviousButtonClick();
    void NextButtonClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The image the marker shows now.
    RingImage::TRingImages::TBand shownBand() const;
    void drawShown(QPainter &painter, const QPoint &at) const;
    void BuildImages();
    void Prepare();
    // What the board image shows beneath the marker: the photograph and the markers below it.
    QImage underneath();
    TBoardImage *boardImage() const;
    // Both are linked: same board image, equal Title and HighlightType.
    bool isLinkedTo(const TBoardHighlight *other) const;
    // Runs `act` on the linked markers in the parent's child order, this one included.
    void forEachLinked(const std::function<void(TBoardHighlight &)> &act) const;
    void ShowPopup();
    void PinPopup();
    void PinAndFocus();
    void ClearHot();
    void PopupClose();
    void AddToMenu();
    // The type menu's entry for this marker's group, if there is one.
    TMenuItem *menuEntry() const;
    void SetMenuChecked(bool value);
    void MenuItemClick(QObject *sender);
    void moveToNeighbour(int step);

    RingImage::TRingImages m_images;
    THighlightType m_highlightType = htSettings;
    bool m_hot = false;
    TPopupForm *m_popup = nullptr;
    QString m_title;
    QString m_popupCaption;
    QString m_titleIdent;
    QPointer<TMainMenu> m_boardMenu;
    bool m_prepared = false;
    bool m_createPopup = true;
    bool m_pinned = false;
    QPointer<TRadioPanel> m_radioPanel;
    bool m_popupActive = false;
};

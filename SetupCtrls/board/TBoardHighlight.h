#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TColor.h"
#include "board/TRadioPanel.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class TBoardImage;
class TMainMenu;
class TMenuItem;
class TPopupForm;

// A coloured ring over one spot of the card photograph. Hovering it lights it and opens its popup
// with the instructions of its radio panel; clicking it keeps the popup open. Markers on the same
// board image with an equal Title and HighlightType are linked and act as one.
class SETUPCTRLS_EXPORT TBoardHighlight : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)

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
    Controls::TAlign Align() const { return m_align; }
    void setAlign(Controls::TAlign align) { m_align = align; }
    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }

    // Title without ampersands: the popup's caption.
    QString PopupCaption() const { return m_popupCaption; }
    // Title reduced to an identifier: the base of the menu entry's component name.
    QString TitleIdent() const { return m_titleIdent; }
    TColor RingColor() const { return m_ringColor; }
    float RestAlpha() const { return m_restAlpha; }
    float LitAlpha() const { return m_litAlpha; }
    float GlowAlpha() const { return m_glowAlpha; }
    const QImage &RestImage() const { return m_restImage; }
    const QImage &LitImage() const { return m_litImage; }
    const QImage &GlowImage() const { return m_glowImage; }
    // The image the marker shows now.
    const QImage &shownImage() const;
    bool Hot() const { return m_hot; }
    bool Pinned() const { return m_pinned; }
    bool PopupActive() const { return m_popupActive; }
    bool Prepared() const { return m_prepared; }
    TPopupForm *Popup() const { return m_popup; }
    TMainMenu *BoardMenu() const { return m_boardMenu; }

    // Mouse entry and leave; `relayed` is set when a linked marker passes them on.
    void MouseEnter(bool relayed);
    void MouseLeave(bool relayed);
    // Runs OnClick, then pins the popup.
    void Click();
    void ShowPopup();
    void PinPopup();
    void PinAndFocus();
    void SetPopupActive(bool value, bool propagate);
    void ClearHot();
    void PopupClose();

    void AddToMenu();
    void SetMenuChecked(bool value);
    void MenuItemClick(QObject *sender);
    void PreviousButtonClick();
    void NextButtonClick();

    // Both are linked: same board image, equal Title and HighlightType.
    bool isLinkedTo(const TBoardHighlight *other) const;

    // Blends an elliptical ring inscribed in the image over it, in place.
    static void TintRing(QImage &image, TColor color, float alpha, bool whiteCore);
    static QString StripAmpersands(const QString &text);
    static QString MakeIdent(const QString &text);
    // The caption of the top-level menu for a marker type.
    static QString typeMenuCaption(THighlightType type);
    // Where a popup of the given outer size goes so that it stays on the screen.
    static QPoint clampToScreen(const QRect &outer, const QRect &screen);
    // The popup's top-left corner, in the coordinates of the marker's parent's parent: the
    // parent's place moved back by `shift`, the distance from where the panel was laid out to the
    // board image's home; without a panel (no shift), left-aligned with the parent and 38 pixels
    // below it.
    static QPoint popupPlace(const QRect &parent, std::optional<QPoint> shift);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void BuildImages();
    void Prepare();
    // What the board image shows beneath the marker: the photograph and the markers below it.
    QImage underneath();
    TBoardImage *boardImage() const;
    // The linked markers in the parent's child order, this one included.
    QList<QPointer<TBoardHighlight>> linkedMarkers() const;
    // The type menu's entry for this marker's group, if there is one.
    TMenuItem *menuEntry() const;
    // The first free component name of the menu's owner with the given base word.
    QString freeName(const QString &base) const;
    void moveToNeighbour(int step);

    QImage m_restImage;
    QImage m_glowImage;
    QImage m_litImage;
    float m_restAlpha = 0;
    float m_glowAlpha = 0;
    float m_litAlpha = 0;
    TColor m_ringColor = 0;
    THighlightType m_highlightType = htOptions;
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
    Controls::TAlign m_align = Controls::alNone;
    TNotifyEvent m_onClick;
};

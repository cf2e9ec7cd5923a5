// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TControl.h"
#include "TMainMenu.h"
#include "TPicture.h"
#include "board/MarkerBoard.h"
#include "board/TBoardHighlight.h"
#include "board/TLazyPicture.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

namespace SetupCtrls {

// The photograph of the card, carrying the highlight markers as child controls and their groups.
// It centres itself on its parent at every paint, remembers where it stood before the first
// centring (the markers' popups are placed from there), and starts the guided tour on
// WM_STARTTOUR.
class SETUPCTRLS_EXPORT TBoardImage : public QWidget, public TControl, public MarkerBoard
{
    Q_OBJECT
    // The help window's Start finds the board image by this, without knowing its class.
    Q_CLASSINFO("WM_STARTTOUR", "startTour")
    Q_PROPERTY(TBoardHighlight *First READ First WRITE setFirst)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE setMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE setCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE setScale)
    Q_PROPERTY(SetupCtrls::Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(SetupCtrls::Controls::TAnchors Anchors READ Anchors WRITE setAnchors)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(TSizeConstraints *Constraints READ Constraints)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)
    Q_PROPERTY(TPicture *Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QByteArray PictureHiRes READ PictureHiRes WRITE setPictureHiRes)
    Q_PROPERTY(TPopupMenu *PopupMenu READ PopupMenu WRITE setPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE setOnDblClick)
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE setOnMouseUp)

public:
    explicit TBoardImage(QWidget *parent = nullptr);
    ~TBoardImage() override;

    // The marker at which the guided tour starts. Not owned; cleared when the marker goes away.
    TBoardHighlight *First() const { return m_first; }
    void setFirst(TBoardHighlight *first) { m_first = first; }
    // The main menu into which the markers put their entries. Not owned.
    TMainMenu *Menu() const override { return m_menu; }
    void setMenu(TMainMenu *menu) { m_menu = menu; }
    // Defaults to true; takes effect at the next paint.
    bool CenterOnForm() const { return m_centerOnForm; }
    void setCenterOnForm(bool center) { m_centerOnForm = center; }
    // Defaults to true: in design mode the height follows the picture's proportion.
    bool Scale() const { return m_scale; }
    void setScale(bool scale);
    // Defaults to true. While set, every new size is the one the auto-size query gives.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool Center() const { return m_center; }
    void setCenter(bool center);
    TPicture *Picture() const { return m_picture; }
    // Copies the given picture into the owned one.
    void setPicture(TPicture *picture);
    // Optional: the same picture with more pixels, as picture data, drawn in the picture's place
    // on screens with more than one device pixel per pixel. It changes no size or position, and
    // is decoded only when such a screen first paints it. Empty by default.
    QByteArray PictureHiRes() const { return m_pictureHiRes.data(); }
    void setPictureHiRes(const QByteArray &data);
    bool PictureHiResDecoded() const { return m_pictureHiRes.isDecoded(); }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // Left and Top at the first paint, before any centring.
    int HomeLeft() const { return m_homeLeft; }
    int HomeTop() const { return m_homeTop; }
    // False until the first paint, then true for good.
    bool HomeRemembered() const { return m_homeRemembered; }
    // Picture height divided by picture width; 1.0 until the first non-empty picture.
    double AspectRatio() const { return m_aspectRatio; }

    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;
    // Draws the picture into PictureRect as the control paints it on a screen of `ratio` device
    // pixels per pixel: from the high-resolution picture above 1 when there is one.
    void drawPicture(QPainter &painter, qreal ratio);
    // The size the control takes when auto-sizing; always answers true.
    bool CanAutoSize(int &newWidth, int &newHeight) const;

    void drawBeneath(QImage &image, const QWidget &marker, const QRect &area) override;
    QPoint home() const override { return {m_homeLeft, m_homeTop}; }
    MarkerGroup &group(const QString &title, Highlight::THighlightType type) override;
    QWidgetList members(const MarkerGroup &group) const override;

    // The design-mode height for a width, to the nearest integer with ties to even.
    static int scaledHeight(int width, double aspectRatio);
    // True when `picturePixels` drawn across `devicePixels` cannot repeat each pixel a whole
    // number of times, so neighbours are blended instead of repeated unevenly.
    static bool smoothScaling(qreal devicePixels, int picturePixels);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateFromPicture();
    // True when the control moved.
    bool rememberHomeAndCentre();
    void startTour();
    // The markers on the control, in its child order: from the bottom of the z-order up.
    QList<TBoardHighlight *> markers() const;
    // The markers grouped by what links them, the groups in the order of their first markers.
    QList<QWidgetList> linkedMarkers() const;
    void repaintWithChildren();

    TPicture *m_picture;
    TLazyPicture m_pictureHiRes;
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    double m_aspectRatio = 1.0;
    bool m_scale = true;
    QPointer<TMainMenu> m_menu;
    bool m_centerOnForm = true;
    bool m_homeRemembered = false;
    QPointer<TBoardHighlight> m_first;
    int m_homeLeft = 0;
    int m_homeTop = 0;
    bool m_autoSize = false;
    std::vector<std::unique_ptr<MarkerGroup>> m_groups;
};

} // namespace SetupCtrls

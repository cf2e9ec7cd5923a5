// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TColor.h"
#include "TControl.h"
#include "TStringList.h"

#include <QWidget>

namespace SetupCtrls {

using TRadioPanelChangeEvent = TNotifyEvent;

// The carrier of one marker popup's content. It sits hidden on the main window until a marker's
// popup takes it in, together with its child controls; the popup's memo shows its Lines.
class SETUPCTRLS_EXPORT TRadioPanel : public QWidget, public TControl
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(TStringList *Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE setMemoHeight)
    Q_PROPERTY(SetupCtrls::Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(SetupCtrls::Controls::TAnchors FinalAnchors READ FinalAnchors WRITE setFinalAnchors)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(SetupCtrls::Controls::TBiDiMode BiDiMode READ BiDiMode WRITE setBiDiMode)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(SetupCtrls::Controls::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(TSizeConstraints *Constraints READ Constraints)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE setCtl3D)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE setFullRepaint)
    Q_PROPERTY(bool ParentBiDiMode READ ParentBiDiMode WRITE setParentBiDiMode)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE setParentColor)
    Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE setParentCtl3D)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE setParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)
    Q_PROPERTY(TPopupMenu *PopupMenu READ PopupMenu WRITE setPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)
    Q_PROPERTY(TRadioPanelChangeEvent OnRadioChange READ OnRadioChange WRITE setOnRadioChange)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE setOnActivate)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE setOnDeactivate)
    Q_PROPERTY(TCanResizeEvent OnCanResize READ OnCanResize WRITE setOnCanResize)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)
    Q_PROPERTY(TConstrainedResizeEvent OnConstrainedResize READ OnConstrainedResize WRITE
                   setOnConstrainedResize)
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE setOnDblClick)
    Q_PROPERTY(TNotifyEvent OnEnter READ OnEnter WRITE setOnEnter)
    Q_PROPERTY(TNotifyEvent OnExit READ OnExit WRITE setOnExit)
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE setOnMouseUp)
    Q_PROPERTY(TNotifyEvent OnResize READ OnResize WRITE setOnResize)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;

    // Defaults to false; nothing reads it.
    bool RadioEnabled() const { return m_radioEnabled; }
    void setRadioEnabled(bool enabled) { m_radioEnabled = enabled; }
    // The text of the popup's memo. Setting it copies the given lines.
    TStringList *Lines() const { return m_lines; }
    void setLines(TStringList *lines) { m_lines->assign(lines); }
    // Height of the popup's memo. Defaults to 58.
    int MemoHeight() const { return m_memoHeight; }
    void setMemoHeight(int height) { m_memoHeight = height; }
    // The anchors the panel takes once a popup holds it. Defaults to [akLeft, akTop].
    Controls::TAnchors FinalAnchors() const { return m_finalAnchors; }
    void setFinalAnchors(Controls::TAnchors anchors);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut bevel);
    // The constructor sets bvNone.
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    // Defaults to bsNone; bsSingle frames the panel, sunken while Ctl3D holds.
    Controls::TBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(Controls::TBorderStyle style);
    // Defaults to clBtnFace. Setting it makes ParentColor false.
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    // Defaults to true; Qt repaints only what was exposed either way.
    bool FullRepaint() const { return m_fullRepaint; }
    void setFullRepaint(bool fullRepaint) { m_fullRepaint = fullRepaint; }

    // Stored only; never fired.
    TRadioPanelChangeEvent OnRadioChange() const { return m_onRadioChange; }
    void setOnRadioChange(TRadioPanelChangeEvent handler) { m_onRadioChange = std::move(handler); }
    // Become the popup window's activation events; the popup is the sender.
    TNotifyEvent OnActivate() const { return m_onActivate; }
    void setOnActivate(TNotifyEvent handler) { m_onActivate = std::move(handler); }
    TNotifyEvent OnDeactivate() const { return m_onDeactivate; }
    void setOnDeactivate(TNotifyEvent handler) { m_onDeactivate = std::move(handler); }

    // The visibility a form description stores. In a designer the panel is on view whatever it
    // says; there it turns false at the first paint.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) override;

    // True for good once a popup has taken the panel in.
    bool InPopup() const { return m_inPopup; }
    void setInPopup() { m_inPopup = true; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_radioEnabled = false;
    TRadioPanelChangeEvent m_onRadioChange;
    TStringList *m_lines;
    int m_memoHeight = 58;
    bool m_designHidden = false;
    bool m_visible = true;
    TNotifyEvent m_onActivate;
    TNotifyEvent m_onDeactivate;
    Controls::TAnchors m_finalAnchors = Controls::akLeft | Controls::akTop;
    bool m_inPopup = false;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    Controls::TBorderStyle m_borderStyle = Controls::bsNone;
    TColor m_color = TColors::clBtnFace;
    bool m_fullRepaint = true;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "Events.h"
#include "PlatformExport.h"
#include "TPopupMenu.h"
#include "TSizeConstraints.h"

#include <QPointer>
#include <QString>

class QEvent;
class QWidget;

namespace SetupCtrls {

// The settings every control of the component model has and Qt widgets lack, with their
// behaviour: a widget class inherits it next to QWidget and publishes, with Q_PROPERTY lines of
// its own, the ones its description may set. Defaults: Align alNone, Anchors [akLeft, akTop],
// no Constraints, ParentShowHint, ParentBiDiMode, ParentCtl3D and ParentFont true, ParentColor
// false, no PopupMenu, no events.
//
// Hints show as tooltips when ShowHint holds for the control (taken from the nearest control
// above it while ParentShowHint is true; false at the top). A control without a Hint shows the
// nearest one above it; without either, Qt's own tooltip handling applies. The mouse events report
// the control's own presses, not those of a child below the pointer; Click (left press and release
// on the control) runs before OnMouseUp, and a double click runs OnDblClick, then OnMouseDown with
// ssDouble. OnEnter and OnExit follow the focus into and out of the control or any child of it.
class PLATFORM_EXPORT TControl
{
public:
    explicit TControl(QWidget *self);
    virtual ~TControl();
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    Controls::TAlign Align() const;
    void setAlign(Controls::TAlign align);
    Controls::TAnchors Anchors() const;
    void setAnchors(Controls::TAnchors anchors);
    TSizeConstraints *Constraints() const { return m_constraints; }

    QString Hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }
    bool ShowHint() const;
    // A change also makes ParentShowHint false.
    void setShowHint(bool showHint);
    bool ParentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool parentShowHint);

    // Not owned; cleared when the menu goes away.
    TPopupMenu *PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(TPopupMenu *menu) { m_popupMenu = menu; }
    // Whether Tab reaches the control.
    bool TabStop() const;
    void setTabStop(bool tabStop);

    Controls::TBiDiMode BiDiMode() const;
    // A change also makes ParentBiDiMode false.
    void setBiDiMode(Controls::TBiDiMode mode);
    bool ParentBiDiMode() const { return m_parentBiDiMode; }
    void setParentBiDiMode(bool parentBiDiMode);
    bool Ctl3D() const;
    // A change also makes ParentCtl3D false.
    void setCtl3D(bool ctl3D);
    bool ParentCtl3D() const { return m_parentCtl3D; }
    void setParentCtl3D(bool parentCtl3D);
    // Paint in the parent's background colour.
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool parentColor);
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool parentFont) { m_parentFont = parentFont; }

    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }
    TNotifyEvent OnDblClick() const { return m_onDblClick; }
    void setOnDblClick(TNotifyEvent handler) { m_onDblClick = std::move(handler); }
    TMouseEvent OnMouseDown() const { return m_onMouseDown; }
    void setOnMouseDown(TMouseEvent handler) { m_onMouseDown = std::move(handler); }
    TMouseMoveEvent OnMouseMove() const { return m_onMouseMove; }
    // Assigning a handler makes the control report moves without a button held, too.
    void setOnMouseMove(TMouseMoveEvent handler);
    TMouseEvent OnMouseUp() const { return m_onMouseUp; }
    void setOnMouseUp(TMouseEvent handler) { m_onMouseUp = std::move(handler); }
    TNotifyEvent OnEnter() const { return m_onEnter; }
    void setOnEnter(TNotifyEvent handler);
    TNotifyEvent OnExit() const { return m_onExit; }
    void setOnExit(TNotifyEvent handler);
    TNotifyEvent OnResize() const { return m_onResize; }
    void setOnResize(TNotifyEvent handler) { m_onResize = std::move(handler); }
    TCanResizeEvent OnCanResize() const { return m_onCanResize; }
    void setOnCanResize(TCanResizeEvent handler) { m_onCanResize = std::move(handler); }
    TConstrainedResizeEvent OnConstrainedResize() const { return m_onConstrainedResize; }
    void setOnConstrainedResize(TConstrainedResizeEvent handler)
    {
        m_onConstrainedResize = std::move(handler);
    }

    // Runs OnClick, as a click on the control does.
    virtual void Click();

    // The TControl part of `widget`, if it has one.
    static TControl *of(const QWidget *widget);

private:
    class EventHook;
    friend class EventHook;

    // True when the event is consumed.
    bool controlEvent(QEvent *event);
    bool mouseEvent(QEvent *event);
    bool resizeEvent(QEvent *event);
    void contextMenu(QEvent *event);
    bool showHint(QEvent *event);
    void followFocus(QWidget *now);
    // The nearest control above this one.
    TControl *parentControl() const;

    QWidget *m_self;
    EventHook *m_hook;
    TSizeConstraints *m_constraints;
    QString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    QPointer<TPopupMenu> m_popupMenu;
    Controls::TBiDiMode m_biDiMode = Controls::bdLeftToRight;
    bool m_parentBiDiMode = true;
    bool m_ctl3D = true;
    bool m_parentCtl3D = true;
    bool m_parentColor = false;
    bool m_parentFont = true;
    bool m_leftPressed = false;
    bool m_focusInside = false;
    bool m_resizing = false;
    bool m_nestedResize = false;
    TNotifyEvent m_onClick;
    TNotifyEvent m_onDblClick;
    TMouseEvent m_onMouseDown;
    TMouseMoveEvent m_onMouseMove;
    TMouseEvent m_onMouseUp;
    TNotifyEvent m_onEnter;
    TNotifyEvent m_onExit;
    TNotifyEvent m_onResize;
    TCanResizeEvent m_onCanResize;
    TConstrainedResizeEvent m_onConstrainedResize;
};

} // namespace SetupCtrls

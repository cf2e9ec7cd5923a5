// SPDX-License-Identifier: MIT
#pragma once

#include "ComponentHost.h"
#include "Controls.h"
#include "Events.h"
#include "PlatformExport.h"
#include "TColor.h"
#include "TFont.h"
#include "TMainMenu.h"

#include <QMainWindow>

#include <memory>

namespace SetupCtrls {

class SubWindowFrame;
class TTitleStrip;

// A top-level window of the component model. Controls placed on it live in its client area, the
// central widget below the menu bar; Left, Top, Width and Height are the outer, restored bounds.
class PLATFORM_EXPORT TForm : public QMainWindow, public ComponentHost
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE setClientHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(TFont *Font READ Font)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE setMenu)
    Q_PROPERTY(SetupCtrls::Controls::TPosition Position READ Position WRITE setPosition)
    Q_PROPERTY(SetupCtrls::Controls::TWindowState WindowState READ WindowState WRITE setWindowState)
    Q_PROPERTY(SetupCtrls::Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE setPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE setTextHeight)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE setOnActivate)

public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);
    int Width() const;
    void setWidth(int width);
    int Height() const;
    void setHeight(int height);
    // The size of the client area, under the menu bar; setting it sizes the window around it,
    // also when the menu is set afterwards, before the window is first shown.
    int ClientWidth() const;
    void setClientWidth(int width);
    int ClientHeight() const;
    void setClientHeight(int height);
    // Switching auto-size on and at once off again: the visible controls move together to the
    // client area's top-left corner and the client area takes the size of their bounding box.
    void fitClientToControls();
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TFont *Font() const { return m_font; }
    TMainMenu *Menu() const { return m_menu; }
    void setMenu(TMainMenu *menu);
    Controls::TPosition Position() const { return m_position; }
    void setPosition(Controls::TPosition position) { m_position = position; }
    Controls::TWindowState WindowState() const;
    void setWindowState(Controls::TWindowState state);
    Controls::TAlign Align() const { return m_align; }
    void setAlign(Controls::TAlign align) { m_align = align; }
    // Design metrics, kept so a description reads back as it was written.
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
    int TextHeight() const { return m_textHeight; }
    void setTextHeight(int height) { m_textHeight = height; }

    // Free for the program's use. Defaults to 0.
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    TNotifyEvent OnActivate() const { return m_onActivate; }
    void setOnActivate(TNotifyEvent handler) { m_onActivate = std::move(handler); }

    // The widget that holds the form's controls.
    QWidget *clientArea() const { return centralWidget(); }

    // Whether a form being shown takes the active window from the one that has it.
    enum class Activation { Activate, Quiet };

    // Makes the form a tool window of owner's window: above it, minimised with it, not above other
    // programs. Without an owner it is a tool window of its own.
    void setToolWindowOf(QWidget *owner);
    // As setToolWindowOf, for a form that must stand where it is put: where the platform cannot
    // place windows (SubWindows::enabled) it becomes a sub-window inside owner's window instead, a
    // child of its client area with a title strip, movable, above the other controls, active while
    // the focus is within it.
    void setPlacedToolWindowOf(QWidget *owner);
    bool isSubWindow() const { return m_subWindow != nullptr; }
    // The sub-window's caption bar; null for a window.
    TTitleStrip *titleStrip() const;
    // The outer rectangle on the screen: a window with its frame, a sub-window with its strip.
    QRect screenFrame() const;
    // Brings the form to the front and activates it; a sub-window gets the focus back where it
    // last was, or on its first control.
    void activate();
    // Shows the form and brings it to the front; activates it unless `how` is Quiet. A form of an
    // owner that hides while it has the keys gives them back where they were before they last
    // came into it (or, that gone, where they were before that), not where the window system
    // would put them.
    void present(Activation how);

    // The outer size of the control that holds child: the whole window, frame and menu bar
    // included, when child sits in a form's client area; otherwise the container's own size.
    static QSize containerOuterSize(const QWidget *child);

    void insertComponent(QObject *child) override;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    // Runs once, as the form is first shown, before its first paint: for work that only a window
    // on view needs, kept off the start of the program. A size set there is placed by Position.
    virtual void prepareFirstShow() {}

private:
    void applyColor();
    void applyFont();
    void applyRestoredBounds();
    // Moves the form where its Position puts a window of its restored size.
    void placeByPosition();
    // What the window frame adds to the widget's size.
    QSize frameExtra() const;
    // What lies around the client area besides the menu: the window frame, or the sub-window's
    // border and strip.
    QSize clientExtra() const;
    int menuHeight() const;
    // Notes where the keys come from whenever they move into another form.
    static void followKeys(QWidget *now);
    // Where the keys go when the form hides with them, or null: the window system decides.
    QWidget *keysBack() const;

    TColor m_color = TColors::clBtnFace;
    TFont *m_font;
    TMainMenu *m_menu = nullptr;
    Controls::TPosition m_position = Controls::poDesigned;
    Controls::TWindowState m_windowState = Controls::wsNormal;
    Controls::TAlign m_align = Controls::alNone;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    QRect m_restored{0, 0, 320, 240};
    bool m_shownOnce = false;
    // Whether the height was last given as ClientHeight rather than Height.
    bool m_heightOfClient = false;
    int m_tag = 0;
    TNotifyEvent m_onActivate;
    // A member, so that it goes before the controls do: focus moves while they go, and a
    // sub-window half taken apart must not follow it.
    std::unique_ptr<SubWindowFrame> m_subWindow;
};

} // namespace SetupCtrls

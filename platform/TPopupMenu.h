// SPDX-License-Identifier: MIT
#pragma once

#include "ComponentHost.h"
#include "Events.h"
#include "PlatformExport.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMenu;
class QPoint;

namespace SetupCtrls {

class TMenuItem;

// A menu that pops up over a control whose PopupMenu names it, on a right click or the
// context-menu key. Its entries are TMenuItems.
class PLATFORM_EXPORT TPopupMenu : public QObject, public ComponentHost
{
    Q_OBJECT
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE setAutoPopup)
    Q_PROPERTY(TNotifyEvent OnPopup READ OnPopup WRITE setOnPopup)

public:
    explicit TPopupMenu(QObject *owner = nullptr);
    ~TPopupMenu() override;

    // Defaults to true; false leaves the right click to the program, which calls Popup itself.
    bool AutoPopup() const { return m_autoPopup; }
    void setAutoPopup(bool autoPopup) { m_autoPopup = autoPopup; }
    // Runs just before the menu shows.
    TNotifyEvent OnPopup() const { return m_onPopup; }
    void setOnPopup(TNotifyEvent handler) { m_onPopup = std::move(handler); }

    // The control the menu last popped up for.
    QObject *PopupComponent() const { return m_popupComponent; }
    void setPopupComponent(QObject *component) { m_popupComponent = component; }
    // Shows the menu with its top-left corner at the screen point (X, Y).
    void Popup(int X, int Y);

    int count() const;
    TMenuItem *item(int index) const;
    void add(TMenuItem *item);
    QMenu *menu() const { return m_menu.get(); }

    void insertComponent(QObject *child) override;

private:
    std::unique_ptr<QMenu> m_menu;
    bool m_autoPopup = true;
    TNotifyEvent m_onPopup;
    QPointer<QObject> m_popupComponent;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "ComponentHost.h"
#include "Events.h"
#include "PlatformExport.h"

#include <QAction>
#include <QKeySequence>

#include <memory>

class QMenu;

namespace SetupCtrls {

// An entry of a main menu. An entry that holds entries shows them in a drop-down, created when
// the first one is added.
class PLATFORM_EXPORT TMenuItem : public QAction, public ComponentHost
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE setShortCut)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)

public:
    explicit TMenuItem(QObject *owner = nullptr);
    ~TMenuItem() override;

    QString Caption() const { return isSeparator() ? QStringLiteral("-") : text(); }
    // The caption "-" makes the entry a separator line.
    void setCaption(const QString &caption);
    bool Checked() const { return isChecked(); }
    void setChecked(bool checked);
    bool Enabled() const { return isEnabled(); }
    bool Visible() const { return isVisible(); }
    // The classic shortcut code: a virtual-key code in the low byte, plus 0x2000 for Shift, 0x4000
    // for Ctrl and 0x8000 for Alt (F1 is 112, Ctrl+Q 16465). Defaults to 0, no shortcut.
    int ShortCut() const { return m_shortCut; }
    void setShortCut(int shortCut);
    // The key sequence of a shortcut code; empty for 0 and for a key code it does not know.
    static QKeySequence keySequence(int shortCut);

    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }

    // Runs the click handler, as choosing the entry does.
    void Click();

    int count() const;
    TMenuItem *item(int index) const;
    void add(TMenuItem *item);
    void insert(int index, TMenuItem *item);

    void insertComponent(QObject *child) override;

private:
    QMenu *ensureMenu();

    TNotifyEvent m_onClick;
    int m_shortCut = 0;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace SetupCtrls

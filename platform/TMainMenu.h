// SPDX-License-Identifier: MIT
#pragma once

#include "ComponentHost.h"
#include "PlatformExport.h"

#include <QMenuBar>

namespace SetupCtrls {

class TMenuItem;

// A form's menu bar; its top-level entries are TMenuItems.
class PLATFORM_EXPORT TMainMenu : public QMenuBar, public ComponentHost
{
    Q_OBJECT

public:
    explicit TMainMenu(QWidget *parent = nullptr);

    int count() const;
    TMenuItem *item(int index) const;
    void add(TMenuItem *item);
    void insert(int index, TMenuItem *item);

    void insertComponent(QObject *child) override;
};

} // namespace SetupCtrls

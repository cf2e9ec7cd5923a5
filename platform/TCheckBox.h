// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "PlatformExport.h"

#include <QCheckBox>

namespace SetupCtrls {

// A check box of the component model. OnClick follows a change by the user (a click, Space, its
// Alt key), after the box has changed; setting Checked from code calls nothing.
class PLATFORM_EXPORT TCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)

public:
    explicit TCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return isChecked(); }

    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }

private:
    TNotifyEvent m_onClick;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "PlatformExport.h"

#include <QPushButton>

class QShortcut;

namespace SetupCtrls {

// A push button of the component model. A default button is pressed by Enter, a cancel button
// by Esc, anywhere in its window. A focused button is pressed by Enter as well as by Space, before
// any default button.
class PLATFORM_EXPORT TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Default READ Default WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)

public:
    explicit TButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Default() const { return m_enter != nullptr; }
    void setDefault(bool isDefault);
    bool Cancel() const { return m_escape != nullptr; }
    void setCancel(bool isCancel);

    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QShortcut *m_enter = nullptr;
    QShortcut *m_return = nullptr;
    QShortcut *m_escape = nullptr;
    TNotifyEvent m_onClick;
};

} // namespace SetupCtrls

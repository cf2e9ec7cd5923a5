// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QWidget>

namespace SetupCtrls {

// A notice for screen readers only, with no size on the screen: each say() shows it anew as a
// notification, which a reader speaks whatever control has the focus (Orca speaks a changed
// description or name only of the focused control, and Qt 6.4 has no announcement event).
class SETUPCTRLS_EXPORT SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    // Makes a reader speak `text`, also when it is the text spoken last.
    void say(const QString &text);
};

} // namespace SetupCtrls

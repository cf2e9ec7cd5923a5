// SPDX-License-Identifier: MIT
#pragma once

#include "TForm.h"

// The root of a previewed form description. It does what every program's main window does with
// its setup supporters, Startup at the first activation, unless told not to, and has no handlers
// of its own.
class TPreviewForm : public SetupCtrls::TForm
{
    Q_OBJECT

public:
    enum Supporters { WithSupporters, WithoutSupporters };

    explicit TPreviewForm(QWidget *parent = nullptr, Supporters supporters = WithSupporters);

public slots:
    void FormActivate(QObject *Sender);
};

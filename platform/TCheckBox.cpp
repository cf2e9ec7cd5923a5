// SPDX-License-Identifier: MIT
#include "TCheckBox.h"

namespace SetupCtrls {

TCheckBox::TCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        // The handler may replace itself while it runs; the copy keeps it alive until it returns.
        if (const TNotifyEvent handler = m_onClick)
            handler(this);
    });
}

} // namespace SetupCtrls

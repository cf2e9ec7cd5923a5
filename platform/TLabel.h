// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QLabel>

namespace SetupCtrls {

// A text label of the component model.
class PLATFORM_EXPORT TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace SetupCtrls

#pragma once

#include <QCheckBox>

// A check box of the component model, for the demonstration host's form description.
class TCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)

public:
    explicit TCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) {}

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
};

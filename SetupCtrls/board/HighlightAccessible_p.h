// SPDX-License-Identifier: MIT
#pragma once

#include "board/Highlight.h"

#include <QAccessibleWidget>

namespace SetupCtrls {

class TBoardHighlight;

// What a screen reader learns of a marker: a button named after its title, checked while its
// group's popup is pinned, described by the kind of spot and the instructions of its panel.
// Pressing it does what Return on the focused marker does.
class HighlightAccessible : public QAccessibleWidget
{
public:
    explicit HighlightAccessible(QWidget *marker);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // "Settings spot: " and the panel's lines; without a panel only the kind.
    static QString description(const TBoardHighlight &marker);
    // Registers the interface for every marker; repeated calls do nothing.
    static void install();

private:
    // "Settings spot", in the user's language.
    static QString spotWord(Highlight::THighlightType type);
    TBoardHighlight *marker() const;
};

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TForm.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace SetupCtrls {

class TButton;
class TMemo;

// The installed-cards window: one line per card that the driver reports and the host describes,
// and a Close button. Built in code, a tool window of the main window (above it), opens at once
// where the window manager places it and keeps that place; closing it only hides it.
class SETUPCTRLS_EXPORT TPCIForm : public TForm
{
    Q_OBJECT

public:
    // mainWindow owns the window; closeClick handles the Close button, with it as the sender.
    TPCIForm(QWidget *mainWindow, const QString &modelName, TNotifyEvent closeClick);

    TMemo *PCIMemo;
    TButton *CloseButton;

    // More cards than the slots of a PC, even with an expansion chassis: a driver that counts
    // more, or fewer than none, is at fault.
    static constexpr int MaxCards = 16;

    // The lines listed for count cards: the non-empty answers of cardString, in card order; none,
    // and nothing asked, for a count outside 0 to MaxCards.
    static QStringList cardLines(int count,
                                 const std::function<QString(int CardIndex)> &cardString);
    // What is wrong with a count the driver gave: empty from 0 to MaxCards.
    static QString countFault(int count);
    // Shows the lines, or "No Card Found" and the driver's fault, if any, when there are none.
    void listCards(const QStringList &lines, const QString &fault = QString());

    // Shown again, the window stands where it was when it was hidden.
    void setVisible(bool visible) override;

private:
    std::optional<QPoint> m_place;
};

} // namespace SetupCtrls

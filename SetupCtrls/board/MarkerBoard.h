// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "board/Highlight.h"

#include <QPoint>
#include <QWidgetList>

class QImage;
class QRect;
class QString;

namespace SetupCtrls {

class MarkerGroup;
class TMainMenu;

// What the markers on a board, their rings and their groups ask of it; the board image answers.
class SETUPCTRLS_EXPORT MarkerBoard
{
public:
    // The board `marker` lies on, or null: elsewhere a marker works alone. Only a board image, by
    // its exact class, is a board.
    static MarkerBoard *of(const QWidget &marker);

    // Draws into `image`, at the image's device pixels per pixel, what the board shows at rest
    // beneath `area` of `marker` (in the marker's coordinates): the photograph and the rest images
    // of the markers below it.
    virtual void drawBeneath(QImage &image, const QWidget &marker, const QRect &area) = 0;
    // Where the board stood before it first centred itself; the popups are placed from there.
    virtual QPoint home() const = 0;
    // The main menu the groups put their entries into, or null.
    virtual TMainMenu *Menu() const = 0;
    // The group of the markers on the board with this Title and HighlightType, made on first need
    // and owned by the board.
    virtual MarkerGroup &group(const QString &title, Highlight::THighlightType type) = 0;
    // The markers of `group`, in the board's child order: from the bottom of the z-order up.
    virtual QWidgetList members(const MarkerGroup &group) const = 0;

protected:
    ~MarkerBoard() = default;
};

} // namespace SetupCtrls

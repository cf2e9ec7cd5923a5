// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QSize>

#include <functional>

class QAbstractScrollArea;
class QTextDocument;

namespace SetupCtrls {

// How large a text area grows so that its whole text shows, where the screen has room.
namespace TextRoom {

// The area's new size: as it is when its text fits; else taller, up to `room`'s height; and when
// even that is not enough, as much wider as the text needs to fit that height, up to `room`'s
// width. Never smaller than `area`. `heightFor` is the height the text needs at a width,
// never more for a wider area.
PLATFORM_EXPORT QSize fit(const QSize &area, const QSize &room,
                          const std::function<int(int)> &heightFor);

// The height `editor`, a text edit with a vertical scroll bar always on, needs at `width` to show
// `text` whole, frame included.
PLATFORM_EXPORT int editorHeight(const QAbstractScrollArea &editor, const QTextDocument &text,
                                 int width);

} // namespace TextRoom

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#pragma once

#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"

// What the tests read of the board controls that their interface does not show.
struct THighlightRingTestAccess
{
    // The first run-time paint has been done.
    static bool prepared(const THighlightRing &ring) { return ring.m_prepared; }
};

struct TBoardHighlightTestAccess
{
    static QString titleIdent(const TBoardHighlight &marker) { return marker.m_titleIdent; }
};

struct TBoardImageTestAccess
{
    static bool homeRemembered(const TBoardImage &image) { return image.m_homeRemembered; }
    static bool painting(const TBoardImage &image) { return image.m_painting; }
};

// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace SetupCtrls {

// The I/O addresses that a PC usually has taken, and which of them a card's range meets.
namespace AddressRanges {

struct Range
{
    int first = 0;
    int last = 0; // the last address taken, not one past it
    QString name;

    bool overlaps(int otherFirst, int otherLast) const
    {
        return first <= otherLast && otherFirst <= last;
    }
    friend bool operator==(const Range &, const Range &) = default;
};

// What a PC usually has from 100 to 3FF (game port, sound, serial and parallel ports, network
// and prototype cards, MIDI, FM synthesis, video, floppy, IDE), named in the user's language.
SETUPCTRLS_EXPORT QList<Range> usual();

// A card maker's own lines, "first-last name" in hexadecimal ("300-31F Network card"); a line
// that does not read so is passed over.
SETUPCTRLS_EXPORT QList<Range> parsed(const QStringList &lines);

// The devices that the text of Linux's /proc/ioports lists (the innermost entries, not the bus
// windows around them). Empty when it shows every address as 0, as it does to users who are not
// root: then it says nothing.
SETUPCTRLS_EXPORT QList<Range> fromIoports(const QByteArray &text);

// The ranges of `taken` that [first, first + count - 1] meets, in the order given.
SETUPCTRLS_EXPORT QList<Range> meeting(int first, int count, const QList<Range> &taken);

// The nearest base address below (step -8) or above (step 8) `base`, a multiple of 8 from
// `lowest` to `highest`, whose `count` addresses meet none of `taken`.
SETUPCTRLS_EXPORT std::optional<int>
nearestFree(int base, int step, int count, const QList<Range> &taken, int lowest, int highest);

// "2C0h–2C7h".
SETUPCTRLS_EXPORT QString rangeText(int first, int last);

} // namespace AddressRanges

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "address/AddressRanges.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace SetupCtrls {

namespace AddressRanges {

namespace {

// Brings taken I/O addresses from three sources, a fixed table, a card maker's lines and the text
// of /proc/ioports, into one form, and finds which of them a card's range meets and where the
// nearest free base lies. usual(), parsed() and fromIoports() each build a new list, which a
// caller can join with others and pass to meeting(); nearestFree() asks meeting() about one
// candidate after another. Both ends of a range count as taken throughout.
struct Usual
{
    int first;
    int last;
    const char *name;
};

// One table for every caller; the names are translated where they are shown.
constexpr Usual usualRanges[] = {
    {0x170, 0x177, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "the second IDE controller")},
    {0x1F0, 0x1F7, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "the first IDE controller")},
    {0x200, 0x207, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "the game port")},
    {0x220, 0x22F, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "a sound card")},
    {0x240, 0x24F, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "a sound card")},
    {0x278, 0x27F, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "LPT2")},
    {0x2E8, 0x2EF, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "COM4")},
    {0x2F8, 0x2FF, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "COM2")},
    {0x300, 0x31F, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "network and prototype cards")},
    {0x330, 0x331, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "MIDI")},
    {0x378, 0x37F, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "LPT1")},
    {0x388, 0x38B, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "FM synthesis")},
    {0x3B0, 0x3DF, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "the video card")},
    {0x3E8, 0x3EF, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "COM3")},
    {0x3F0, 0x3F7, QT_TRANSLATE_NOOP("SetupCtrls::AddressRanges", "the floppy controller")},
};

// Counts leading spaces only; a tab ends the count.
int indentOf(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == ' ')
        ++n;
    return n;
}

} // namespace

QList<Range> usual()
{
    QList<Range> ranges;
    for (const Usual &u : usualRanges)
        ranges.append(
            {u.first, u.last, QCoreApplication::translate("SetupCtrls::AddressRanges", u.name)});
    return ranges;
}

QList<Range> parsed(const QStringList &lines)
{
    // At most four digits are matched, so both numbers fit an int and the conversions below need
    // no check. The name is matched lazily, which leaves blanks at the end of the line out of it.
    static const QRegularExpression line(
        QStringLiteral("^\\s*([0-9A-Fa-f]{1,4})\\s*-\\s*([0-9A-Fa-f]{1,4})\\s+(\\S.*?)\\s*$"));
    QList<Range> ranges;
    for (const QString &text : lines) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const int first = m.captured(1).toInt(nullptr, 16);
        const int last = m.captured(2).toInt(nullptr, 16);
        if (first <= last)
            ranges.append({first, last, m.captured(3)});
    }
    return ranges;
}

QList<Range> fromIoports(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    QList<Range> ranges;
    bool anyAddress = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(" : ");
        const qsizetype dash = line.indexOf('-');
        // The dash must stand before the " : ", because a device's name may hold a dash too. In
        // "0060-0060 : keyboard" the dash is at 4 and the separator at 9, so the name starts at
        // 12.
        if (colon < 0 || dash < 0 || dash > colon)
            continue;
        bool firstOk = false, lastOk = false;
        const int first = line.left(dash).trimmed().toInt(&firstOk, 16);
        const int last = line.mid(dash + 1, colon - dash - 1).trimmed().toInt(&lastOk, 16);
        if (!firstOk || !lastOk || last < first)
            continue;
        // Noted before bus windows are skipped, so a window with a real address also shows that
        // the text tells addresses.
        anyAddress = anyAddress || last != 0;
        // A bus window holds the devices indented under it; only those are taken.
        if (i + 1 < lines.size() && indentOf(lines.at(i + 1)) > indentOf(line))
            continue;
        ranges.append({first, last, QString::fromUtf8(line.mid(colon + 3).trimmed())});
    }
    // Without this, a text of zeros would give a list of devices that all seem to sit at address
    // 0.
    return anyAddress ? ranges : QList<Range>();
}

QList<Range> meeting(int first, int count, const QList<Range> &taken)
{
    QList<Range> met;
    for (const Range &range : taken) {
        // The last address is inclusive, hence the - 1: 8 addresses from 2C0 end at 2C7 and do not
        // meet a range that starts at 2C8.
        if (range.overlaps(first, first + count - 1))
            met.append(range);
    }
    return met;
}

std::optional<int> nearestFree(int base, int step, int count, const QList<Range> &taken, int lowest,
                               int highest)
{
    // Starts one step away, so base itself is never the answer. Both limits are tested because
    // step may have either sign; it must not be 0, or a taken base would be tried forever. The
    // limits hold for the candidate, not for the last address of its range.
    for (int candidate = base + step; candidate >= lowest && candidate <= highest;
         candidate += step) {
        if (meeting(candidate, count, taken).isEmpty())
            return candidate;
    }
    return std::nullopt;
}

QString rangeText(int first, int last)
{
    return QCoreApplication::translate("SetupCtrls::AddressRanges", "%1h–%2h",
                                       "a range of I/O addresses")
        .arg(QString::number(first, 16).toUpper(), QString::number(last, 16).toUpper());
}

} // namespace AddressRanges

} // namespace SetupCtrls

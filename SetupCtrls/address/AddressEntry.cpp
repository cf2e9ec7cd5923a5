// SPDX-License-Identifier: MIT
#include "address/AddressEntry.h"

#include "TStringList.h"
#include "address/BaseAddressEntry.h"
#include "address/SpokenNotice.h"
#include "address/TBaseAddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStatusTipEvent>

namespace SetupCtrls {

using AddressRanges::Range;

namespace {

// Ties a text field that holds a base address to a switch drawing: an applied address is
// normalised, written back into the field, passed to the drawing and put into words. apply() and
// restore() both end in describe(), which compares the card's range with the usual, the drawing's
// own and the system's ranges, stores the long and the short text, and lets tellWindow() send the
// short one. Typing sets m_edited, and the event filter applies the field on losing focus or
// hiding only while that flag is set. The source of the system's ranges is shared by all entries.
QList<Range> ioports()
{
#ifdef Q_OS_LINUX
    QFile file(QStringLiteral("/proc/ioports"));
    if (file.open(QIODevice::ReadOnly))
        return AddressRanges::fromIoports(file.readAll());
#endif
    return {};
}

// Returned by reference so that setSystemRanges() can assign to it. What it holds is a function,
// not a list, so the ranges are read again for each description.
AddressEntry::SystemRanges &systemRanges()
{
    static AddressEntry::SystemRanges source = ioports;
    return source;
}

QList<Range> usualRanges(const TBaseAddress &drawing)
{
    return AddressRanges::usual() + AddressRanges::parsed(drawing.KnownRanges()->Strings());
}

QString named(const QList<Range> &ranges)
{
    QStringList names;
    for (const Range &range : ranges)
        names << QCoreApplication::translate("SetupCtrls::AddressEntry", "%1 (%2)",
                                             "a range's name, then its addresses")
                     .arg(range.name, AddressRanges::rangeText(range.first, range.last));
    return names.join(
        QCoreApplication::translate("SetupCtrls::AddressEntry", ", ", "between two ranges"));
}

} // namespace

// The field's own description and tooltip are saved before describe() first overwrites them. Each
// later call builds from these copies, so words on earlier addresses do not pile up.
AddressEntry::AddressEntry(QLineEdit &field, TBaseAddress &drawing)
    : QObject(&field), m_field(&field), m_drawing(&drawing),
      m_ownDescription(field.accessibleDescription()), m_ownToolTip(field.toolTip())
{
    setObjectName(QStringLiteral("AddressEntry"));
    field.installEventFilter(this);
    // textEdited comes from the user's typing and not from setText(), so the writes in apply() and
    // restore() do not mark the field as edited.
    connect(&field, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

AddressEntry &AddressEntry::of(QLineEdit &field, TBaseAddress &drawing)
{
    if (AddressEntry *entry = find(field))
        return *entry;
    return *new AddressEntry(field, drawing);
}

AddressEntry *AddressEntry::find(const QLineEdit &field)
{
    // The name must stay the one the constructor sets; otherwise of() would make a second entry
    // for the same field.
    return field.findChild<AddressEntry *>(QStringLiteral("AddressEntry"),
                                           Qt::FindDirectChildrenOnly);
}

void AddressEntry::setSystemRanges(SystemRanges source)
{
    // An empty function brings the default source back. Words already shown stay until the next
    // describe().
    systemRanges() = source ? std::move(source) : SystemRanges(ioports);
}

void AddressEntry::apply(Speech speech)
{
    if (!m_field || !m_drawing)
        return;
    // Kept before the field is overwritten, since the correction is worked out from what was
    // typed: 2C3 becomes 2C0 in the field, and only the typed text still tells of the change.
    const QString typed = m_field->text();
    m_field->setText(BaseAddressEntry::normalised(typed));
    m_drawing->setBaseAddressStr(m_field->text());
    // Cleared so that leaving the field after Enter does not apply the same address a second time.
    m_edited = false;
    m_correction = BaseAddressEntry::correction(typed);
    describe();
    if (speech == Speech::Announced)
        announce();
    // Emitted last, so that a listener finds the field, the drawing and the words already in
    // agreement.
    emit applied(m_field->text());
}

void AddressEntry::restore(const QString &address)
{
    if (!m_field || !m_drawing)
        return;
    m_field->setText(BaseAddressEntry::normalised(address));
    m_drawing->setBaseAddressStr(m_field->text());
    m_edited = false;
    // A restored address was not typed, so a correction left from an earlier entry must not be
    // told with it.
    m_correction.clear();
    describe();
}

namespace {

// What a base address meets, and the nearest free addresses when it meets anything.
struct Findings
{
    QList<Range> usual;
    QList<Range> system;
    QStringList free;
};

Findings findings(int base, int count, const QList<Range> &usual, const QList<Range> &system)
{
    Findings found{AddressRanges::meeting(base, count, usual),
                   AddressRanges::meeting(base, count, system),
                   {}};
    if (found.usual.isEmpty() && found.system.isEmpty())
        return found;
    // Searches below first, then above, and wordsFor() names them in that order. With 300, 8
    // addresses and only the usual ranges, 2F8 meets COM2, so 2F0 is found below; 308, 310 and 318
    // still meet 300-31F, so 320 is found above.
    for (const int step : {-8, 8}) {
        if (const auto free = AddressRanges::nearestFree(base, step, count, usual + system,
                                                         BaseAddressEntry::MinAddress,
                                                         BaseAddressEntry::MaxAddress))
            found.free << QString::number(*free, 16).toUpper();
    }
    return found;
}

} // namespace

QStringList AddressEntry::wordsFor(int base, int count, const QString &correction,
                                   const QList<Range> &usual, const QList<Range> &system)
{
    QStringList words;
    if (!correction.isEmpty())
        words << correction;
    words << tr("The card takes %1.").arg(AddressRanges::rangeText(base, base + count - 1));
    const Findings found = findings(base, count, usual, system);
    if (!found.usual.isEmpty())
        words << tr("A PC usually has %1 there.").arg(named(found.usual));
    if (!found.system.isEmpty())
        words << tr("This PC has %1 there.").arg(named(found.system));
    if (found.free.size() == 2)
        words << tr("The nearest free addresses are %1 and %2.")
                     .arg(found.free.at(0), found.free.at(1));
    else if (found.free.size() == 1)
        words << tr("The nearest free address is %1.").arg(found.free.at(0));
    return words;
}

QString AddressEntry::briefFor(int base, int count, const QString &correction,
                               const QList<Range> &usual, const QList<Range> &system)
{
    const Findings found = findings(base, count, usual, system);
    QStringList names;
    // The system's ranges come first, then the usual ones. A name that stands in both lists, or on
    // two ranges, is given once to keep the line short.
    for (const Range &range : found.system + found.usual) {
        if (!names.contains(range.name))
            names << range.name;
    }
    const QString between =
        QCoreApplication::translate("SetupCtrls::AddressEntry", ", ", "between two ranges");
    if (!names.isEmpty() && !found.free.isEmpty())
        return tr("Clashes with %1; free: %2").arg(names.join(between), found.free.join(between));
    if (!names.isEmpty())
        return tr("Clashes with %1").arg(names.join(between));
    if (!correction.isEmpty())
        return correction;
    return tr("The card takes %1.").arg(AddressRanges::rangeText(base, base + count - 1));
}

QStringList AddressEntry::wordsOn(const TBaseAddress &drawing, int base, const QString &correction)
{
    return wordsFor(base, drawing.PortCount(), correction, usualRanges(drawing), systemRanges()());
}

void AddressEntry::describe()
{
    bool ok = false;
    // Reads the field, not the drawing. Text that is no hexadecimal number, such as an empty
    // field, leaves the earlier words and tooltip as they were.
    const int base = m_field->text().toInt(&ok, 16);
    if (!ok)
        return;
    m_words = wordsOn(*m_drawing, base, m_correction).join(QLatin1Char(' '));
    m_brief = briefFor(base, m_drawing->PortCount(), m_correction, usualRanges(*m_drawing),
                       systemRanges()());
    // The status bar holds a line; the whole words show where the pointer rests on the field.
    m_field->setToolTip(m_ownToolTip.isEmpty() ? m_words : m_ownToolTip + u'\n' + m_words);
    // A screen reader speaks a changed description only of the control that has the focus, and
    // reads it whenever the field gets the focus: the field carries what the switch shows.
    const QString positions =
        tr("%1: %2", "the switch drawing's name, then its positions")
            .arg(m_drawing->accessibleName(), m_drawing->accessibleDescription());
    QStringList lines{positions};
    if (!m_ownDescription.isEmpty())
        lines << m_ownDescription;
    lines << m_words;
    m_field->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    tellWindow();
}

void AddressEntry::announce()
{
    QWidget *panel = m_field->parentWidget();
    if (!panel)
        return;
    // Made at the first announcement and used again. The QPointer turns null if the notice is
    // destroyed, and a new one is then made.
    if (!m_notice)
        m_notice = new SpokenNotice(panel);
    // After the field's new text, which a reader speaks first.
    m_notice->say(tr("%1: %2", "the switch drawing's name, then its positions")
                      .arg(m_drawing->accessibleName(), m_drawing->accessibleDescription()));
}

void AddressEntry::tellWindow()
{
    // A hidden field sends nothing; the Show event calls here again once it is visible.
    if (m_brief.isEmpty() || !m_field->isVisible())
        return;
    QStatusTipEvent tip(m_brief);
    // sendEvent() delivers before it returns, so the event can live on the stack. Qt passes a
    // status tip on from the field to its parents until one accepts it.
    QCoreApplication::sendEvent(m_field, &tip);
}

bool AddressEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        // The field's own context menu takes the focus for a moment: that is no leaving.
        if (m_edited && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            apply(Speech::Quiet);
        break;
    case QEvent::Hide:
        if (m_edited)
            apply(Speech::Quiet);
        break;
    case QEvent::Show:
        // The first showing puts the address the field came with into words, without applying or
        // announcing it. Later showings only send the short line again.
        if (m_words.isEmpty())
            describe();
        else
            tellWindow();
        break;
    default:
        break;
    }
    // False lets the field handle the event itself as well; the filter only looks on.
    return false;
}

} // namespace SetupCtrls

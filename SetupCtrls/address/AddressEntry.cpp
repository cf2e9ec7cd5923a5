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

using AddressRanges::Range;

namespace {

QList<Range> ioports()
{
#ifdef Q_OS_LINUX
    QFile file(QStringLiteral("/proc/ioports"));
    if (file.open(QIODevice::ReadOnly))
        return AddressRanges::fromIoports(file.readAll());
#endif
    return {};
}

AddressEntry::SystemRanges &systemRanges()
{
    static AddressEntry::SystemRanges source = ioports;
    return source;
}

QString named(const QList<Range> &ranges)
{
    QStringList names;
    for (const Range &range : ranges)
        names << QCoreApplication::translate("AddressEntry", "%1 (%2)",
                                             "a range's name, then its addresses")
                     .arg(range.name, AddressRanges::rangeText(range.first, range.last));
    return names.join(QCoreApplication::translate("AddressEntry", ", ", "between two ranges"));
}

} // namespace

AddressEntry::AddressEntry(QLineEdit &field, TBaseAddress &drawing)
    : QObject(&field), m_field(&field), m_drawing(&drawing),
      m_ownDescription(field.accessibleDescription())
{
    setObjectName(QStringLiteral("AddressEntry"));
    field.installEventFilter(this);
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
    return field.findChild<AddressEntry *>(QStringLiteral("AddressEntry"),
                                           Qt::FindDirectChildrenOnly);
}

void AddressEntry::setSystemRanges(SystemRanges source)
{
    systemRanges() = source ? std::move(source) : SystemRanges(ioports);
}

void AddressEntry::apply(Speech speech)
{
    if (!m_field || !m_drawing)
        return;
    const QString typed = m_field->text();
    m_field->setText(BaseAddressEntry::normalised(typed));
    m_drawing->setBaseAddressStr(m_field->text());
    m_edited = false;
    m_correction = BaseAddressEntry::correction(typed);
    describe();
    if (speech == Speech::Announced)
        announce();
    emit applied(m_field->text());
}

void AddressEntry::restore(const QString &address)
{
    if (!m_field || !m_drawing)
        return;
    m_field->setText(BaseAddressEntry::normalised(address));
    m_drawing->setBaseAddressStr(m_field->text());
    m_edited = false;
    m_correction.clear();
    describe();
}

QStringList AddressEntry::wordsFor(int base, int count, const QString &correction,
                                   const QList<Range> &usual, const QList<Range> &system)
{
    QStringList words;
    if (!correction.isEmpty())
        words << correction;
    words << tr("The card takes %1.").arg(AddressRanges::rangeText(base, base + count - 1));
    const QList<Range> usualMet = AddressRanges::meeting(base, count, usual);
    if (!usualMet.isEmpty())
        words << tr("A PC usually has %1 there.").arg(named(usualMet));
    const QList<Range> systemMet = AddressRanges::meeting(base, count, system);
    if (!systemMet.isEmpty())
        words << tr("This PC has %1 there.").arg(named(systemMet));
    if (usualMet.isEmpty() && systemMet.isEmpty())
        return words;
    const QList<Range> taken = usual + system;
    QStringList free;
    for (const int step : {-8, 8}) {
        if (const auto found =
                AddressRanges::nearestFree(base, step, count, taken, BaseAddressEntry::MinAddress,
                                           BaseAddressEntry::MaxAddress))
            free << QString::number(*found, 16).toUpper();
    }
    if (free.size() == 2)
        words << tr("The nearest free addresses are %1 and %2.").arg(free.at(0), free.at(1));
    else if (free.size() == 1)
        words << tr("The nearest free address is %1.").arg(free.at(0));
    return words;
}

QStringList AddressEntry::wordsOn(const TBaseAddress &drawing, int base, const QString &correction)
{
    const QList<Range> usual =
        AddressRanges::usual() + AddressRanges::parsed(drawing.KnownRanges()->Strings());
    return wordsFor(base, drawing.PortCount(), correction, usual, systemRanges()());
}

void AddressEntry::describe()
{
    bool ok = false;
    const int base = m_field->text().toInt(&ok, 16);
    if (!ok)
        return;
    m_words = wordsOn(*m_drawing, base, m_correction).join(QLatin1Char(' '));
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
    if (!m_notice)
        m_notice = new SpokenNotice(panel);
    // After the field's new text, which a reader speaks first.
    m_notice->say(tr("%1: %2", "the switch drawing's name, then its positions")
                      .arg(m_drawing->accessibleName(), m_drawing->accessibleDescription()));
}

void AddressEntry::tellWindow()
{
    if (m_words.isEmpty() || !m_field->isVisible())
        return;
    QStatusTipEvent tip(m_words);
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
        if (m_words.isEmpty())
            describe();
        else
            tellWindow();
        break;
    default:
        break;
    }
    return false;
}

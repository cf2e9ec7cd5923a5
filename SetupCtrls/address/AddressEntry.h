// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "address/AddressRanges.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;

namespace SetupCtrls {

class SpokenNotice;
class TBaseAddress;

// A base-address field and the switch drawing it sets, as one. Enter applies the typed address
// (BaseAddressEntry::keyPress), and so does the field losing the focus or its window hiding
// after an edit, as Qt's editingFinished would: the field never shows an address the drawing is
// not set for. Each address shown gets its words: what Enter changed, the range the card takes,
// what a PC usually has there and the nearest free addresses. They go into the field's accessible
// description, after the switch's positions and the field's own description, and its tooltip; a
// short line of them goes to the window's status bar (as a status tip).
class SETUPCTRLS_EXPORT AddressEntry : public QObject
{
    Q_OBJECT

public:
    // The entry of `field`, made on the first call; it lives as long as the field.
    static AddressEntry &of(QLineEdit &field, TBaseAddress &drawing);
    // The entry made for `field`, or null.
    static AddressEntry *find(const QLineEdit &field);

    QLineEdit *field() const { return m_field; }
    TBaseAddress *drawing() const { return m_drawing; }

    // Whether applying makes a screen reader speak the switch's positions: Enter does, leaving
    // the field does not, since the user is elsewhere by then.
    enum class Speech { Announced, Quiet };
    // Writes the normalised address into the field, sets the drawing to it and tells the words;
    // emits applied().
    void apply(Speech speech = Speech::Announced);
    // Shows `address` (normalised) as if applied earlier: nothing is announced or emitted.
    void restore(const QString &address);

    // The words on the address shown, sentences joined by blanks.
    QString words() const { return m_words; }
    // The words on `base` with `count` addresses among the ranges a PC usually has (and the
    // drawing's own) and those the system reports: the range, each range it meets, and the
    // nearest free base addresses below and above when it meets one. `correction` comes first.
    static QStringList wordsFor(int base, int count, const QString &correction,
                                const QList<AddressRanges::Range> &usual,
                                const QList<AddressRanges::Range> &system);

    // The words on `base` for `drawing`: its PortCount, the usual ranges with its KnownRanges,
    // and the system's ranges.
    static QStringList wordsOn(const TBaseAddress &drawing, int base, const QString &correction);

    // The same in one short line, for a status bar: the clash and the free addresses, else what
    // Enter changed, else the range.
    static QString briefFor(int base, int count, const QString &correction,
                            const QList<AddressRanges::Range> &usual,
                            const QList<AddressRanges::Range> &system);
    // The short line on the address shown.
    QString brief() const { return m_brief; }

    // Where the ranges the system reports come from; by default Linux's /proc/ioports, nothing
    // elsewhere. Tests give their own.
    using SystemRanges = std::function<QList<AddressRanges::Range>()>;
    static void setSystemRanges(SystemRanges source);

signals:
    // The user applied `address`: by Enter, or by leaving the field after an edit.
    void applied(const QString &address);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AddressEntry(QLineEdit &field, TBaseAddress &drawing);
    void describe();
    void tellWindow();
    // Makes a screen reader speak the switch's positions, whatever has the focus.
    void announce();

    QPointer<QLineEdit> m_field;
    QPointer<TBaseAddress> m_drawing;
    QPointer<SpokenNotice> m_notice;
    QString m_ownDescription;
    QString m_correction;
    QString m_words;
    QString m_brief;
    QString m_ownToolTip;
    bool m_edited = false;
};

} // namespace SetupCtrls

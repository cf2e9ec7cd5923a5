// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QSettings;

namespace SetupCtrls {

class AddressEntry;

// The last base address the user applied on each switch drawing of a main window, kept per card
// model in the user's settings under the program's application id, and shown again at the next
// start. A settings file that cannot be read, or holds no valid address, leaves the address of
// the form description; nothing is written until the user applies an address. A file that cannot
// be read is then set aside beside it, whole, as "settings.ini.damaged" (or "….damaged-2" and so
// on, when that name is taken), and a fresh one keeps the address.
class SETUPCTRLS_EXPORT AddressMemory : public QObject
{
    Q_OBJECT

public:
    // Pairs each switch drawing of `window` with the one edit field beside it (in the same panel)
    // as an address entry, shows the address kept for `model`, and keeps every address applied
    // from then on. Owned by `window`; a second call returns the first one's.
    static AddressMemory &attach(QWidget &window, const QString &model);
    static AddressMemory *find(const QWidget &window);

    // The entries found, in the window's child order.
    QList<AddressEntry *> entries() const;
    // When the address `entry` shows was applied, this run or an earlier one; invalid when it is
    // the form description's own.
    QDateTime appliedAt(const AddressEntry &entry) const;

    // The user's settings of this program: the file named after its application id (the desktop
    // file name, else the application name) in the user's configuration folder.
    static std::unique_ptr<QSettings> settings();

private:
    AddressMemory(QWidget &window, const QString &model);
    QString key(const AddressEntry &entry, const char *name) const;
    void restore(AddressEntry &entry, const QSettings &kept);
    void keep(AddressEntry &entry, const QString &address);

    QString m_model;
    QList<QPointer<AddressEntry>> m_entries;
    QHash<const AddressEntry *, QDateTime> m_appliedAt;
    // The file could not be read when the window was attached, and has not been set aside.
    bool m_unreadable = false;
};

} // namespace SetupCtrls

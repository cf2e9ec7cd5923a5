// SPDX-License-Identifier: MIT
#include "address/AddressMemory.h"

#include "address/AddressEntry.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSettings>

namespace SetupCtrls {

namespace {

QLineEdit *fieldBeside(const TBaseAddress &drawing)
{
    QWidget *panel = drawing.parentWidget();
    if (!panel)
        return nullptr;
    const QList<QLineEdit *> fields =
        panel->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return fields.size() == 1 ? fields.first() : nullptr;
}

// Only a normalised address is taken from the file: anything else is as if nothing were kept.
bool isAddress(const QString &text)
{
    bool ok = false;
    text.toInt(&ok, 16);
    return ok && BaseAddressEntry::normalised(text) == text;
}

// Renames the file at `path` to the first free name of "settings.ini.damaged",
// "settings.ini.damaged-2", ...; false when none could be taken.
bool setAside(const QString &path)
{
    for (int n = 1; n <= 99; ++n) {
        const QString aside =
            path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (QFileInfo::exists(aside))
            continue;
        return QFile::rename(path, aside);
    }
    return false;
}

} // namespace

AddressMemory::AddressMemory(QWidget &window, const QString &model)
    : QObject(&window), m_model(model)
{
    setObjectName(QStringLiteral("AddressMemory"));
    // Read once: QSettings tells a file it cannot read only to the first reader in a process,
    // and answers from its cache afterwards.
    const std::unique_ptr<QSettings> kept = settings();
    m_unreadable = kept->status() != QSettings::NoError;
    for (TBaseAddress *drawing : window.findChildren<TBaseAddress *>()) {
        QLineEdit *field = fieldBeside(*drawing);
        if (!field)
            continue;
        AddressEntry &entry = AddressEntry::of(*field, *drawing);
        m_entries.append(&entry);
        if (!m_unreadable)
            restore(entry, *kept);
        connect(&entry, &AddressEntry::applied, this,
                [this, &entry](const QString &address) { keep(entry, address); });
    }
}

AddressMemory &AddressMemory::attach(QWidget &window, const QString &model)
{
    if (AddressMemory *memory = find(window))
        return *memory;
    return *new AddressMemory(window, model);
}

AddressMemory *AddressMemory::find(const QWidget &window)
{
    return window.findChild<AddressMemory *>(QStringLiteral("AddressMemory"),
                                             Qt::FindDirectChildrenOnly);
}

QList<AddressEntry *> AddressMemory::entries() const
{
    QList<AddressEntry *> list;
    for (const QPointer<AddressEntry> &entry : m_entries) {
        if (entry)
            list.append(entry);
    }
    return list;
}

QDateTime AddressMemory::appliedAt(const AddressEntry &entry) const
{
    return m_appliedAt.value(&entry);
}

std::unique_ptr<QSettings> AddressMemory::settings()
{
    QString id = QGuiApplication::desktopFileName();
    if (id.isEmpty())
        id = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, id,
                                       QStringLiteral("settings"));
}

QString AddressMemory::key(const AddressEntry &entry, const char *name) const
{
    return QStringLiteral("%1/%2/%3")
        .arg(m_model, entry.drawing()->objectName(), QLatin1String(name));
}

void AddressMemory::restore(AddressEntry &entry, const QSettings &kept)
{
    const QString address = kept.value(key(entry, "BaseAddress")).toString();
    if (!isAddress(address))
        return;
    entry.restore(address);
    m_appliedAt.insert(
        &entry, QDateTime::fromString(kept.value(key(entry, "AppliedAt")).toString(), Qt::ISODate));
}

void AddressMemory::keep(AddressEntry &entry, const QString &address)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_appliedAt.insert(&entry, now);
    std::unique_ptr<QSettings> kept = settings();
    // A file that cannot be read would keep no address ever again: it is set aside whole, for
    // the user to look into, and a fresh one takes its place.
    if (m_unreadable || kept->status() != QSettings::NoError) {
        const QString path = kept->fileName();
        kept.reset();
        if (!setAside(path))
            return;
        m_unreadable = false;
        kept = settings();
        if (kept->status() != QSettings::NoError)
            return;
    }
    kept->setValue(key(entry, "BaseAddress"), address);
    kept->setValue(key(entry, "AppliedAt"), now.toString(Qt::ISODate));
}

} // namespace SetupCtrls

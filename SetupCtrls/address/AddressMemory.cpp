// SPDX-License-Identifier: MIT
#include "address/AddressMemory.h"

#include "address/AddressEntry.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"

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

} // namespace

AddressMemory::AddressMemory(QWidget &window, const QString &model)
    : QObject(&window), m_model(model)
{
    setObjectName(QStringLiteral("AddressMemory"));
    for (TBaseAddress *drawing : window.findChildren<TBaseAddress *>()) {
        QLineEdit *field = fieldBeside(*drawing);
        if (!field)
            continue;
        AddressEntry &entry = AddressEntry::of(*field, *drawing);
        m_entries.append(&entry);
        restore(entry);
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

void AddressMemory::restore(AddressEntry &entry)
{
    const std::unique_ptr<QSettings> kept = settings();
    if (kept->status() != QSettings::NoError)
        return;
    const QString address = kept->value(key(entry, "BaseAddress")).toString();
    if (!isAddress(address))
        return;
    entry.restore(address);
    m_appliedAt.insert(&entry, QDateTime::fromString(
                                   kept->value(key(entry, "AppliedAt")).toString(), Qt::ISODate));
}

void AddressMemory::keep(AddressEntry &entry, const QString &address)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_appliedAt.insert(&entry, now);
    const std::unique_ptr<QSettings> kept = settings();
    // A file that could not be read is not written over: what it held may be the user's.
    if (kept->status() != QSettings::NoError)
        return;
    kept->setValue(key(entry, "BaseAddress"), address);
    kept->setValue(key(entry, "AppliedAt"), now.toString(Qt::ISODate));
}

} // namespace SetupCtrls

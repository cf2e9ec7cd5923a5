// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QObject>
#include <QStringList>

namespace SetupCtrls {

// An owned list of text lines, as a form description stores it: `Lines.Strings = ( 'a' 'b' )`.
class PLATFORM_EXPORT TStringList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE setStrings NOTIFY changed)

public:
    explicit TStringList(QObject *parent = nullptr) : QObject(parent) {}

    QStringList Strings() const { return m_strings; }
    void setStrings(const QStringList &strings)
    {
        if (m_strings == strings)
            return;
        m_strings = strings;
        emit changed();
    }
    // Copies the other list's lines; the list object itself stays the same.
    void assign(const TStringList *other) { setStrings(other ? other->m_strings : QStringList()); }

    int count() const { return int(m_strings.size()); }
    // Replaces line index; a list too short for it is first padded with empty lines.
    void setString(int index, const QString &line)
    {
        if (index < 0)
            return;
        QStringList strings = m_strings;
        while (strings.size() <= index)
            strings.append(QString());
        strings[index] = line;
        setStrings(strings);
    }

signals:
    void changed();

private:
    QStringList m_strings;
};

} // namespace SetupCtrls

#pragma once

#include <QObject>
#include <QStringList>

// An owned list of text lines, as a form description stores it: `Lines.Strings = ( 'a' 'b' )`.
class TStringList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE setStrings)

public:
    explicit TStringList(QObject *parent = nullptr) : QObject(parent) {}

    QStringList Strings() const { return m_strings; }
    void setStrings(const QStringList &strings) { m_strings = strings; }
    // Copies the other list's lines; the list object itself stays the same.
    void assign(const TStringList *other) { m_strings = other ? other->m_strings : QStringList(); }

private:
    QStringList m_strings;
};

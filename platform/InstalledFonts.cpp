#include "InstalledFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

QString InstalledFonts::family(const QString &requested)
{
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(requested); found != resolved.cend())
        return *found;
    // families() only reads the list loaded at the first font; hasFamily() would run fontconfig's
    // substitution rules for every name.
    QString result = requested;
    if (!QFontDatabase::families().contains(requested, Qt::CaseInsensitive))
        result = QFontInfo(QGuiApplication::font()).family();
    resolved.insert(requested, result);
    return result;
}

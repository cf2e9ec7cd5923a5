// SPDX-License-Identifier: MIT
#include "MenuText.h"

#include "TMainMenu.h"

#include <QCoreApplication>

namespace SetupCtrls {

namespace MenuText {

QString helpCaption()
{
    //: The caption of the Help menu of a program's form, in this language: the kit's menus go
    //: before it and About into it.
    return QCoreApplication::translate("SetupCtrls::MenuText", "&Help");
}

QString withoutAccelerator(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'(' && i + 3 < caption.size() && caption.at(i + 1) == u'&' &&
            caption.at(i + 2) != u'&' && caption.at(i + 3) == u')') {
            while (!plain.isEmpty() && plain.back().isSpace())
                plain.chop(1);
            i += 3;
            continue;
        }
        if (c != u'&') {
            plain += c;
            continue;
        }
        // The character after a mark is kept: a letter it marked, or the "&" it escaped.
        if (++i < caption.size())
            plain += caption.at(i);
    }
    return plain;
}

QObject *owner(const TMainMenu &menu)
{
    return menu.parent() ? menu.parent() : const_cast<TMainMenu *>(&menu);
}

QString freeName(const QObject &owner, const QString &base)
{
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (!owner.findChild<QObject *>(name))
            return name;
    }
}

} // namespace MenuText

} // namespace SetupCtrls

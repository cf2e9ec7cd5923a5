// SPDX-License-Identifier: MIT
#include "address/SpokenNotice.h"

#include <QAccessibleWidget>

namespace SetupCtrls {

namespace {

QAccessibleInterface *notification(const QString &className, QObject *object)
{
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

// Installed before any notice is made: the base's constructor may already be asked for the
// accessible interface, which is then kept.
QWidget *withFactory(QWidget *parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(notification);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(withFactory(parent))
{
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &text)
{
    // A reader speaks a notification when it comes to show.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace SetupCtrls

// SPDX-License-Identifier: MIT
#include "PublishedProperties.h"

#include "ClassRegistry.h"
#include "FormClassName.h"
#include "FormRegistry.h"

#include <QMetaEnum>
#include <QObject>
#include <QStringList>
#include <QVariant>

using namespace SetupCtrls;

namespace PublishedProperties {

namespace {
// Reads a component's properties through Qt's meta-object system and words their types and values
// as a form description does. of() climbs from a class to the first one whose name starts with Q
// and lists what the classes below it declare; the other functions take one property at a time.
// typeText and valueText deal with events before anything else, and valueText asks ownedObject
// whether an object is held or merely referred to.
bool isQtClass(const QMetaObject *meta)
{
    return meta->className()[0] == 'Q';
}

// A quote inside the text is doubled: it's becomes 'it''s'.
QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}
} // namespace

QList<QMetaProperty> of(const QMetaObject *meta)
{
    QList<const QMetaObject *> chain;
    // Prepending while climbing puts the base class first. The climb also ends at a null
    // superclass.
    for (; meta && !isQtClass(meta); meta = meta->superClass())
        chain.prepend(meta);
    QList<QMetaProperty> properties;
    for (const QMetaObject *cls : std::as_const(chain)) {
        // propertyCount() includes inherited properties, so counting starts at the class's own
        // offset: offset 5 and count 8 give 5, 6 and 7.
        for (int i = cls->propertyOffset(); i < cls->propertyCount(); ++i)
            properties.append(cls->property(i));
    }
    return properties;
}

bool isEvent(const QMetaProperty &property)
{
    return FormRegistry::isEvent(property);
}

QString typeText(const QMetaProperty &property)
{
    if (isEvent(property))
        return QStringLiteral("event");
    QString type = QString::fromLatin1(formClassName(property.typeName()));
    // Takes off one pointer star, so "TFont*" becomes "TFont"; trimmed() removes a space left
    // before it.
    if (type.endsWith(QLatin1Char('*')))
        type.chop(1);
    return type.trimmed();
}

QObject *ownedObject(const QObject *component, const QMetaProperty &property)
{
    // Tested before the read, so a property of another type is turned down without calling its
    // getter.
    if (!(property.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    // A component the description names is referred to, even where the component is its owner.
    QObject *object = property.read(component).value<QObject *>();
    // Both tests are needed: the object must be the component's child, and its class must not be a
    // registered component class.
    return object && object->parent() == component &&
                   !ClassRegistry::contains(formClassName(*object->metaObject()))
               ? object
               : nullptr;
}

QString valueText(const QObject *component, const QMetaProperty &property)
{
    if (isEvent(property))
        return {};
    const QVariant value = property.read(component);
    if (property.isEnumType()) {
        // Flags come first because a set can have several names: valueToKeys gives "A|B", which
        // becomes "[A, B]".
        const QMetaEnum enumerator = property.enumerator();
        if (enumerator.isFlag())
            return QLatin1Char('[') +
                   QString::fromLatin1(enumerator.valueToKeys(value.toInt())).replace('|', ", ") +
                   QLatin1Char(']');
        // valueToKey gives null for a number without a name, and the text is then empty.
        return QString::fromLatin1(enumerator.valueToKey(value.toInt()));
    }
    if (property.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        if (!object)
            return {};
        // A held object shows its class in brackets, such as (TFont); a reference shows the
        // object's name.
        if (ownedObject(component, property))
            return QStringLiteral("(%1)").arg(
                QString::fromLatin1(formClassName(*object->metaObject())));
        return object->objectName();
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // 17 significant digits are enough to read the same double back: 0.5 stays 0.5, while 0.1
        // is written 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QByteArray:
        return QStringLiteral("{ %1 bytes }").arg(value.toByteArray().size());
    case QMetaType::QStringList: {
        // Each item is quoted by itself, so the items a and b give ( 'a' 'b' ).
        QStringList items = value.toStringList();
        for (QString &item : items)
            item = quoted(item);
        return QStringLiteral("( %1 )").arg(items.join(QLatin1Char(' ')));
    }
    default:
        return value.toString();
    }
}

} // namespace PublishedProperties

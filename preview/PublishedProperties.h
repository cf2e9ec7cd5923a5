// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaProperty>
#include <QString>

class QObject;

// The properties a component publishes to form descriptions: the ones its own classes declare,
// down to the first Qt class it derives from, base class first.
namespace PublishedProperties {

QList<QMetaProperty> of(const QMetaObject *meta);

// An event is a property whose value is a function.
bool isEvent(const QMetaProperty &property);

// The property's type as the component reference names it: "event" for an event, a class
// without its pointer.
QString typeText(const QMetaProperty &property);

// A sub-object the component owns and publishes, such as a font or a picture; not a component.
QObject *ownedObject(const QObject *component, const QMetaProperty &property);

// The value as a form description would spell it: enumerations by name, booleans True and
// False, strings quoted, references by component name; empty for an event or no reference.
QString valueText(const QObject *component, const QMetaProperty &property);

} // namespace PublishedProperties

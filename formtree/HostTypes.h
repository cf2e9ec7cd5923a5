// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <optional>

namespace SetupCtrls {

// What moc tells of a program's own classes in the metatypes file of its target
// (qt_extract_metatypes): each class's base and the slots and invokable methods it declares. The
// build-time check finds there the handlers a form's root offers, which are the program's C++.
namespace HostTypes {

struct Class
{
    // The QObject base, as the class declaration spells it; a class of the kit by its form class
    // name (formClassName), however the declaration qualifies it.
    QByteArray base;
    QList<FormSchema::Method> methods;
};

// By qualified class name ("TCardForm", "card::TCardForm").
using Classes = QHash<QByteArray, Class>;

// Throws FormError for a file that is no metatypes file.
Classes read(const QByteArray &json);

// The class itself or the nearest of its bases that the schema knows; empty when none is.
QByteArray nearestKnown(const QByteArray &className, const Classes &classes,
                        const FormSchema::Schema &schema);

// Every method a handler of an object of the class may name, its bases' included, as the reader
// finds them in the class's meta-object; nothing when a base is neither among the classes nor a
// class of the schema whose methods it knows.
std::optional<QList<FormSchema::Method>>
methodsOf(const QByteArray &className, const Classes &classes, const FormSchema::Schema &schema);

} // namespace HostTypes

} // namespace SetupCtrls

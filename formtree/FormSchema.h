// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace SetupCtrls {

// What the form reader knows of the classes a description may name, as a file the kit writes when
// it is built (setup-form-schema) and installs, so that setup-form-compile can check a description
// without linking a widget.
namespace FormSchema {

struct Property
{
    // How the reader takes a value: Holder is a read-only object a dotted path leads into
    // (Font.Height), Picture the bytes of a picture (a graphic class name, then its data).
    enum Kind {
        Int,
        Bool,
        Float,
        String,
        List,
        Binary,
        Picture,
        Enum,
        Set,
        Reference,
        Holder,
        Event,
        Unsupported
    };
    Kind kind = Unsupported;
    bool writable = true;
    // The class a Reference must be, or a Holder holds; empty for any.
    QByteArray className;
    // The words of an Enum or Set, and the number each stands for.
    QList<QByteArray> values;
    QList<int> numbers;
    // The parameter types a handler of an Event takes, as the reader names them ("QObject*").
    QList<QByteArray> parameters;
    // The C++ type, for the message about a type the reader cannot set.
    QByteArray typeName;
};

// A method a handler name may name: a slot or Q_INVOKABLE method, with its parameter types as its
// class spells them.
struct Method
{
    QByteArray name;
    QList<QByteArray> parameters;
};

struct Class
{
    // The class itself first, then its bases up to QObject.
    QList<QByteArray> inherits;
    // A control takes Left, Top, Width, Height, TabOrder, Visible and Enabled.
    bool control = false;
    QHash<QByteArray, Property> properties;
    // For a class a form's root may be: every method of it and its bases that a handler may name.
    // Unknown for the other classes.
    std::optional<QList<Method>> methods;
};

struct Schema
{
    // A class name a description may create, and the class it creates.
    QHash<QByteArray, QByteArray> registered;
    QHash<QByteArray, Class> classes;
    // Words any integer property may take (clBtnFace), whatever their case.
    QList<QByteArray> identifiers;
    // The class a form's own root is checked as when the schema does not know the root's class:
    // a program's main window, whose handlers are its own C++.
    QByteArray hostClass;
};

PLATFORM_EXPORT QByteArray write(const Schema &schema);
// Throws FormError for a file that is no schema.
PLATFORM_EXPORT Schema read(const QByteArray &json);

} // namespace FormSchema

} // namespace SetupCtrls

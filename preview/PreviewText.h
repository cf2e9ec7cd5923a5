// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// A form description made loadable without the program it belongs to. Its root takes the
// previewer's class, and its event assignments, which name handlers of that program, are left
// out line for line, so that every fault the reader finds keeps the line it has in the file.
class PreviewText
{
public:
    struct Handler
    {
        int line = 0;
        QByteArray component;
        QByteArray event;
        QByteArray handler;
    };
    // Whether the class's property of that name is an event.
    using EventTest = std::function<bool(const QByteArray &className, const QByteArray &property)>;

    static PreviewText prepare(const QByteArray &description, const QByteArray &rootClass,
                               const EventTest &isEvent);

    QByteArray text;
    // The class the description names for its root; empty when it names none.
    QByteArray rootClass;
    QList<Handler> handlers;
};

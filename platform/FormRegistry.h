// SPDX-License-Identifier: MIT
#pragma once

#include "FormSchema.h"
#include "PlatformExport.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

namespace SetupCtrls {

// What a form description may name besides classes (ClassRegistry): the identifiers an integer
// property takes (clBtnFace) and the event types a handler name is bound to. They are registered
// with the classes that use them, before a description is read: StandardClasses::registerAll for
// the platform's own. The form reader, the schema of the build-time check and the previewer ask
// here what a property is.
class PLATFORM_EXPORT FormRegistry
{
public:
    // An identifier a description may write for the value of an integer property, such as
    // clBtnFace for a colour.
    struct Identifier
    {
        const char *name;
        int value;
    };
    // Makes identifiers usable for every integer property, whatever their case. The list is named
    // by kind, the type of its values ("TColor"), and read where it lies, so it must last as long
    // as the program: a table of constants. Registering a kind again replaces its list.
    static void registerIdentifiers(const char *kind, std::span<const Identifier> identifiers);
    static std::optional<int> identifierValue(const QByteArray &word);
    static QList<QByteArray> identifierNames();

    // Makes a std::function event type assignable from a handler name. The handler must be a
    // slot or Q_INVOKABLE of the root with exactly these parameter types.
    template <typename... Args> static void registerEventType()
    {
        using Fn = std::function<void(Args...)>;
        registerEventBinder(
            QMetaType::fromType<Fn>(), {parameterOf<Args>()...},
            [](QObject *target, int methodIndex) {
                QPointer<QObject> guard(target);
                return QVariant::fromValue(Fn([guard, methodIndex](Args... args) {
                    if (!guard)
                        return;
                    void *argv[] = {nullptr, const_cast<void *>(static_cast<const void *>(
                                                 std::addressof(args)))...};
                    guard->qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex, argv);
                }));
            });
    }

    // The same for an event that returns a value; a handler declared without that result type
    // gives the default value.
    template <typename R, typename... Args> static void registerResultEventType()
    {
        using Fn = std::function<R(Args...)>;
        registerEventBinder(
            QMetaType::fromType<Fn>(), {parameterOf<Args>()...},
            [](QObject *target, int methodIndex) {
                QPointer<QObject> guard(target);
                const bool returnsR = target->metaObject()->method(methodIndex).returnMetaType() ==
                                      QMetaType::fromType<R>();
                return QVariant::fromValue(Fn([guard, methodIndex, returnsR](Args... args) {
                    R result{};
                    if (!guard)
                        return result;
                    void *argv[] = {
                        returnsR ? &result : nullptr,
                        const_cast<void *>(static_cast<const void *>(std::addressof(args)))...};
                    guard->qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex, argv);
                    return result;
                }));
            });
    }

    // A handler parameter matches by its type, however the handler spells it (a flag set may be
    // written by its own name or as QFlags<...>); a reference parameter also by the '&'.
    struct Parameter
    {
        QByteArray name;
        QMetaType type;
        bool reference = false;

        bool matches(const QMetaMethod &method, int index) const;
    };
    using EventBinder = std::function<QVariant(QObject *target, int methodIndex)>;
    static void registerEventBinder(QMetaType eventType, QList<Parameter> parameters,
                                    EventBinder binder);

    // Whether the property is an event: its type is a registered event type.
    static bool isEvent(const QMetaProperty &property);
    // The parameters and binder of a registered event type; null for another type.
    struct EventBinding
    {
        QList<Parameter> parameters;
        EventBinder binder;
    };
    static const EventBinding *eventBinding(QMetaType type);

    // The property as the form's rules take it (FormRules): its kind, its words, its class.
    static FormSchema::Property describe(const QMetaProperty &property);

private:
    template <typename T> static Parameter parameterOf()
    {
        const QMetaType type = QMetaType::fromType<std::remove_cvref_t<T>>();
        if constexpr (std::is_lvalue_reference_v<T>)
            return {QByteArray(type.name()) + '&', type, true};
        else
            return {type.name(), type, false};
    }
};

} // namespace SetupCtrls

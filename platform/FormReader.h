// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <type_traits>

// Reads the classic text form description into an existing root object:
//
//   object MainForm: TMainForm
//     Caption = 'Setup'
//     Font.Height = -11
//     object BoardImage1: TBoardImage
//       First = Base
//       Picture.Data = { 0A544A504547496D616765... }
//     end
//   end
//
// Nested objects are created by class name (ClassRegistry), named, placed inside the enclosing
// object and given their properties in file order through the meta-object system. Object
// references and event-handler names are resolved once every object exists. While properties are
// applied, every object created and the root are flagged as loading.
//
// The texts a user reads (FormTexts: captions, titles, lines, ...) are set in the language of the
// installed translators, with the form's class as their context; a text they lack stays as written.
//
// Throws FormError naming the line of the first fault, and the description by sourceName, or by
// the name a compiled form was compiled from ("MainForm.form"); objects created before it are
// deleted, so nothing half-built survives.
//
// A program embeds the compiled form of its description instead (compile(), at build time:
// setupctrls_add_forms in CMake), which reads without parsing; both forms are read alike.
//
// The classes (ClassRegistry), identifiers and event types a description names are registered
// with the classes that use them, before it is read: StandardClasses::registerAll for the
// platform's own.
class PLATFORM_EXPORT FormReader
{
public:
    static void read(QObject *root, const QByteArray &description, const QString &sourceName = {});

    // The same for a description that stays in memory as long as the objects read from it, such
    // as a resource compiled into the program: their binary data is used where it lies.
    static void readInPlace(QObject *root, QByteArrayView description,
                            const QString &sourceName = {});

    // While a property is set from a description, the description's name and the property's line
    // ("MainForm.form:12", or "line 12" for a description without a name); empty otherwise. For a
    // component that reports a fault of its own as it is read.
    static QString placeBeingRead();

    // The compiled form of a text description; throws FormError for a fault in its syntax. Faults
    // found while loading it still name the line of the text, and the text by sourceName.
    static QByteArray compile(const QByteArray &text, const QString &sourceName = {});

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
    };
    using EventBinder = std::function<QVariant(QObject *target, int methodIndex)>;
    static void registerEventBinder(QMetaType eventType, QList<Parameter> parameters,
                                    EventBinder binder);

    // What was registered, for the schema that checks descriptions at build time.
    static bool isEventType(QMetaType type);
    static QList<QByteArray> identifierNames();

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

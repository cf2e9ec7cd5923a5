#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "FormReader.h"
#include "StandardClasses.h"
#include "TBaseAddress.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"

namespace SetupCtrls {

namespace {

template <typename T> QByteArray parameterTypeName()
{
    if constexpr (std::is_lvalue_reference_v<T>)
        return QByteArray(QMetaType::fromType<std::remove_cvref_t<T>>().name()) + '&';
    else
        return QMetaType::fromType<T>().name();
}

// Events that return a value; a handler declared without that return type gives the default.
template <typename R, typename... Args> void registerResultEventType()
{
    using Fn = std::function<R(Args...)>;
    FormReader::registerEventBinder(
        QMetaType::fromType<Fn>(), {parameterTypeName<Args>()...},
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

} // namespace

void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>("TBoardImage");
    ClassRegistry::registerClass<TBaseAddress>("TBaseAddress");
    ClassRegistry::registerClass<TBoardHighlight>("TBoardHighlight");
    ClassRegistry::registerClass<TRadioPanel>("TRadioPanel");
    ClassRegistry::registerClass<TSetupSupporter>("TSetupSupporter");
    registerResultEventType<QString, QObject *, int>();
    registerResultEventType<QString, QObject *, quint8, bool &>();
}

} // namespace SetupCtrls

#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "FormReader.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

namespace StandardClasses {

void registerAll()
{
    ClassRegistry::registerClass<TMainMenu>("TMainMenu");
    ClassRegistry::registerClass<TMenuItem>("TMenuItem");
    FormReader::registerEventType<QObject *>();
    FormReader::registerEventType<QObject *, QChar &>();
}

} // namespace StandardClasses

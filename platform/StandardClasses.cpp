#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "TEdit.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

namespace StandardClasses {

void registerAll()
{
    ClassRegistry::registerClass<TEdit>("TEdit");
    ClassRegistry::registerClass<TMainMenu>("TMainMenu");
    ClassRegistry::registerClass<TMenuItem>("TMenuItem");
}

} // namespace StandardClasses

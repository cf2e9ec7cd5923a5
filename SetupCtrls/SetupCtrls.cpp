#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "StandardClasses.h"
#include "TBaseAddress.h"
#include "TBoardImage.h"

namespace SetupCtrls {

void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>("TBoardImage");
    ClassRegistry::registerClass<TBaseAddress>("TBaseAddress");
}

} // namespace SetupCtrls

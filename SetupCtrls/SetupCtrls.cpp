#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "StandardClasses.h"
#include "TBoardImage.h"

namespace SetupCtrls {

void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>("TBoardImage");
}

} // namespace SetupCtrls

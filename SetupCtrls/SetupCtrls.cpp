#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "StandardClasses.h"
#include "TBaseAddress.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"

namespace SetupCtrls {

void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>("TBoardImage");
    ClassRegistry::registerClass<TBaseAddress>("TBaseAddress");
    ClassRegistry::registerClass<TBoardHighlight>("TBoardHighlight");
    ClassRegistry::registerClass<TRadioPanel>("TRadioPanel");
}

} // namespace SetupCtrls

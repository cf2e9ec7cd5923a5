// SPDX-License-Identifier: MIT
#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "FormRegistry.h"
#include "StandardClasses.h"
#include "address/TBaseAddress.h"
#include "board/HighlightAccessible_p.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"
#include "sheet/SettingsSheetMenu_p.h"
#include "support/TSetupMainForm.h"
#include "support/TSetupSupporter.h"

namespace SetupCtrls {

void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>("TBoardImage");
    ClassRegistry::registerClass<TBaseAddress>("TBaseAddress");
    ClassRegistry::registerClass<TBoardHighlight>("TBoardHighlight");
    HighlightAccessible::install();
    ClassRegistry::registerClass<TRadioPanel>("TRadioPanel");
    ClassRegistry::registerClass<TSetupSupporter>("TSetupSupporter");
    FormRegistry::registerResultEventType<QString, QObject *, int>();
    FormRegistry::registerResultEventType<QString, QObject *, quint8, bool &>();
    TSetupMainForm::setFirstActivationExtension(SettingsSheetMenu::install);
}

} // namespace SetupCtrls

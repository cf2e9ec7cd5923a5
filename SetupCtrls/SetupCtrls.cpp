// SPDX-License-Identifier: MIT
#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "FocusStyle.h"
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

// Registers the library's component classes and two event signatures, and installs the helpers
// that work across forms, in one fixed sequence with no condition and no result.
void registerClasses()
{
    StandardClasses::registerAll();
    ClassRegistry::registerClass<TBoardImage>();
    ClassRegistry::registerClass<TBaseAddress>();
    ClassRegistry::registerClass<TBoardHighlight>();
    HighlightAccessible::install();
    FocusStyle::install();
    ClassRegistry::registerClass<TRadioPanel>();
    ClassRegistry::registerClass<TSetupSupporter>();
    FormRegistry::registerResultEventType<QString, QObject *, int>();
    // A handler of this signature can give an answer back through the bool reference.
    FormRegistry::registerResultEventType<QString, QObject *, quint8, bool &>();
    // The function is handed over here, not called.
    TSetupMainForm::setFirstActivationExtension(SettingsSheetMenu::install);
}

} // namespace SetupCtrls

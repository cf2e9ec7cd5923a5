// SPDX-License-Identifier: MIT
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "Events.h"
#include "FormRegistry.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TColor.h"
#include "TEdit.h"
#include "TFont.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TPopupMenu.h"

namespace SetupCtrls {

namespace StandardClasses {

// Registers with ClassRegistry and FormRegistry what form descriptions refer to: the component
// classes first, then the colour and font identifiers, then a signature for each kind of event
// handler. It holds no state of its own and passes everything on to those registries.
void registerAll()
{
    ClassRegistry::registerClass<TButton>();
    ClassRegistry::registerClass<TCheckBox>();
    ClassRegistry::registerClass<TLabel>();
    ClassRegistry::registerClass<TEdit>();
    ClassRegistry::registerClass<TMainMenu>();
    ClassRegistry::registerClass<TMemo>();
    ClassRegistry::registerClass<TMenuItem>();
    ClassRegistry::registerClass<TPopupMenu>();
    TColors::registerIdentifiers();
    TFont::registerIdentifiers();
    // The event types of Events.h, which the controls and forms publish.
    FormRegistry::registerEventType<QObject *>();
    FormRegistry::registerEventType<QObject *, QChar &>();
    FormRegistry::registerEventType<QObject *, Controls::TMouseButton, Controls::TShiftState, int,
                                    int>();
    FormRegistry::registerEventType<QObject *, Controls::TShiftState, int, int>();
    // The reference parameters bring a handler's answer back to the caller: TControl reads the
    // width, the height and the flag after its OnCanResize handler returns.
    FormRegistry::registerEventType<QObject *, int &, int &, bool &>();
    FormRegistry::registerEventType<QObject *, int &, int &, int &, int &>();
}

} // namespace StandardClasses

} // namespace SetupCtrls

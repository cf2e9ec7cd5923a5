// SPDX-License-Identifier: MIT
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "Events.h"
#include "FormReader.h"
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

namespace StandardClasses {

// Fills the registries that form descriptions are read with: component classes by name, then
// colour and font identifiers, then the parameter lists of the event types. A class or event type
// that is not registered here has to be registered elsewhere before a form uses it.
void registerAll()
{
    ClassRegistry::registerClass<TButton>("TButton");
    ClassRegistry::registerClass<TCheckBox>("TCheckBox");
    ClassRegistry::registerClass<TLabel>("TLabel");
    ClassRegistry::registerClass<TEdit>("TEdit");
    ClassRegistry::registerClass<TMainMenu>("TMainMenu");
    ClassRegistry::registerClass<TMemo>("TMemo");
    ClassRegistry::registerClass<TMenuItem>("TMenuItem");
    ClassRegistry::registerClass<TPopupMenu>("TPopupMenu");
    TColors::registerIdentifiers();
    TFont::registerIdentifiers();
    // The event types of Events.h, which the controls and forms publish.
    FormReader::registerEventType<QObject *>();
    FormReader::registerEventType<QObject *, QChar &>();
    // The signature with a button serves mouse presses and releases; the next one, without a
    // button, serves moves.
    FormReader::registerEventType<QObject *, Controls::TMouseButton, Controls::TShiftState, int,
                                  int>();
    FormReader::registerEventType<QObject *, Controls::TShiftState, int, int>();
    // The reference parameters carry the handler's answer back, as TControl::resizeEvent reads the
    // width, height and permission after the call.
    FormReader::registerEventType<QObject *, int &, int &, bool &>();
    FormReader::registerEventType<QObject *, int &, int &, int &, int &>();
}

} // namespace StandardClasses

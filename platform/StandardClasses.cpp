#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TPopupMenu.h"

namespace StandardClasses {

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
}

} // namespace StandardClasses

#include "trovana/ui/editors/edit/startup.h"

#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/controls/cursors.h"

namespace trovana::ui {

void StartEditFramework(Startup& startup) {
  cxRegisterCursor(startup, crcxEditMouseWheel, L"CXEDIT_MOUSEWHEEL");

  auto* controller = NewIn<TcxEditStyleController>(nullptr);
  SetDefaultStyleController(controller);
  startup.OnShutdown([controller] { controller->Free(); });

  DataResourceStringHook = cxGetLocalizedResString;
  startup.OnShutdown([] { DataResourceStringHook = nullptr; });

  startup.RegisterClasses<TcxEditRepository, TcxEditStyleController>();
  startup.OnShutdown(ReleaseDefaultEditRepository);
}

void RegisterEditProperties(Startup& startup, TClass propertiesClass, std::wstring_view text) {
  GetEditPropertiesRegistry().AddClass(propertiesClass, text);
  startup.OnShutdown([=] { GetEditPropertiesRegistry().RemoveClass(propertiesClass); });
}

}  // namespace trovana::ui

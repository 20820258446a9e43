#include "trovana/ui/editors/library.h"

#include "trovana/ui/data/library.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/solid_brushes.h"

namespace trovana::ui {

void StartEditors(Startup& startup) {
  if (!startup.Begin("editors")) return;
  StartData(startup);
  RegisterEditorStrings(startup);
  startup.OnShutdown(ReleaseCachedSolidBrushes);
  InstallPopupHooks();
  startup.OnShutdown(RemovePopupHooks);
  StartEditFramework(startup);
  RegisterFilterControlStrings(startup);
  startup.OnShutdown(ReleaseFormatController);
  startup.RegisterClasses<TcxButton>();
}

}  // namespace trovana::ui

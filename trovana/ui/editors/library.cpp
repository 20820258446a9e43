#include "trovana/ui/editors/library.h"

#include "trovana/ui/data/library.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/editors/dropdown/registration.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/solid_brushes.h"

namespace trovana::ui {
namespace {

void RegisterTextEditors(Startup& startup) {
  startup.RegisterClasses<TcxTextEdit, TcxMaskEdit>();
  RegisterEditProperties(startup, ClassOf<TcxTextEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryTextItem));
  RegisterEditProperties(startup, ClassOf<TcxMaskEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryMaskItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxTextEditProperties>(),
                           FilterEditHelperOf<TcxFilterTextEditHelper>());
  RegisterFilterEditHelper(startup, ClassOf<TcxMaskEditProperties>(),
                           FilterEditHelperOf<TcxFilterMaskEditHelper>());
}

}  // namespace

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
  RegisterTextEditors(startup);
  RegisterDropDownEditors(startup);
  startup.RegisterClasses<TcxButton>();
}

}  // namespace trovana::ui

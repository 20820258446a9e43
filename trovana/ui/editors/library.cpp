#include "trovana/ui/editors/library.h"

#include "trovana/ui/data/library.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

void StartEditors(Startup& startup) {
  if (!startup.Begin("editors")) return;
  StartData(startup);
  RegisterEditorStrings(startup);
}

}  // namespace trovana::ui

#include "trovana/ui/foundation/library.h"

#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/library.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/look/startup.h"

namespace trovana::ui {

void StartFoundation(Startup& startup) {
  if (!startup.Begin("foundation")) return;
  StartStandard(startup);
  StartLooks(startup);
  cxRegisterCursors(startup);
  startup.OnShutdown(cxReleaseSharedMessageWindow);
}

}  // namespace trovana::ui

#include "trovana/ui/foundation/library.h"

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

void StartFoundation(Startup& startup) {
  if (!startup.Begin("foundation")) return;
}

}  // namespace trovana::ui

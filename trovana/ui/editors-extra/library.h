#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Starts the further editors, the default editor of each value type, and all that they stand on.
void StartEditorsExtra(Startup& startup);

}  // namespace trovana::ui

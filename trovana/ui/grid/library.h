#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Starts the grid, the filter control and all that they stand on.
void StartGrid(Startup& startup);

}  // namespace trovana::ui

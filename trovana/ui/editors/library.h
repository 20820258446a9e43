#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Starts the editor framework, the text editors and all that they stand on.
void StartEditors(Startup& startup);

}  // namespace trovana::ui

#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Starts the control foundation, and the libraries that it stands on.
void StartFoundation(Startup& startup);

}  // namespace trovana::ui

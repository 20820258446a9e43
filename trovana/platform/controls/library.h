#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana {

// Creates the application and the screen, on the thread that is to run the message loop.
void StartControls(Startup& startup);

}  // namespace trovana

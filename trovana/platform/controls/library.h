#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana {

// Starts the controls library and the graphics below it: creates the application and the screen,
// on the thread that is to run the message loop.
void StartControls(Startup& startup);

}  // namespace trovana

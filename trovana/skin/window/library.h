#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::winskin {

// Starts the window skinning engine: the class that forms may name, and the skin manager's end.
void StartWindowSkins(Startup& startup);

}  // namespace trovana::winskin

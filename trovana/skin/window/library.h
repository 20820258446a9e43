#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::winskin {

// Starts the window skinning engine: the class that forms may name, the skin manager's end, and
// the libraries that it stands on.
void StartWindowSkins(Startup& startup);

}  // namespace trovana::winskin

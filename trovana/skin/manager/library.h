#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::skin {

// Starts the skin manager library: its picture format, the classes that forms may name, and the
// libraries that it stands on.
void StartSkinManager(Startup& startup);

}  // namespace trovana::skin

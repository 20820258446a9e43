#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::skin {

// Starts the skin manager library: its picture format, and the classes that forms may name.
void StartSkinManager(Startup& startup);

}  // namespace trovana::skin

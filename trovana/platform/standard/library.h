#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana {

// Starts the stock controls and dialogs, which it makes known to form streaming, and the libraries
// that they stand on.
void StartStandard(Startup& startup);

}  // namespace trovana

#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana {

// Makes the stock controls and dialogs known to form streaming.
void StartStandard(Startup& startup);

}  // namespace trovana

#pragma once

#include <vector>

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Starts the tab and page controls with their nine styles, and the libraries that they stand on.
void StartPageControl(Startup& startup);

// The classes of other libraries' controls that hold tab controls; each library enters its own.
std::vector<TClass>& PageControlRegisteredClasses();

}  // namespace trovana::ui

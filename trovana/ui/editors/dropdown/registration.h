#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Offers the drop-down editors to forms, columns and filters; a step of the library's start-up.
void RegisterDropDownEditors(Startup& startup);

}  // namespace trovana::ui

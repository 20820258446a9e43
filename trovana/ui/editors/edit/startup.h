#pragma once

#include "trovana/platform/core/startup.h"

namespace trovana::ui {

// Sets up what all editors share; a step of the library's start-up.
void StartEditFramework(Startup& startup);

// Offers a kind of editor to columns, under a "name|description" text, while the guard lasts.
void RegisterEditProperties(Startup& startup, TClass propertiesClass, std::wstring_view text);

}  // namespace trovana::ui

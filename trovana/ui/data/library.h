#pragma once

namespace trovana {
class Startup;
}

namespace trovana::ui {

// Starts the data library: its value types and texts, and the libraries that it stands on.
void StartData(Startup& startup);

}  // namespace trovana::ui

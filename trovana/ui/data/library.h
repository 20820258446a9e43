#pragma once

namespace trovana {
class Startup;
}

namespace trovana::ui {

// Registers the value types and the texts of the data library.
void StartData(Startup& startup);

}  // namespace trovana::ui

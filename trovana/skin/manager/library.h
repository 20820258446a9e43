#pragma once

namespace trovana {
class Startup;
}

namespace trovana::skin {

// Starts the skin manager library: its picture format, and the classes that forms may name.
void StartSkinManager(Startup& startup);

}  // namespace trovana::skin

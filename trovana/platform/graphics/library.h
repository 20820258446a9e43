#pragma once

namespace trovana {

class Startup;

// Registers the picture formats, and the classes that forms may name.
void StartGraphics(Startup& startup);

}  // namespace trovana

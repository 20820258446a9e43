#pragma once

namespace trovana {

class Startup;

// Starts the graphics library: its picture formats, and the classes that forms may name.
void StartGraphics(Startup& startup);

}  // namespace trovana

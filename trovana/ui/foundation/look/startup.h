#pragma once

namespace trovana {
class Startup;
}

namespace trovana::ui {

// The part of StartFoundation that concerns drawing: the PNG format, the classes that forms may
// name, and following the desktop's colours and theme.
void StartLooks(Startup& startup);

}  // namespace trovana::ui

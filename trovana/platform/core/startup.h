#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "trovana/platform/core/object.h"

namespace trovana {

// Keeps the libraries running: what their start-up functions register is undone, in reverse order,
// when this guard ends. A program holds one for as long as it uses them.
//
//   Startup startup;
//   ui::StartGrid(startup);
//
// A library's function starts those it stands on, and does nothing when called a second time:
//
//   void StartGrid(Startup& startup) {
//     if (!startup.Begin("grid")) return;
//     StartEditors(startup);
//     startup.RegisterClasses<TcxGrid, TcxGridLevel>();
//     startup.OnShutdown(ReleaseCursors);
//   }
class Startup {
 public:
  Startup() = default;
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;
  ~Startup();

  // False when the library runs already, under this guard or another. The name is a literal.
  bool Begin(std::string_view library);

  void OnShutdown(std::function<void()> step);

  // Makes classes known to form streaming by their names.
  template <class... Classes>
  void RegisterClasses() {
    (Register(ClassOf<Classes>()), ...);
  }

 private:
  void Register(TClass added);

  std::vector<std::function<void()>> FShutdownSteps;
};

}  // namespace trovana

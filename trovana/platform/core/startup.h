#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "trovana/platform/core/object.h"

namespace trovana {

class StartupUnit;

// Keeps the libraries running: what their start-up functions register is undone, in reverse order,
// when this guard ends. A program holds one for as long as it uses them.
//
//   Startup startup;
//   ui::StartGrid(startup);
//
// A library's function starts those it stands on, and does nothing when called a second time
// beyond holding its units (StartupUnit, below):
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

  // Holds the unit until this guard ends; see StartupUnit.
  void Start(StartupUnit& unit);

  // Makes classes known to form streaming by their names.
  template <class... Classes>
  void RegisterClasses() {
    (Register(ClassOf<Classes>()), ...);
  }

 private:
  void Register(TClass added);

  std::vector<std::function<void()>> FShutdownSteps;
};

// A part of a library that every guard asking for the library holds: it starts with the first of
// them and stops when the last of them ends, whichever that is. A library's function starts its
// units, after the libraries that they need, before it asks whether it runs already.
//
//   constinit StartupUnit sClock{ReadTicks, ReleaseTimer};
//
//   void StartClocks(Startup& startup) {
//     StartControls(startup);
//     startup.Start(sClock);
//     if (!startup.Begin("clocks")) return;
//     ...
//   }
class StartupUnit {
 public:
  using Step = void (*)();

  // Either step may be null.
  constexpr StartupUnit(Step start, Step stop) : FStart(start), FStop(stop) {}
  StartupUnit(const StartupUnit&) = delete;
  StartupUnit& operator=(const StartupUnit&) = delete;

  // The number of guards that hold it; 0 while it is stopped.
  int Users() const { return FUsers; }

 private:
  friend class Startup;

  Step FStart;
  Step FStop;
  int FUsers = 0;
};

}  // namespace trovana

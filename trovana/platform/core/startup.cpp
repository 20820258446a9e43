#include "trovana/platform/core/startup.h"

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"

namespace trovana {
namespace {

constinit std::vector<std::string_view> runningLibraries;

}  // namespace

Startup::~Startup() {
  while (!FShutdownSteps.empty()) {
    try {
      TakeItem(FShutdownSteps, CountOf(FShutdownSteps) - 1)();
    } catch (...) {
      ReportCurrentException();
    }
  }
}

bool Startup::Begin(std::string_view library) {
  if (HasItem(runningLibraries, library)) return false;
  runningLibraries.push_back(library);
  OnShutdown([library] { std::erase(runningLibraries, library); });
  return true;
}

void Startup::OnShutdown(std::function<void()> step) { FShutdownSteps.push_back(std::move(step)); }

void Startup::Start(StartupUnit& unit) {
  // A start that fails leaves the unit stopped, and the next guard tries again.
  if (unit.FUsers == 0 && unit.FStart) unit.FStart();
  ++unit.FUsers;
  OnShutdown([&unit] {
    if (--unit.FUsers == 0 && unit.FStop) unit.FStop();
  });
}

void Startup::Register(TClass added) {
  ClassRegistry::Add(added);
  OnShutdown([added] { ClassRegistry::Remove(added); });
}

}  // namespace trovana

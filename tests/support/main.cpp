#include "tests/support/runner/backtrace.h"
#include "tests/support/runner/runner.h"
#include "trovana/platform/core/startup.h"

namespace trovana {
void StartLibraries(Startup& startup);  // The build writes it for each program.
}

int main(int argc, char** argv) {
  trovana::test::ReportCrashes();
  trovana::Startup startup;
  trovana::StartLibraries(startup);
  return trovana::test::RunTests(
      argc, argv, [] {}, [] {});
}

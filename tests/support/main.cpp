// The main function of every test program. TROVANA_TEST_WINDOWS says that its library has windows.
#include <gtest/gtest.h>

#include "tests/support/dialogs.h"
#include "tests/support/input.h"
#include "tests/support/runner/backtrace.h"
#include "tests/support/runner/leak_check.h"
#include "tests/support/runner/runner.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana {

void StartLibraries(Startup& startup);  // The build writes it for each program.

namespace test {
namespace {

void BeforeTest() {
  FormatSettings() = {};
  SetFixedNow(EncodeDate(2021, 3, 17) + EncodeTime(10, 30));
#ifdef TROVANA_TEST_WINDOWS
  WindowAnswer::StartWatching();
  ResetInput();
#endif
}

void AfterTest() {
  FormatSettings() = {};  // So that what a test put there does not count as leaked.
#ifdef TROVANA_TEST_WINDOWS
  ResetInput();
  WindowAnswer::StopWatching();
#endif
}

int Main(int argc, char** argv) {
  ReportCrashes();
  SetExceptionReporter([](const Exception& error) { ADD_FAILURE() << error.what(); });
  Startup startup;
  StartLibraries(startup);
#ifdef TROVANA_TEST_WINDOWS
  FillDeviceContextCache();
  MakeSystemColorBrushes();
#endif
  return RunTests(argc, argv, BeforeTest, AfterTest);
}

}  // namespace
}  // namespace test
}  // namespace trovana

int main(int argc, char** argv) { return trovana::test::Main(argc, argv); }

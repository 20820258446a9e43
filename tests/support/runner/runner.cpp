#include "tests/support/runner/runner.h"

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/progress.h"
#include "tests/support/runner/leak_check.h"
#include "tests/support/runner/watchdog.h"

namespace trovana::test {
namespace {

// The watchdog of the test that is running.
Watchdog* current_watchdog = nullptr;

class TestBracket : public testing::EmptyTestEventListener {
 public:
  TestBracket(void (*before)(), void (*after)()) : FBefore(before), FAfter(after) {}

  void OnTestStart(const testing::TestInfo&) override {
    current_watchdog = &FWatchdog.emplace();
    FBefore();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    FAfter();
    SetProgressNote({});
    current_watchdog = nullptr;
    FWatchdog.reset();
  }

 private:
  void (*FBefore)();
  void (*FAfter)();
  std::optional<Watchdog> FWatchdog;
};

}  // namespace

void RestartTimeLimit() {
  if (current_watchdog) current_watchdog->Restart();
}

int RunTests(int argc, char** argv, void (*before_test)(), void (*after_test)()) {
  testing::InitGoogleMock(&argc, argv);
  // The list owns its listeners, and tells them of a test's end in reverse order.
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  auto* leak_check = new LeakCheck;
  listeners.Append(leak_check);
  listeners.Append(new TestBracket(before_test, after_test));

  int status = RUN_ALL_TESTS();
  while (leak_check->SelectSuspects()) status |= RUN_ALL_TESTS();
  return status;
}

}  // namespace trovana::test

#include "tests/support/runner/watchdog.h"

#include <cstdlib>

#include "tests/support/runner/backtrace.h"

namespace trovana::test {
namespace {

constexpr int kDefaultSeconds = 120;

DWORD AllowedMilliseconds() {
  const char* setting = std::getenv("TIMEOUT");
  const int seconds = setting ? std::atoi(setting) : 0;
  return (seconds > 0 ? seconds : kDefaultSeconds) * 1000;
}

void CALLBACK OnTimeUp(void* thread, BOOLEAN) {
  CONTEXT context{.ContextFlags = CONTEXT_FULL};
  ::SuspendThread(thread);
  ::GetThreadContext(thread, &context);
  Die("Hung here:", BacktraceOf(context));
}

}  // namespace

Watchdog::Watchdog() : FThread(::OpenThread(THREAD_ALL_ACCESS, FALSE, ::GetCurrentThreadId())) {
  ::CreateTimerQueueTimer(&FTimer, nullptr, OnTimeUp, FThread, AllowedMilliseconds(), 0,
                          WT_EXECUTEINTIMERTHREAD);
}

void Watchdog::Restart() { ::ChangeTimerQueueTimer(nullptr, FTimer, AllowedMilliseconds(), 0); }

Watchdog::~Watchdog() {
  ::DeleteTimerQueueTimer(nullptr, FTimer, INVALID_HANDLE_VALUE);
  ::CloseHandle(FThread);
}

}  // namespace trovana::test

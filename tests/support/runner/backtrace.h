#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace trovana::test {

// Code addresses, innermost first; the unused ones are null.
using Backtrace = std::array<void*, 32>;

Backtrace CaptureBacktrace();
Backtrace BacktraceOf(CONTEXT context);

// One line for each frame. The script that runs the program turns them into files and lines.
std::string FormatBacktrace(const Backtrace& backtrace);

// Ends the program at once, after the progress note, if there is one. Uses no heap, which may be
// damaged or locked.
[[noreturn]] void Die(const char* reason, const Backtrace& backtrace = CaptureBacktrace());

// Makes every crash and abort end in Die.
void ReportCrashes();

// While it lives, notes where each C++ exception is raised, so that an error reported after it was
// caught can say where it came from.
class ThrowWatch {
 public:
  ThrowWatch();
  ~ThrowWatch();
  ThrowWatch(const ThrowWatch&) = delete;
  ThrowWatch& operator=(const ThrowWatch&) = delete;

  // Where the last exception was raised; empty while none has been.
  static const Backtrace& LastThrow();

 private:
  void* FHandler;
};

}  // namespace trovana::test

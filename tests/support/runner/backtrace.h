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

}  // namespace trovana::test

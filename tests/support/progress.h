#pragma once

#include <string_view>

// For a long test that makes steady progress, such as a run of many random events: the time limit
// then applies to each step, and the report of a crash or hang says which step it was.

namespace trovana::test {

// Gives the current test its full time again, counted from now.
void RestartTimeLimit();

// A line that the report of a crash or hang begins with. It is cleared when the test ends.
void SetProgressNote(std::string_view text);

}  // namespace trovana::test

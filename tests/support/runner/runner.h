#pragma once

namespace trovana::test {

// Runs the tests that the command line selects, each under the watchdog and the leak check, and
// returns the program's exit status. `before_test` and `after_test` run inside those checks.
int RunTests(int argc, char** argv, void (*before_test)(), void (*after_test)());

}  // namespace trovana::test

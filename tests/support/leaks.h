#pragma once

namespace trovana::test {

// Excuses the current test from the check for leaked GDI objects. For tests of a system control or
// dialog that itself leaks; say which in a comment.
void AllowGdiLeaks();

// Counts the heap blocks and GDI objects that the current test must give back from now on, in
// place of those at its start. For a long test that first does once what it then does many times,
// so that what this fills in the caches of the process is not taken for a leak.
void CountLeaksFromHere();

}  // namespace trovana::test

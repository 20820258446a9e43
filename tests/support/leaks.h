#pragma once

namespace trovana::test {

// Excuses the current test from the check for leaked GDI objects. For tests of a system control or
// dialog that itself leaks; say which in a comment.
void AllowGdiLeaks();

}  // namespace trovana::test

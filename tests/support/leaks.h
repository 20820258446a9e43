#pragma once

namespace trovana::test {

// Excuses the current test from the check for leaked GDI objects. For tests of a system control or
// dialog that itself leaks; say which in a comment.
void AllowGdiLeaks();

// What is made in the life of this object and kept is not counted among the running test's leaks:
// the heap blocks made meanwhile that are still in use at the test's end, and as many objects on
// pages of their own and GDI objects as there were more of at this object's end than at its start.
// All else that the test takes it must still give back. For a long test that first does once what
// it then does many times, so that what that fills in the caches of the process is not taken for a
// leak.
class UncountedForLeaks {
 public:
  UncountedForLeaks();
  ~UncountedForLeaks();
  UncountedForLeaks(const UncountedForLeaks&) = delete;
  UncountedForLeaks& operator=(const UncountedForLeaks&) = delete;
};

}  // namespace trovana::test

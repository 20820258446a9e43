#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/runner/backtrace.h"

namespace trovana::test {
namespace {

[[gnu::noinline]] void RaiseHere() { throw std::runtime_error("here"); }
[[gnu::noinline]] void RaiseThere() { throw std::runtime_error("there"); }

Backtrace WhereRaised(void (*raise)()) {
  try {
    raise();
  } catch (const std::exception&) {
  }
  return ThrowWatch::LastThrow();
}

// As an error reporter does, to learn the type of what it caught.
Backtrace WhereRaisedAgain(void (*raise)(), Backtrace& first) {
  try {
    try {
      raise();
    } catch (const std::exception&) {
      first = ThrowWatch::LastThrow();
      throw;
    }
  } catch (const std::exception&) {
  }
  return ThrowWatch::LastThrow();
}

TEST(ThrowWatchTest, NotesEachNewExceptionAndKeepsWhereOneRaisedAgainCameFrom) {
  const ThrowWatch watch;
  const Backtrace here = WhereRaised(RaiseHere);
  EXPECT_NE(here[0], nullptr);
  // The second exception is likely to be made where the first one was, which it must not be
  // taken for.
  const Backtrace there = WhereRaised(RaiseThere);
  EXPECT_NE(there, here);

  Backtrace first{};
  EXPECT_EQ(WhereRaisedAgain(RaiseThere, first), first);
  EXPECT_NE(first, here);
}

}  // namespace
}  // namespace trovana::test

#pragma once

namespace trovana {

// Raises EAssertionFailed with the condition, or a text in its place, and its place in the source.
[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

}  // namespace trovana

// States a rule that only a fault in the program can break. The checked build tests it.
// TROVANA_ASSERT_MSG reports the text given in place of the condition.
#ifdef TROVANA_CHECKED
#define TROVANA_ASSERT(condition) \
  ((condition) ? void() : ::trovana::FailAssertion(#condition, __FILE__, __LINE__))
#define TROVANA_ASSERT_MSG(condition, message) \
  ((condition) ? void() : ::trovana::FailAssertion(message, __FILE__, __LINE__))
#else
#define TROVANA_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#define TROVANA_ASSERT_MSG(condition, message) static_cast<void>(sizeof(!(condition)))
#endif

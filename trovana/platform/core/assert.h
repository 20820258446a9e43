#pragma once

namespace trovana {

// Raises EAssertionFailed with the condition and its place.
[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

}  // namespace trovana

// States a rule that only a fault in the program can break. The checked build tests it.
#ifdef TROVANA_CHECKED
#define TROVANA_ASSERT(condition) \
  ((condition) ? void() : ::trovana::FailAssertion(#condition, __FILE__, __LINE__))
#else
#define TROVANA_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif

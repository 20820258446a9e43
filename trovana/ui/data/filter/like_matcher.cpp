#include "trovana/ui/data/filter/like_matcher.h"

#include <algorithm>

namespace trovana::ui {

// After a mismatch only the last any-run wildcard needs to take one more character: whatever an
// earlier one could take besides, that one can take too.
bool MatchLikePattern(std::wstring_view text, std::wstring_view pattern, wchar_t escape,
                      wchar_t anyCharacter, wchar_t anyRun) {
  constexpr size_t kNoRun = std::wstring_view::npos;
  size_t textAt = 0;
  size_t patternAt = 0;
  size_t runEnd = 0;
  size_t afterRun = kNoRun;
  // A run can only end where the literal after it stands.
  auto endRunFrom = [&](size_t position) {
    const wchar_t next = pattern[afterRun];
    if (next != anyRun && next != anyCharacter && next != escape) {
      while (position < text.size() && text[position] != next) ++position;
    }
    patternAt = afterRun;
    textAt = runEnd = position;
  };
  while (true) {
    const bool escaped = escape && patternAt < pattern.size() && pattern[patternAt] == escape;
    if (escaped) ++patternAt;
    if (patternAt < pattern.size()) {
      const wchar_t wanted = pattern[patternAt++];
      if (!escaped && wanted == anyRun) {
        if (patternAt == pattern.size()) return true;
        afterRun = patternAt;
        endRunFrom(textAt);
        continue;
      }
      if (textAt == text.size()) return false;
      if (text[textAt++] == wanted || (!escaped && wanted == anyCharacter)) continue;
    } else if (textAt == text.size()) {
      return true;
    }
    if (afterRun == kNoRun) return false;
    endRunFrom(runEnd + 1);
  }
}

void CollapseDoubleWildcards(std::wstring& pattern, wchar_t wildcard) {
  auto bothWildcards = [wildcard](wchar_t a, wchar_t b) { return a == wildcard && b == wildcard; };
  pattern.erase(std::unique(pattern.begin(), pattern.end(), bothWildcards), pattern.end());
}

TcxLikePatternKind ClassifyLikePattern(std::wstring& pattern, wchar_t anyRun) {
  using enum TcxLikePatternKind;
  CollapseDoubleWildcards(pattern, anyRun);
  if (pattern.size() <= 1) return kPlain;
  const bool openStart = pattern.front() == anyRun;
  const bool openEnd = pattern.back() == anyRun;
  if (openEnd) pattern.pop_back();
  if (!openStart) return openEnd ? kBeginsWith : kPlain;
  pattern.erase(0, 1);
  return openEnd ? kContains : kEndsWith;
}

}  // namespace trovana::ui

// Matching texts against the patterns of LIKE conditions.
#pragma once

#include <string>
#include <string_view>

namespace trovana::ui {

// Whether the whole text matches the whole pattern; case matters. `escape`, unless 0, makes the
// pattern's next character literal.
bool MatchLikePattern(std::wstring_view text, std::wstring_view pattern, wchar_t escape,
                      wchar_t anyCharacter, wchar_t anyRun);

inline bool TextMatchesLike(std::wstring_view text, std::wstring_view pattern, wchar_t anyRun,
                            wchar_t anyCharacter) {
  return MatchLikePattern(text, pattern, 0, anyCharacter, anyRun);
}

enum class TcxLikePatternKind { kPlain, kBeginsWith, kEndsWith, kContains };

void CollapseDoubleWildcards(std::wstring& pattern, wchar_t wildcard);

// Also strips the leading and trailing wildcards that the kind stands for.
TcxLikePatternKind ClassifyLikePattern(std::wstring& pattern, wchar_t anyRun);

}  // namespace trovana::ui

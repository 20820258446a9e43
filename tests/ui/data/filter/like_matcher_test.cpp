#include "trovana/ui/data/filter/like_matcher.h"

#include <gtest/gtest.h>

#include <random>

namespace trovana::ui {
namespace {

bool MatchesNaively(std::wstring_view text, std::wstring_view pattern) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == L'%') {
    return MatchesNaively(text, pattern.substr(1)) ||
           (!text.empty() && MatchesNaively(text.substr(1), pattern));
  }
  return !text.empty() && (pattern[0] == L'_' || pattern[0] == text[0]) &&
         MatchesNaively(text.substr(1), pattern.substr(1));
}

TEST(LikeMatcherTest, AgreesWithTheDefinition) {
  std::mt19937 random(1);
  auto word = [&](std::wstring_view letters) {
    std::wstring text(random() % 7, L' ');
    for (wchar_t& letter : text) letter = letters[random() % letters.size()];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::wstring text = word(L"aabA");
    const std::wstring pattern = word(L"ab%%_");
    ASSERT_EQ(TextMatchesLike(text, pattern, L'%', L'_'), MatchesNaively(text, pattern))
        << text << " " << pattern;
  }
}

TEST(LikeMatcherTest, HandlesEscapesAndManyWildcards) {
  EXPECT_TRUE(MatchLikePattern(L"a%", L"a!%", L'!', L'_', L'%'));
  EXPECT_FALSE(MatchLikePattern(L"ab", L"a!%", L'!', L'_', L'%'));
  EXPECT_TRUE(MatchLikePattern(L"x!_", L"%!!!_", L'!', L'_', L'%'));
  EXPECT_FALSE(TextMatchesLike(std::wstring(500, L'a'), L"%a%a%a%a%a%a%a%a%a%a%b", L'%', L'_'));
}

TEST(LikeMatcherTest, ClassifiesPatterns) {
  using enum TcxLikePatternKind;
  const std::tuple<std::wstring, TcxLikePatternKind, const wchar_t*> cases[] = {
      {L"a_%", kBeginsWith, L"a_"}, {L"%abc", kEndsWith, L"abc"}, {L"%%%abc%%", kContains, L"abc"},
      {L"a%c", kPlain, L"a%c"},     {L"%%", kPlain, L"%"},
  };
  for (auto [pattern, kind, rest] : cases) {
    EXPECT_EQ(ClassifyLikePattern(pattern, L'%'), kind);
    EXPECT_EQ(pattern, rest);
  }
}

}  // namespace
}  // namespace trovana::ui

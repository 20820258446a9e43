#include <gtest/gtest.h>

#include "tests/support/mutator.h"
#include "tests/ui/editors/masks/reg_expr_text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/editors/masks/standard_mask.h"

namespace trovana::ui {
namespace {

TEST(StandardMaskTest, PlacesTextAndGivesTheValue) {
  const struct {
    const wchar_t *mask, *text, *shown, *value;
    bool valid;
  } cases[] = {
      {L"(999)000-0000", L"5551234567", L"(555)123-4567", L"(555)123-4567", true},
      {L"(999)000-0000", L"555", L"(555)___-____", L"(555)   -    ", false},
      {L"!999", L"12", L"_12", L" 12", true},
      {L"00-00;0", L"1234", L"12-34", L"1234", true},
      {L">LL<>L<L", L"abcD", L"ABcd", L"ABcd", true},
      {L"000;1;*", L"1x2", L"12*", L"12 ", false},
      {L"0;1;_0", L"78", L"7;1;_8", L"7;1;_8", true},
      {L"\\00/0\\", L"56", L"05/6", L"05/6", true},
  };
  for (const auto& [maskText, text, shown, value, valid] : cases) {
    SCOPED_TRACE(testing::PrintToString(maskText));
    TcxStandardMask mask;
    mask.Compile(maskText);
    std::wstring placed = mask.FormatText(text, true, false);
    EXPECT_EQ(placed, shown);
    EXPECT_EQ(mask.GetValueText(placed), value);
    EXPECT_EQ(mask.IsFullValid(placed), valid);
  }
}

TEST(StandardMaskTest, EachPositionTakesItsOwnCharacters) {
  // Each character comes out as the position converts it, or as ~ when it is refused.
  const struct {
    const wchar_t *mask, *typed, *taken;
  } cases[] = {
      {L"0", L"09a+ ", L"09~~~"},
      {L"#", L"09+-a.", L"09+-~~"},
      {L"L", L"azAZ0_", L"azAZ~~"},
      {L"a", L"aZ5-", L"aZ5~"},
      {L"C", L"a -\u0416", L"a -\u0416"},
      {L">L", L"aZ1", L"AZ~"},
      {L"<c", L"Ab\u00c4", L"ab\u00c4"},
      {L"\\0", L"01", L"0~"},
      {L"/", L"/.", L"/~"},
  };
  for (const auto& [maskText, typed, taken] : cases) {
    SCOPED_TRACE(testing::PrintToString(maskText));
    TcxStandardMask mask;
    mask.Compile(maskText);
    ASSERT_EQ(mask.GetCount(), 1);
    std::wstring result;
    for (wchar_t character : std::wstring_view(typed)) {
      result += mask.GetItem(0).Accepts(character) ? character : L'~';
    }
    EXPECT_EQ(result, taken);
  }
}

TEST(RegExprTest, FollowsTheTypedText) {
  const struct {
    const wchar_t *pattern, *typed, *taken;
    bool complete;
  } cases[] = {
      {L"(0?[1-9]|1[012])", L"13", L"1", true},
      {L"a b' ''c'", L"ab 'c", L"ab 'c", true},
      {L"\\d+\\p\\x41", L"1x2.A", L"12.A", true},
      {L"[^\\d-]\\W[a-]", L"1-x_ -", L"x -", true},
      {L"a{2,4}", L"aaaaa", L"aaaa", true},
      {L"a{2,}", L"a", L"a", false},
      {L"a\\d{0,2}", L"a", L"a", true},
      {L"b(a)?", L"b", L"b", true},
      {L"b(a?)", L"b", L"b", false},
      {L"(ab){2}\\1", L"abababab", L"ababab", true},
      {L"(a?){2,}b", L"aaaab", L"aaaab", true},
      {L"a*?", L"", L"", true},
      {L". \\s\\S:", L"x\tyy:", L"x\ty:", true},
      {L"'\x044F'\\d",
       L"\x044F"
       L"1",
       L"\x044F"
       L"1",
       true},
  };
  for (const auto& [pattern, typed, taken, complete] : cases) {
    SCOPED_TRACE(testing::PrintToString(pattern));
    TcxRegExpr expression;
    CompilePattern(expression, pattern);
    EXPECT_EQ(expression.AdvanceText(typed), taken);
    EXPECT_EQ(expression.AtFinalState(), complete);
    EXPECT_EQ(expression.AtStartState(), std::wstring_view(taken).empty());
  }
}

TEST(RegExprTest, ReportsTheFirstFaultWithItsPlace) {
  const std::pair<std::wstring, const wchar_t*> cases[] = {
      {L" ", L"The source stream is empty"},
      {L"(\\d", L"Missing ')'"},
      {L"\\d)", L"Unnecessary ')'"},
      {L"a|", L"The alternative should not be empty"},
      {L"|a", L"Line1, Char1: The alternative should not be empty"},
      {L"(a|)", L"Line1, Char4: The block should not be empty"},
      {L"a\r\n b**", L"Line2, Char4: The '*' quantifier cannot be applied here"},
      {L"?a", L"Line1, Char1: Illegal quantifier '?'"},
      {L"[]", L"Line1, Char2: Can't create empty enumeration"},
      {L"[a", L"Line1, Char3: Missing ']'"},
      {L"[a-a]",
       L"Line1, Char4: The starting character of the subrange must be less than the "
       L"finishing one"},
      {L"\\x4", L"Line1, Char4: Hexadecimal number expected"},
      {L"\\x4g", L"Line1, Char4: Hexadecimal number expected but 'g' found"},
      {L"a{,2}", L"Line1, Char3: Incorrect parameter quantifier"},
      {L"a{99999999999}", L"Line1, Char3: Incorrect parameter quantifier"},
      {L"a{999}{999}", L"Line1, Char11: Incorrect parameter quantifier"},
      {L"a?{2}", L"Line1, Char5: The parameter quantifier cannot be applied here"},
      {L"(a)\\2", L"Line1, Char4: Too big reference number"},
      {std::wstring(9000, L'(') + L"a" + std::wstring(9000, L')'), L"Line1, Char257: Illegal '('"},
  };
  for (const auto& [pattern, expected] : cases) {
    TcxRegExpr expression;
    try {
      CompilePattern(expression, pattern);
      ADD_FAILURE() << testing::PrintToString(pattern);
    } catch (const EcxRegExprError& error) {
      EXPECT_EQ(error.GetErrors().front().FormatErrorText(), expected);
    }
    EXPECT_THROW(expression.Restart(), EcxEditError);
  }
}

// The mask modes compile a second expression from the first one's pattern.
TEST(RegExprTest, ASecondExpressionCompilesFromTheSourceStream) {
  TcxRegExpr expression;
  CompilePattern(expression, L"\\d-\x044F");
  TcxRegExpr copy;
  copy.CompileFromStream(expression.SourceStream());
  expression.CompileFromStream(expression.SourceStream());
  for (TcxRegExpr* each : {&expression, &copy}) {
    EXPECT_EQ(each->AdvanceText(L"1-\x044F"), L"1-\x044F");
    EXPECT_TRUE(each->AtFinalState());
  }

  try {
    expression.CompileFromStream(nullptr);
    ADD_FAILURE();
  } catch (const EcxRegExprError& error) {
    EXPECT_EQ(error.GetErrors().front().FormatErrorText(), L"The source stream is not assigned");
  }
  EXPECT_FALSE(expression.Compiled());
  EXPECT_EQ(expression.SourceStream(), nullptr);
  EXPECT_TRUE(copy.Compiled());
}

TEST(RegExprTest, ForcedLiteralsComeAndGoWithTheirCharacter) {
  std::wstring text;
  TcxRegExpr expression;
  expression.OnLiteralAdded = [&](wchar_t literal) { text += literal; };
  expression.OnLiteralRemoved = [&] { text.pop_back(); };
  expression.SetAutoComplete(true);
  CompilePattern(expression, L"\\(\\d\\)/\\d");
  FormatSettings().DateSeparator = L'.';

  wchar_t digit = L'7';
  text += digit;
  ASSERT_TRUE(expression.Advance(digit));
  EXPECT_EQ(text, L"(7).");
  ASSERT_TRUE(expression.StepBack());
  EXPECT_EQ(text, L"(7");
  EXPECT_TRUE(expression.Advance(digit));
}

TEST(RegExprTest, IgnoringCaseGivesThePatternsLetter) {
  TcxRegExpr expression;
  CompilePattern(expression, L"ab");
  wchar_t letter = L'A';
  EXPECT_FALSE(expression.Advance(letter));
  expression.CaseInsensitive = true;
  EXPECT_TRUE(expression.Advance(letter));
  EXPECT_EQ(letter, L'a');
}

// The largest and deepest patterns that compile are built, followed and freed without running out
// of stack; deeper ones raise.
TEST(RegExprTest, LargePatternsWorkAndDeeperOnesRaise) {
  const auto nested = [](const std::wstring& inner) {
    return std::wstring(255, L'(') + inner + std::wstring(255, L')');
  };
  const struct {
    std::wstring pattern;
    int forced, typed, taken;
  } cases[] = {
      {L"(a{1024}){48}", 48 * 1024, 50'000, 48 * 1024},
      {nested(L"a{0,1024}"), 1, 2000, 1024},
      {nested(L"a+{0,3}b"), 0, 2000, 2000},
      {nested(L"a" + std::wstring(250, L'?')), 1, 2000, 1},
  };
  for (const auto& [pattern, forced, typed, taken] : cases) {
    SCOPED_TRACE(pattern.size());
    TcxRegExpr expression;
    int literals = 0;
    expression.OnLiteralAdded = [&literals](wchar_t) { ++literals; };
    expression.SetAutoComplete(true);
    CompilePattern(expression, pattern);
    EXPECT_EQ(literals, forced);
    expression.SetAutoComplete(false);
    expression.Restart();
    EXPECT_EQ(expression.AdvanceText(std::wstring(typed, L'a')).size(), taken);
  }

  // Too deep, and too many links between optional items.
  std::wstring optionals = L"(";
  for (int count = 0; count < 1000; ++count) optionals += L"a?";
  for (const std::wstring& pattern : {L"a" + std::wstring(600, L'?'), optionals + L"){48}"}) {
    TcxRegExpr expression;
    EXPECT_THROW(CompilePattern(expression, pattern), EcxRegExprError);
  }
}

TEST(RegExprTest, DamagedPatternsCompileOrRaise) {
  test::FeedDamagedCopies(LR"((\(\d{3}\))?' '([a-z/]+|\x41{2,5}:)*\1a+((b{0}))[^\w-]{1,})", 2000,
                          [](const std::wstring& pattern) {
                            TcxStandardMask().Compile(pattern);
                            TcxRegExpr expression;
                            expression.SetAutoComplete(true);
                            try {
                              CompilePattern(expression, pattern);
                              expression.AdvanceText(L"(123) abc(123)a!");
                            } catch (const EcxRegExprError& error) {
                              EXPECT_FALSE(error.GetErrors().empty());
                            }
                          });
}

}  // namespace
}  // namespace trovana::ui

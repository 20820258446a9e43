#include "trovana/platform/core/text/text.h"

#include <gmock/gmock.h>

#include "trovana/platform/core/exceptions.h"

namespace trovana {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(TextTest, NamesIgnoreOnlyAsciiCaseAndUserTextAnyCase) {
  EXPECT_TRUE(SameText(L"Caption", L"CAPTION"));
  EXPECT_FALSE(SameText(L"\xE9", L"\xC9"));
  EXPECT_EQ(CompareText(L"a", L"B"), -1);
  EXPECT_EQ(CompareText(L"ab", L"A"), 1);
  EXPECT_TRUE(LocaleSameText(L"\xE9", L"\xC9"));
  EXPECT_EQ(LocaleCompareStr(L"\xE9t\xE9", L"Zoo"), -1);
  EXPECT_EQ(LocaleCompareText({}, L"a"), -1);
  EXPECT_EQ(LocaleUpperCase(L"\xE9t\xE9"), L"\xC9T\xC9");
  EXPECT_FALSE(LocaleStartsText(L"ab", L"abc"));
}

TEST(TextTest, CutsAndJoins) {
  EXPECT_EQ(Trim(L"\t a b\r\n"), L"a b");
  const std::wstring_view padded = L" a b\t";
  EXPECT_EQ(TrimmedView(padded).data(), padded.data() + 1);
  EXPECT_EQ(TrimmedView(padded), L"a b");
  EXPECT_EQ(TrimmedView(L" \r\n"), L"");
  EXPECT_EQ(QuotedStr(L"it's"), L"'it''s'");
  EXPECT_EQ(ReplaceAll(L"aaa", L"aa", L"aaaa"), L"aaaaa");
  EXPECT_THAT(Split(L";a;", L';'), ElementsAre(L"", L"a", L""));
  EXPECT_EQ(Join({L"", L"a", L""}, L";"), L";a;");
  EXPECT_THAT(SplitLines(L"a\r\nb\n\rc\r\n"), ElementsAre(L"a", L"b", L"", L"c"));
}

TEST(TextTest, DecodesByTheByteOrderMark) {
  constexpr unsigned kWestern = 1252;
  for (const auto bytes :
       {"\xE9"sv, "\xEF\xBB\xBF\xC3\xA9"sv, "\xFF\xFE\xE9\0!"sv, "\xFE\xFF\0\xE9"sv}) {
    EXPECT_EQ(DecodeText(bytes, kWestern), L"\xE9");
  }
  EXPECT_EQ(WideToAnsi(L"a\0\x4E2D"sv, kWestern), "a\0?"sv);
}

TEST(TextTest, ParsesIntegersUpToTheirLimits) {
  constexpr int kRefused = 77;
  const struct {
    const wchar_t* text;
    int value;
  } cases[] = {
      {L"  +12", 12},
      {L"-2147483648", INT32_MIN},
      {L"2147483648", kRefused},
      {L"$ff", 255},
      {L"-0x10", -16},
      {L"$FFFFFFFF", -1},
      {L"$100000000", kRefused},
      {L"1f", kRefused},
      {L"1 ", kRefused},
      {L"-", kRefused},
      {L"", kRefused},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToIntDef(text, kRefused), value) << text;
  EXPECT_EQ(StrToInt64(L"-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(StrToInt64(L"9223372036854775808"), EConvertError);
}

TEST(TextTest, FormatsFields) {
  EXPECT_EQ(Format(L"%s: %d%%", L"Done", 50), L"Done: 50%");
  EXPECT_EQ(Format(L"[%5s|%-4d|%.3d|%.2s]", L"ab", 7, -5, L"xyz"), L"[   ab|7   |-005|xy]");
  EXPECT_EQ(Format(L"%x %.4x %u", -1, uint8_t{171}, int16_t{-1}), L"FFFFFFFF 00AB 65535");
  EXPECT_EQ(Format(L"%1:s %0:s %s", L'a', L'b'), L"b a b");
  EXPECT_EQ(Format(L"%f %.0f", 1.5, -2.6), L"1.50 -3");
  for (const wchar_t* format : {L"%s", L"%d %d", L"%", L"%q", L"%99999999999d"}) {
    EXPECT_THROW(Format(format, 1), EConvertError) << format;
  }
}

}  // namespace
}  // namespace trovana

#include "trovana/platform/core/values/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "trovana/platform/core/exceptions.h"

namespace trovana {
namespace {

TEST(NumberFormatTest, FollowsThePicture) {
  const struct {
    const wchar_t* picture;
    double value;
    const wchar_t* text;
  } cases[] = {
      {L"", 1234.5, L"1234.5"},
      {L"0", 1234.5, L"1235"},
      {L"0.00", 2.675, L"2.68"},
      {L"0.00", 999.999, L"1000.00"},
      {L"0.00", -0.001, L"0.00"},
      {L"0.00", 0.05, L"0.05"},
      {L"#.##", 0.5, L".5"},
      {L"#.##", 0.05, L".05"},
      {L".00", 12.5, L"12.50"},
      {L"0.##", 3, L"3"},
      {L"#", 0, L""},
      {L"000", 7, L"007"},
      {L"$,0.00", -1234567.891, L"-$1,234,567.89"},
      {L",0.", 1234, L"1,234"},
      {L"00-00", 12345, L"123-45"},
      {L"SUM=0.00;SUM=-0.00", -5, L"SUM=-5.00"},
      {L"0;(0);'nil; zero'", 0.2, L"nil; zero"},
      {L"0;;z", -3, L"-3"},
      {L"0.00 kr'.'", 1, L"1.00 kr."},
      {L"0.00E+00", 99950, L"1.00E+05"},
      {L"#.#e-0", 0.00123, L"1.2e-3"},
  };
  for (const auto& [picture, value, text] : cases) EXPECT_EQ(FormatFloat(picture, value), text);
  EXPECT_EQ(FormatCurr(L",0.0000", Currency{INT64_MIN}), L"-922,337,203,685,477.5808");
}

TEST(NumberFormatTest, WritesTheStandardFormats) {
  const std::pair<std::wstring, const wchar_t*> cases[] = {
      {FloatToStr(-0.0), L"0"},
      {FloatToStr(0.1 + 0.2), L"0.3"},
      {FloatToStr(1e14), L"100000000000000"},
      {FloatToStr(1e15), L"1E15"},
      {FloatToStr(0.00001), L"0.00001"},
      {FloatToStr(-1.5e-6), L"-1.5E-6"},
      {FloatToStr(-INFINITY), L"-INF"},
      {FloatToStr(1e4000L), L"1E4000"},
      {FloatToStrF(1.0L / 3, ffGeneral, 18, 0), L"0.333333333333333333"},
      {FloatToStrF(1234.5, ffExponent, 3, 2), L"1.23E+03"},
      {FloatToStrF(0.005, ffFixed, 15, 2), L"0.01"},
      {FloatToStrF(1234.5, ffNumber, 15, 0), L"1,235"},
      {FloatToStrF(-1234.5, ffCurrency, 15, 2), L"($1,234.50)"},
      {BcdToStrF(StrToBcd(L"12345678901234567890.126"), ffFixed, 0, 2), L"12345678901234567890.13"},
      {BcdToStr(TBcd{}), L"0"},
      {BcdToStr(StrToBcd(L"0.00000012")), L"0.00000012"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberFormatTest, UsesTheSeparatorsOfTheSettings) {
  FormatSettings().DecimalSeparator = L',';
  FormatSettings().ThousandSeparator = L'.';
  EXPECT_EQ(FormatFloat(L",0.0", 1234.5), L"1.234,5");
  EXPECT_EQ(StrToFloat(L"1,5"), 1.5);
  EXPECT_THROW(StrToFloat(L"1.5"), EConvertError);
  EXPECT_EQ(TryStrToFloat(L"1.5", L'.'), 1.5);
}

TEST(NumberFormatTest, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(TryStrToFloat(L" -.5e1 "), -5);
  EXPECT_EQ(TryStrToFloat(L"5."), 5);
  EXPECT_EQ(TryStrToExtended(L"0.1"), 0.1L);
  EXPECT_EQ(TryStrToCurr(L"0.00025"), Currency{2});
  for (const wchar_t* text :
       {L"", L"-", L".", L"1e", L"1 2", L"1,000", L"1e999", L"1e99999999999"}) {
    EXPECT_FALSE(TryStrToFloat(text)) << text;
  }
}

}  // namespace
}  // namespace trovana

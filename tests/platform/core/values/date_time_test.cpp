#include "trovana/platform/core/values/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

TEST(DateTimeTest, CountsDaysFromTheEndOf1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2000, 3, 1), 36586);
  EXPECT_EQ(DateTimeToTimeStamp(EncodeDate(1, 1, 1)).Date, 1);
  EXPECT_EQ(DecodeDate(EncodeDate(9999, 12, 31)), (TDateParts{9999, 12, 31}));
  EXPECT_EQ(DayOfWeek(EncodeDate(1776, 7, 4)), 5);
  EXPECT_EQ(IncMonth(EncodeDate(2020, 3, 31) + 0.5, -13), EncodeDate(2019, 2, 28) + 0.5);
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
  EXPECT_THROW(IncMonth(0, INT_MIN), EConvertError);
}

TEST(DateTimeTest, TimeRunsForwardOnNegativeDatesAndRoundsToMilliseconds) {
  EXPECT_EQ(FormatDateTime(L"yyyy-mm-dd hh:nn", -1.25), L"1899-12-29 06:00");
  EXPECT_EQ(StrToDateTime(L"12/29/1899 6:00"), -1.25);
  EXPECT_EQ(FormatDateTime(L"d hh:nn", -2.9999999999), L"29 00:00");
  for (double wild : {-700000.0, 1e300, double{NAN}})
    EXPECT_NE(FormatDateTime(L"dddddd tt", wild), L"");
}

TEST(DateFormatTest, FollowsThePicture) {
  FormatSettings().Eras = {{L"New", 2018}, {L"Old", 1988}};
  const TDateTime moment = EncodeDate(2009, 8, 7) + EncodeTime(15, 4, 5, 60);
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"", L"8/7/2009 3:04:05 PM"},
      {L"d dd ddd dddd", L"7 07 Fri Friday"},
      {L"MMMM yyyy, mmm yy", L"August 2009, Aug 09"},
      {L"dddddd", L"Friday, August 7, 2009"},
      {L"hh:mm:ss.zzz mm", L"15:04:05.060 08"},
      {L"h:nn am/pm", L"3:04 pm"},
      {L"AMPM hh A/P", L"PM 03 P"},
      {L"'day' d \"at\" t", L"day 7 at 3:04 PM"},
      {L"g e", L"Old 21"},
  };
  for (const auto& [picture, text] : cases) EXPECT_EQ(FormatDateTime(picture, moment), text);
  EXPECT_EQ(TimeToStr(0), L"12:00:00 AM");
  EXPECT_EQ(DateTimeToStr(36586), L"3/1/2000");
}

TEST(DateFormatTest, Parses) {
  SetFixedNow(EncodeDate(2024, 1, 1));
  const std::pair<const wchar_t*, std::optional<TDateTime>> cases[] = {
      {L"8/7/2009", EncodeDate(2009, 8, 7)},
      {L"2009-08-07", EncodeDate(2009, 8, 7)},
      {L"8/7", EncodeDate(2024, 8, 7)},
      {L"1/2/73", EncodeDate(2073, 1, 2)},
      {L"1/2/74", EncodeDate(1974, 1, 2)},
      {L"Friday, August 7, 2009", EncodeDate(2009, 8, 7)},
      {L"7 aug 2009 12:30 am", EncodeDate(2009, 8, 7) + EncodeTime(0, 30)},
      {L"8/7 3 PM", EncodeDate(2024, 8, 7) + EncodeTime(15, 0)},
      {L"23:59:58.5", EncodeTime(23, 59, 58, 500)},
      {L"", {}},
      {L"1.5", {}},
      {L"13/1/2000", {}},
      {L"1/2/3/4", {}},
      {L"24:00", {}},
      {L"13:00 PM", {}},
      {L"8/7/2009 noon", {}},
  };
  for (const auto& [text, moment] : cases) EXPECT_EQ(TryStrToDateTime(text), moment) << text;
}

TEST(DateFormatTest, ReadsBackWhatItWritesInOtherLocales) {
  const LCID original = ::GetThreadLocale();
  const TDateTime moment = EncodeDate(2009, 8, 7) + EncodeTime(15, 4, 5);
  for (WORD language : {LANG_GERMAN, LANG_FRENCH, LANG_JAPANESE, LANG_KOREAN, LANG_HUNGARIAN}) {
    ::SetThreadLocale(MAKELCID(MAKELANGID(language, SUBLANG_DEFAULT), SORT_DEFAULT));
    ReloadFormatSettings();
    const std::wstring text = DateTimeToStr(moment);
    EXPECT_NE(FormatSettings().LongMonthNames[0], L"January");
    EXPECT_EQ(TryStrToDateTime(text), moment) << text;
    EXPECT_EQ(GetFirstDayOfWeek(), language == LANG_JAPANESE || language == LANG_KOREAN ? 0 : 1);
  }
  ::SetThreadLocale(original);
}

}  // namespace
}  // namespace trovana

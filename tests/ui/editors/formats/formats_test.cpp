#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/editors/masks/reg_expr_text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/formats/date_words.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/formats/locale_info.h"
#include "trovana/ui/editors/formats/lunar_calendars.h"

namespace trovana::ui {
namespace {

class FormatsTest : public testing::Test {
 protected:
  void TearDown() override {
    FormatSettings() = {};
    GetFormatController().ReadLocaleFormats();
  }

  static TcxFormatController& UseFormats(const wchar_t* date,
                                         const wchar_t* time = L"h:mm:ss AMPM") {
    FormatSettings().ShortDateFormat = date;
    FormatSettings().LongTimeFormat = time;
    GetFormatController().ReadLocaleFormats();
    return GetFormatController();
  }

  static bool Completes(const std::wstring& pattern, const std::wstring& text) {
    TcxRegExpr expression;
    CompilePattern(expression, pattern);
    return expression.AdvanceText(text) == text && expression.AtFinalState();
  }
};

TEST_F(FormatsTest, MasksFollowThePictures) {
  const struct {
    const wchar_t *date, *time, *mask, *display;
  } cases[] = {
      {L"M/d/yyyy", L"h:mm:ss AMPM", L"!99/99/9999\\ 99:99:99\\ cc;1; ",
       L"mm/dd/yyyy' 'hh:nn:ss' 'ampm"},
      {L"dddd MMM yy yyyy", L"HHH:mm", L"!lll\\ lll\\ 99\\ \\ 99:99;1; ",
       L"ddd' 'mmm' 'yy'  'hh:nn"},
      {L"d", L"nn a/p", L"!99\\ 99\\ ;1; ", L"dd' 'nn' '"},
      {L"gg y/M/d", L"h:mm", L"", L""},
  };
  for (const auto& [date, time, mask, display] : cases) {
    const TcxFormatController& formats = UseFormats(date, time);
    EXPECT_EQ(formats.StandardDateTimeMask, mask);
    EXPECT_EQ(formats.MaskedDateTimeDisplayFormat, display);
  }
  EXPECT_EQ(GetFormatController().RegExprDateTimeMask, L"");
}

TEST_F(FormatsTest, PatternsTakeDatesTimesAndWords) {
  FormatSettings().ShortMonthNames[7] = L"d'ag";
  const TcxFormatController& formats = UseFormats(L"M/d/yyyy");
  EXPECT_TRUE(Completes(formats.RegExprDateMask, L"d'ag/31/2024"));
  EXPECT_TRUE(Completes(formats.RegExprDateMask, L"eom+2"));
  EXPECT_FALSE(Completes(formats.RegExprDateMask, L"now"));
  EXPECT_FALSE(Completes(formats.RegExprDateTimeMask, L"12/31/2024"));
  EXPECT_TRUE(Completes(formats.RegExprDateTimeMask, L"12/31/2024 1:05:00 PM"));

  std::ranges::fill(FormatSettings().ShortMonthNames, L"");
  for (const wchar_t separator : {L'x', L'd', L'1', L' ', L'\\'}) {
    FormatSettings().DateSeparator = FormatSettings().TimeSeparator = separator;
    UseFormats(L"M/d/yyyy", L"h:mm");
    const std::wstring date = std::wstring(L"12") + separator + L"31" + separator + L"2024";
    EXPECT_TRUE(Completes(formats.RegExprDateTimeMask, date + L" 1" + separator + L"05"))
        << testing::PrintToString(separator);
  }
}

TEST_F(FormatsTest, ReadsTypedDates) {
  SetFixedNow(EncodeDate(2024, 2, 14) + 0.5);  // A Wednesday.
  UseFormats(L"M/d/yyyy' y.'");
  const TDateTime today = Today();
  const std::pair<const wchar_t*, TDateTime> cases[] = {
      {L"Wednesday", today},
      {L"tuesday", today + 6},
      {L"tomorrow+2", today + 3},
      {L"yesterday - 1", today - 2},
      {L"today xyz", today},
      {L"today+", today},
      {L"Sunday", today + 4},
      {L"seventh", today + 3},
      {L"first", today - 3},
      {L"eom", today + 15},
      {L"now", today + 0.5},
      {L" 2/15/2024 Y. 6:00 AM", today + 1.25},
      {L" 2/ 5/2024", today - 9},
      {L"2 15 2024", today + 1},
      {L" ", NullDate},
      {L"2/30/2024", NullDate},
      {L"today+2000000000", NullDate},
  };
  for (const auto& [text, date] : cases) {
    EXPECT_EQ(TextToDate(text), date) << testing::PrintToString(text);
    // In a Gregorian locale the calendar's reading is the ordinary one.
    EXPECT_EQ(CalendarTextToDate(text).value_or(NullDate), date) << testing::PrintToString(text);
  }

  // A word that begins another does not hide it.
  dxGetResourceStringsRepository().SetReplacement(cxSDateToday, L"tom");
  EXPECT_EQ(TextToDate(L"tomorrow"), today + 1);
  EXPECT_EQ(TextToDate(L"TOM+1"), today + 1);
  dxGetResourceStringsRepository().RemoveReplacement(cxSDateToday);

  // Of two words spelt alike, the first in the list is meant.
  for (const TResourceString* word : DateWords().subspan(1)) {
    dxGetResourceStringsRepository().SetReplacement(*word, L"TODAY");
    EXPECT_EQ(TextToDate(L"today+1"), today + 1) << testing::PrintToString(word->Name);
    dxGetResourceStringsRepository().RemoveReplacement(*word);
  }
}

TEST_F(FormatsTest, EditorsReadTheLocalesSeparatorsButNoBareNumbers) {
  // The application reads dates with points; the locale writes them with slashes.
  ASSERT_EQ(LocaleInfo(LOCALE_SDATE), L"/");
  FormatSettings().DateSeparator = L'.';
  UseFormats(L"d.M.yyyy");
  const TDateTime date = EncodeDate(2024, 2, 14);
  const struct {
    const wchar_t* text;
    std::optional<TDateTime> byVariant, bySettings;
  } cases[] = {
      {L"14/2/2024", date, std::nullopt},
      {L"14.2.2024", date, date},
      {L"14/2/2024 6:00", date + 0.25, std::nullopt},
      // A bare number is no date, though a variant would read it as a count of days.
      {L"45336", std::nullopt, std::nullopt},
      {L"2024", std::nullopt, std::nullopt},
      {L"14/2/2024x", std::nullopt, std::nullopt},
  };
  for (const auto& [text, byVariant, bySettings] : cases) {
    EXPECT_EQ(TryConvertStrToDateTime(text, true), byVariant) << testing::PrintToString(text);
    EXPECT_EQ(TryConvertStrToDateTime(text, false), bySettings) << testing::PrintToString(text);
    EXPECT_EQ(TextToDate(text), byVariant.value_or(NullDate)) << testing::PrintToString(text);
  }
}

TEST_F(FormatsTest, KeepsTimesWhereTheLocaleSeparatesThemAsItsDates) {
  const LCID original = ::GetThreadLocale();
  ::SetThreadLocale(MAKELCID(MAKELANGID(LANG_FINNISH, SUBLANG_DEFAULT), SORT_DEFAULT));
  ReloadFormatSettings();
  GetFormatController().ReadLocaleFormats();
  const bool sameSeparators = LocaleInfo(LOCALE_SDATE) == L"." && LocaleInfo(LOCALE_STIME) == L".";
  const TDateTime date = EncodeDate(2024, 2, 14);
  const std::pair<const wchar_t*, std::optional<TDateTime>> cases[] = {
      {L"14.2.2024", date},
      {L"14.2.2024 18.30", CombineDateAndTime(date, EncodeTime(18, 30, 0, 0))},
      {L"10.30.15", EncodeTime(10, 30, 15, 0)},
      {L"14.2.2024 25.30", std::nullopt},
  };
  for (const auto& [text, moment] : cases) {
    EXPECT_EQ(TryConvertStrToDateTime(text, true), moment) << testing::PrintToString(text);
  }
  ::SetThreadLocale(original);
  ASSERT_TRUE(sameSeparators);
}

TEST_F(FormatsTest, ListenersHearOfNewWordsAndRegionalSettings) {
  struct Listener final : IcxFormatObserver {
    void FormatSettingsChanged() override { ++Calls; }
    int Calls = 0;
  } listener;
  TcxFormatController& formats = UseFormats(L"yy");
  formats.AddListener(&listener);

  dxGetResourceStringsRepository().SetReplacement(cxSDateToday, L"heute");
  EXPECT_TRUE(Completes(formats.RegExprDateMask, L"heute"));
  dxGetResourceStringsRepository().RemoveReplacement(cxSDateToday);
  EXPECT_EQ(listener.Calls, 2);

  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM) WINAPI -> BOOL {
        ::SendMessageW(window, WM_SETTINGCHANGE, 0, ToLParam(L"intl"));
        return TRUE;
      },
      0);
  EXPECT_EQ(listener.Calls, 3);
  EXPECT_TRUE(formats.DateFormatItems.Defined.Contains(dtikDay));
  formats.RemoveListener(&listener);
}

TEST_F(FormatsTest, NumbersTheWeeks) {
  const struct {
    TDateTime date;
    int firstDay;
    TcxFirstWeekOfYear rule;
    int week;
  } cases[] = {
      {EncodeDate(2008, 12, 31), 0, fwyJan1, 1},
      {EncodeDate(2008, 12, 31), 0, fwyFirstFullWeek, 52},
      {EncodeDate(2020, 12, 31), 1, fwyFirstFourDays, 53},
      {EncodeDate(2021, 1, 11), 1, fwyFirstFourDays, 2},
  };
  for (const auto& [date, firstDay, rule, week] : cases)
    EXPECT_EQ(WeekOfYear(date, firstDay, rule), week);
}

TEST_F(FormatsTest, CalendarsKnowTheirDates) {
  const struct {
    CALID id;
    TDateTime date;
    CalendarDate expected;
  } cases[] = {
      {CAL_JAPAN, EncodeDate(1989, 1, 7), {2, 64, 1, 7}},
      {CAL_JAPAN, EncodeDate(1989, 1, 8), {3, 1, 1, 8}},
      {CAL_TAIWAN, EncodeDate(2008, 6, 15), {0, 97, 6, 15}},
      {CAL_KOREA, EncodeDate(2008, 6, 15), {0, 4341, 6, 15}},
      {CAL_THAI, EncodeDate(2008, 6, 15), {0, 2551, 6, 15}},
      {CAL_HIJRI, EncodeDate(622, 7, 18), {kDefaultEra, 1, 1, 1}},
      {CAL_HEBREW, EncodeDate(1583, 1, 1), {kDefaultEra, 5343, 4, 7}},
      {CAL_HEBREW, EncodeDate(1585, 1, 1), {kDefaultEra, 5345, 5, 1}},
      {CAL_HEBREW, EncodeDate(2000, 1, 1), {kDefaultEra, 5760, 4, 23}},
      {CAL_HEBREW, EncodeDate(2001, 1, 1), {kDefaultEra, 5761, 4, 6}},
      {CAL_HEBREW, EncodeDate(2239, 1, 1), {kDefaultEra, 5999, 4, 24}},
      {CAL_HEBREW, EncodeDate(2239, 9, 29), {kDefaultEra, 5999, 13, 29}},
  };
  for (const auto& [id, date, expected] : cases) {
    EXPECT_TRUE(CalendarTableForId(id)->Decompose(date) == expected) << id << " " << date;
  }
  EXPECT_EQ(CalendarTableForId(CAL_HEBREW)->YearLength(5760), 385);

  const TcxHebrewCalendarTable hebrew;
  const struct {
    int year, kind, length;
  } years[] = {
      {5343, 3, 355}, {5345, 1, 383}, {5760, 3, 385}, {5761, 1, 353},
      {5999, 3, 385}, {5342, 0, 0},   {6000, 0, 0},
  };
  for (const auto& [year, kind, length] : years) {
    EXPECT_EQ(hebrew.HebrewYearKind(year), kind) << year;
    EXPECT_EQ(hebrew.YearLength(year), length) << year;
    EXPECT_EQ(hebrew.IsIntercalaryYear(year), length > 355) << year;
  }
}

// Walks every day of a calendar's range: each must be the calendar day after the one before, so
// no calendar date is skipped or given twice, and each must compose back to its date-time. The
// Hijri range ends on 3 Rabi' al-Thani 9666, the Gregorian 31 December 9999. Each calendar is a
// test of its own, as each walk takes millions of days.
class CalendarRangeTest : public testing::TestWithParam<CALID> {};

TEST_P(CalendarRangeTest, ConvertsBothWaysOverItsRange) {
  const CALID id = GetParam();
  const auto table = CalendarTableForId(id);
  const auto following = [&table](CalendarDate date) {
    if (++date.Day, !table->AcceptsDay(date)) {
      date.Day = 1;
      if (++date.Month, !table->AcceptsMonth(date.Year, date.Month))
        date = {date.Era, date.Year + 1, 1, 1};
    }
    return table->NormalizeEraYear(date);
  };
  const TDateTime first = table->EarliestDate();
  const TDateTime last = DatePartOf(table->LatestDate());
  CalendarDate expected = table->Decompose(first);
  EXPECT_EQ(expected.Year, table->FirstYear()) << id;
  EXPECT_EQ(table->Decompose(last).Year, table->LastYear()) << id;
  int days = 0;
  for (TDateTime day = first; day <= last; ++day, ++days, expected = following(expected)) {
    const TDateTime moment = std::min(CombineDateAndTime(day, 0.25), table->LatestDate());
    const CalendarDateTime date = table->Decompose(moment);
    if (static_cast<const CalendarDate&>(date) != expected || table->Compose(date) != moment) {
      ADD_FAILURE() << "calendar " << id << ", day " << day << ": " << date.Era << " " << date.Year
                    << "-" << date.Month << "-" << date.Day << ", expected " << expected.Era << " "
                    << expected.Year << "-" << expected.Month << "-" << expected.Day << ", back "
                    << testing::PrintToString(table->Compose(date));
      break;
    }
  }
  EXPECT_EQ(days, static_cast<int>(last - first) + 1) << id;
  EXPECT_EQ(table->Compose(table->Decompose(table->LatestDate())), table->LatestDate()) << id;
}

INSTANTIATE_TEST_SUITE_P(Calendars, CalendarRangeTest,
                         testing::Values(CAL_GREGORIAN, CAL_JAPAN, CAL_TAIWAN, CAL_KOREA, CAL_HIJRI,
                                         CAL_THAI, CAL_HEBREW));

TEST_F(FormatsTest, ShiftingKeepsToRealDaysAndEras) {
  const auto japanese = CalendarTableForId(CAL_JAPAN);
  EXPECT_EQ(japanese->ShiftMonths(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
  EXPECT_EQ(japanese->ShiftYears(EncodeDate(1912, 8, 1), -1), EncodeDate(1911, 8, 1));
  EXPECT_EQ(japanese->ShiftYears(EncodeDate(1912, 8, 1), -100), japanese->EarliestDate());
  const auto hebrew = CalendarTableForId(CAL_HEBREW);
  EXPECT_EQ(hebrew->ShiftYears(hebrew->Compose(5760, 13, 5), 1), hebrew->Compose(5761, 12, 5));
}

// The lunar calendars count weeks from their own first weekday, whatever the caller asks for;
// the last days of a year fall into week 1 when that week decides for the next year.
TEST_F(FormatsTest, LunarCalendarsNumberWeeksInTheirOwnYears) {
  for (const CALID id : {CAL_HIJRI, CAL_HEBREW}) {
    SCOPED_TRACE(id);
    const auto table = CalendarTableForId(id);
    const int year = table->Decompose(EncodeDate(2024, 6, 1)).Year;
    const TDateTime first = table->Compose(year, 1, 1);
    const TDateTime next = first + table->YearLength(year);
    const TDateTime firstWeek = table->WeekStartOf(first);
    const TDateTime fullWeek = firstWeek == first ? first : firstWeek + 7;
    for (const int asked : {0, 3, 6}) {
      EXPECT_EQ(table->WeekNumberOf(first, asked, fwyJan1), 1);
      EXPECT_EQ(table->WeekNumberOf(firstWeek + 7, asked, fwyJan1), 2);
      EXPECT_EQ(table->WeekNumberOf(fullWeek, asked, fwyFirstFullWeek), 1);
      EXPECT_EQ(table->WeekNumberOf(fullWeek + 7, asked, fwyFirstFullWeek), 2);
    }
    const TDateTime last = next - 1;
    const bool lastWeekSpansTheNewYear = table->WeekStartOf(last) + 6 >= next;
    EXPECT_EQ(table->WeekNumberOf(last, 0, fwyJan1) == 1, lastWeekSpansTheNewYear);
    EXPECT_GT(table->WeekNumberOf(last, 0, fwyFirstFullWeek), 50);
    EXPECT_GT(table->WeekNumberOf(table->Compose(year, 1, 15), 0, fwyFirstFourDays), 1);
  }
}

TEST_F(FormatsTest, ReadsDatesOfOtherCalendars) {
  FormatSettings().Eras = {{L"H", 1988}, {L"S", 1925}};
  UseFormats(L"gg ee/M/d");
  const auto japanese = CalendarTableForId(CAL_JAPAN);
  EXPECT_EQ(ParseCalendarDateText(L"H 020/3/4 6:00", *japanese), EncodeDate(2008, 3, 4) + 0.25);
  EXPECT_EQ(ParseCalendarDateText(L"S 020/2/30", *japanese), std::nullopt);
  EXPECT_EQ(ParseCalendarDateText(L"X 020/3/4", *japanese), EncodeDate(2008, 3, 4));

  UseFormats(L"d/M/yyyy");
  const auto hebrew = CalendarTableForId(CAL_HEBREW);
  EXPECT_EQ(ParseCalendarDateText(L"23/\x05D3/\x05EA\x05E9\"\x05E1", *hebrew),
            EncodeDate(2000, 1, 1));
  EXPECT_EQ(hebrew->ParseDayText(L"\x05DA\x05D2"), 23);
}

TEST_F(FormatsTest, WritesDatesForTheEditors) {
  struct Case {
    const wchar_t* format;
    bool fourDigitYear;
    const wchar_t* editFormat;
  };
  for (const Case& c : {Case{L"d/M/yy", true, L"d/M/yyyy"}, Case{L"d/M/yyyy", true, L"d/M/yyyy"},
                        Case{L"dd.MM.YY", true, L"dd.MM.YYYY"}, Case{L"d/M/yy", false, L"d/M/yy"},
                        Case{L"yyy-M-d", true, L"yyy-M-d"}, Case{L"d/M", true, L"d/M"}}) {
    UseFormats(c.format);
    EXPECT_EQ(EditDateFormat(c.fourDigitYear), c.editFormat) << c.format;
  }

  UseFormats(L"d/M/yy", L"h:mm");
  const TDateTime morning = EncodeDate(2008, 3, 4) + 0.25;
  EXPECT_EQ(FormatDateForEditor(NullDate, false, true, true), L"");
  EXPECT_EQ(FormatDateForEditor(NullDate, true, true, true), L"");
  EXPECT_EQ(FormatDateForEditor(morning, false, true, true), L"4/3/2008 6:00");
  EXPECT_EQ(FormatDateForEditor(morning, false, true, false), L"4/3/08 6:00");
  EXPECT_EQ(FormatDateForEditor(DatePartOf(morning), false, true, true), L"4/3/2008");
  EXPECT_EQ(FormatDateForEditor(morning, true, true, true), L"04/03/08 06:00");
  EXPECT_EQ(FormatDateForEditor(morning, true, false, true), L"04/03/08");
}

TEST_F(FormatsTest, WritesCalendarCaptions) {
  const auto gregorian = CalendarTableForId(CAL_GREGORIAN);
  const TDateTime midsummer = EncodeDate(2008, 6, 15);
  EXPECT_EQ(GetCalendarYearText(midsummer, gregorian.get()), L"2008");
  EXPECT_EQ(GetCalendarYearText(EncodeDate(1500, 6, 15), gregorian.get()), L"1500");
  EXPECT_EQ(GetCalendarMonthName(midsummer, *gregorian), LocaleInfo(LOCALE_SMONTHNAME6));
  EXPECT_EQ(GetCalendarMonthName(EncodeDate(1500, 6, 15), *gregorian),
            FormatSettings().LongMonthNames[5]);
  EXPECT_EQ(CalendarMonthText(2008, 13, *gregorian), L"");
  const std::wstring caption = GetCalendarMonthYearText(midsummer, gregorian.get());
  EXPECT_NE(caption.find(LocaleInfo(LOCALE_SMONTHNAME6)), caption.npos) << caption;
  EXPECT_NE(caption.find(L"2008"), caption.npos) << caption;
  EXPECT_EQ(GetCalendarMonthYearText(EncodeDate(1500, 6, 15), gregorian.get()),
            FormatSettings().LongMonthNames[5] + L" 1500");
  EXPECT_EQ(GetCalendarMonthYearText(midsummer),
            GetCalendarMonthYearText(midsummer, gregorian.get()));
  EXPECT_EQ(DateToDayText(midsummer), L"15");

  EXPECT_EQ(GetWeekDayName(0, DEFAULT_CHARSET), L"");
  EXPECT_EQ(GetWeekDayName(8, DEFAULT_CHARSET), L"");
  EXPECT_EQ(GetWeekDayName(1, ANSI_CHARSET), LocaleInfo(LOCALE_SABBREVDAYNAME1).substr(0, 1));
  EXPECT_EQ(GetWeekDayName(7, GB2312_CHARSET), LocaleInfo(LOCALE_SABBREVDAYNAME7).substr(0, 1))
      << "a Latin name keeps its first letter";
}

// The system writes no date before 1601. The calendars that have such dates then write their own
// fields by the short date format, and the text reads back to the same date.
TEST_F(FormatsTest, WritesEarlyDatesInTheCalendarsOwnFields) {
  FormatSettings().Eras = {{L"\xB2E8\xAE30", -2333}};
  const struct {
    CALID id;
    const wchar_t* format;
    wchar_t separator;
    CalendarDate date;
    const wchar_t* text;
  } cases[] = {
      {CAL_THAI, L"d/M/yyyy", L'/', {0, 2043, 3, 5}, L"5/3/2043"},
      {CAL_THAI, L"d'/'M'/'yyyy", L'/', {0, 544, 1, 1}, L"1/1/0544"},
      {CAL_KOREA, L"gg yyyy-MM-dd", L'-', {0, 3833, 3, 5}, L"\xB2E8\xAE30 3833-03-05"},
      {CAL_KOREA, L"yy/M/d", L'.', {0, 2334, 1, 1}, L"2334.1.1"},
      {CAL_HIJRI, L"dd/MM/yy", L'/', {kDefaultEra, 5, 12, 30}, L"30/12/005"},
      {CAL_HIJRI, L"d MMMM yyyy", L' ', {kDefaultEra, 1008, 2, 9}, L"9 02 1008"},
      {CAL_HEBREW, L"dd.MM.yyyy", L'.', {kDefaultEra, 5350, 12, 29}, L"29.12.5350"},
      {CAL_HEBREW, L"yyyy/M/d", L'/', {kDefaultEra, 5343, 4, 7}, L"5343/4/7"},
  };
  for (const auto& [id, format, separator, fields, text] : cases) {
    SCOPED_TRACE(testing::PrintToString(format));
    const auto table = CalendarTableForId(id);
    FormatSettings().DateSeparator = separator;
    UseFormats(format);
    const TDateTime date = table->Compose(fields);
    ASSERT_LT(date, EncodeDate(1601, 1, 1));
    ASSERT_EQ(LocaleDateText(date, {}), std::nullopt);
    EXPECT_EQ(DateTimeToLocaleText(date, *table), text);
    EXPECT_EQ(ParseCalendarDateText(text, *table), date);
    const std::wstring withTime = DateTimeToLocaleText(CombineDateAndTime(date, 0.75), *table);
    EXPECT_EQ(withTime, std::wstring(text) + L" 6:00:00 PM");
    EXPECT_EQ(ParseCalendarDateText(withTime, *table), CombineDateAndTime(date, 0.75));
  }

  UseFormats(L"ddd d/M/yyyy");
  const auto thai = CalendarTableForId(CAL_THAI);
  EXPECT_EQ(CalendarDateText(EncodeDate(1500, 3, 5), *thai, L"ddd d/M/yyyy"), L"Mon 5/3/2043");
  EXPECT_EQ(CalendarDateText(EncodeDate(1500, 3, 5), *thai, L"yyyy 'd''M' M"), L"2043 d'M 3");
  // Days the calendar does not have are left empty rather than moved into its range.
  EXPECT_EQ(DateTimeToLocaleText(EncodeDate(1582, 12, 31), *CalendarTableForId(CAL_HEBREW)), L"");
  EXPECT_EQ(DateTimeToLocaleText(EncodeDate(622, 7, 15), *CalendarTableForId(CAL_HIJRI)), L"");

  // What the system can write stays as it writes it.
  for (const CALID id : {CAL_JAPAN, CAL_TAIWAN, CAL_KOREA, CAL_HIJRI, CAL_THAI, CAL_HEBREW}) {
    const TDateTime date = EncodeDate(2008, 6, 15) + 0.25;
    const std::optional<std::wstring> system = LocaleDateText(date, {});
    ASSERT_TRUE(system && !system->empty());
    EXPECT_EQ(DateTimeToLocaleText(date, *CalendarTableForId(id)), *system + L" 6:00:00 AM") << id;
  }
}

// Day texts read as month numbers must be those of the calendar's own days, not of the Gregorian
// dates underneath, in whatever calendar the locale shows.
TEST_F(FormatsTest, ReadsHebrewMonthsWrittenAsDayNumbers) {
  const auto hebrew = CalendarTableForId(CAL_HEBREW);
  const auto gregorian = CalendarTableForId(CAL_GREGORIAN);
  for (int day = 1; day <= 13; ++day) {
    EXPECT_EQ(DayNumberText(day, *hebrew), std::to_wstring(day));
    EXPECT_EQ(DayNumberText(day, *gregorian), DateToDayText(EncodeDate(1602, 1, day)));
    EXPECT_EQ(hebrew->ParseMonthText(5760, DayNumberText(day, *hebrew)), day);
  }
  EXPECT_EQ(hebrew->ParseMonthText(5760, L"\x05D6"), 7);
  EXPECT_EQ(hebrew->ParseMonthText(5760, L"\x05D9\x05D2"), 13);
}

// Memory of which only the first page can be read: characters placed at its end are followed by
// memory whose reading faults.
class EndOfReadableMemory {
 public:
  EndOfReadableMemory() {
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    FPageSize = system.dwPageSize;
    FMemory =
        static_cast<char*>(::VirtualAlloc(nullptr, 2 * FPageSize, MEM_RESERVE, PAGE_NOACCESS));
    ::VirtualAlloc(FMemory, FPageSize, MEM_COMMIT, PAGE_READWRITE);
  }
  ~EndOfReadableMemory() { ::VirtualFree(FMemory, 0, MEM_RELEASE); }
  EndOfReadableMemory(const EndOfReadableMemory&) = delete;
  EndOfReadableMemory& operator=(const EndOfReadableMemory&) = delete;

  // The text with the null that ends it, its last character the last that can be read.
  const wchar_t* Place(const std::wstring& text) const {
    wchar_t* start = reinterpret_cast<wchar_t*>(FMemory + FPageSize) - (text.size() + 1);
    std::copy_n(text.c_str(), text.size() + 1, start);
    return start;
  }

 private:
  char* FMemory = nullptr;
  DWORD FPageSize = 0;
};

// A picture with a month's name and no day after it sends Wine's GetDateFormatW reading past the
// picture's end; the picture as it is handed to the system keeps that reading inside it.
TEST_F(FormatsTest, DatePicturesKeepTheSystemInsideThem) {
  const EndOfReadableMemory memory;
  const SYSTEMTIME moment{.wYear = 2015, .wMonth = 3, .wDay = 12};
  const struct {
    const wchar_t *picture, *text;
  } cases[] = {
      {L"MMMM yyyy", L"March 2015"},
      {L"MMM d, yyyy", L"Mar 12, 2015"},
      {L"yyyy, MMMM yy", L"2015, March 15"},
      {L"d MMMM yyyy", L"12 March 2015"},
  };
  for (const auto& [picture, text] : cases) {
    SCOPED_TRACE(testing::PrintToString(picture));
    const wchar_t* given = memory.Place(DatePictureForTheSystem(picture));
    wchar_t written[64] = {};
    ASSERT_GT(::GetDateFormatW(::GetThreadLocale(), 0, &moment, given, written, 64), 0);
    EXPECT_STREQ(written, text);
    EXPECT_EQ(LocaleDateText(EncodeDate(2015, 3, 12), picture), text);
  }
}

}  // namespace
}  // namespace trovana::ui

#include "trovana/ui/editors/formats/date_arithmetic.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/formats/locale_info.h"

namespace trovana::ui {
namespace {

TDateTime EndOfDay(TDateTime date, bool dateOnly) {
  return dateOnly ? date : TimeStampToDateTime({kMSecsPerDay - 1, DateTimeToTimeStamp(date).Date});
}

int DaysSinceWeekStart(TDateTime date, int firstDayOfWeek) {
  return (DayOfWeek(date) - 1 - firstDayOfWeek + kDaysPerWeek) % kDaysPerWeek;
}

// The day of a week, from 0, that decides which year the week belongs to.
int DecidingDay(TcxFirstWeekOfYear rule) {
  if (rule == fwySystem) {
    rule = static_cast<TcxFirstWeekOfYear>(StrToIntDef(LocaleInfo(LOCALE_IFIRSTWEEKOFYEAR), 0) + 1);
  }
  if (rule == fwyFirstFullWeek) return 0;
  return rule == fwyFirstFourDays ? kDaysPerWeek / 2 : kDaysPerWeek - 1;
}

}  // namespace

TDateTime GetMinSupportedDate() { return EncodeDate(kMinSupportedYear, 1, 1); }

bool IsDateInSupportedRange(TDateTime date) {
  // The time of a negative date counts downwards, so the first day reaches to just above the next
  // whole number.
  return date == NullDate || (date > GetMinSupportedDate() - 1 && date <= kMaxSupportedDate);
}

TDateTime ExtractDatePart(TDateTime date) { return DateTimeToTimeStamp(date).Date - kDateDelta; }

TDateTime ExtractTimePart(TDateTime date) {
  return static_cast<double>(DateTimeToTimeStamp(date).Time) / kMSecsPerDay;
}

TDateTime AddDays(TDateTime date, int days) {
  return CombineDateAndTime(DatePartOf(date) + days, date);
}

int DateToMonthIndex(TDateTime date) {
  const TDateParts parts = DecodeDate(date);
  return (parts.Year - 1) * kMonthsPerYear + parts.Month;
}

TDateTime GetFirstDayOfMonth(TDateTime date) { return DatePartOf(date) - DecodeDate(date).Day + 1; }

TDateTime GetYearStartDate(TDateTime date) { return EncodeDate(DecodeDate(date).Year, 1, 1); }

TDateTime GetLastDayOfMonth(TDateTime date, bool dateOnly) {
  const auto [year, month, day] = DecodeDate(date);
  return EndOfDay(EncodeDate(year, month, DaysInMonth(year, month)), dateOnly);
}

TDateTime GetYearEndDate(TDateTime date, bool dateOnly) {
  return GetLastDayOfMonth(EncodeDate(DecodeDate(date).Year, kMonthsPerYear, 1), dateOnly);
}

int GetDayOfWeekIndex(TDateTime date) {
  return DaysSinceWeekStart(date, GetFormatController().WeekStartDay);
}

TDateTime StartOfWeekFor(TDateTime date, int firstDayOfWeek) {
  return DatePartOf(date) - DaysSinceWeekStart(date, firstDayOfWeek);
}

int WeekOfYear(TDateTime date, int firstDayOfWeek, TcxFirstWeekOfYear rule) {
  return WeekOfYear(date, GetYearStartDate(date), GetYearEndDate(date, true) + 1, firstDayOfWeek,
                    rule);
}

int WeekOfYear(TDateTime date, TDateTime yearStart, TDateTime nextYearStart, int firstDayOfWeek,
               TcxFirstWeekOfYear rule) {
  const int decidingDay = DecidingDay(rule);
  if (StartOfWeekFor(date, firstDayOfWeek) + decidingDay >= nextYearStart) return 1;
  TDateTime firstWeek = StartOfWeekFor(yearStart, firstDayOfWeek);
  if (firstWeek + decidingDay < yearStart) firstWeek += kDaysPerWeek;
  return static_cast<int>(DatePartOf(date) - firstWeek) / kDaysPerWeek + 1;
}

}  // namespace trovana::ui

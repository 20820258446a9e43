#include "trovana/ui/grid/records/data/stock_date_ranges.h"

#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"

namespace trovana::ui {
namespace {

// Added to a period's start, so that a day, a week, a month and a year that begin together still
// are four groups.
constexpr double kWeekMark = 0.1;
constexpr double kMonthMark = 0.2;
constexpr double kYearMark = 0.3;

std::wstring FormatOrNothing(const std::wstring& format, TDateTime date) {
  return format.empty() ? std::wstring() : FormatDateTime(format, date);
}

Variant BetweenDates(TDateTime first, TDateTime last) {
  return VarMakeBetweenPair(Variant::Date(first), Variant::Date(last));
}

TDateTime HourOf(TDateTime date) { return EncodeTime(DecodeTime(date).Hour, 0); }

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridHourRange)

std::wstring TcxGridHourRange::GetDisplayText(TDateTime date) const {
  return FormatOrNothing(GetContainer()->GetDateTimeHandling()->ResolveHourFormat(), HourOf(date));
}

Variant TcxGridHourRange::GetGroupValue(TDateTime date) const {
  return Variant::Date(HourOf(date));
}

TROVANA_DEFINE_CLASS(TcxGridDayRange)

std::wstring TcxGridDayRange::GetDisplayText(TDateTime date) const {
  return FormatOrNothing(GetContainer()->GetDateTimeHandling()->ResolveDateFormat(), date);
}

Variant TcxGridDayRange::GetGroupValue(TDateTime date) const { return Variant::Date(date); }

TROVANA_DEFINE_CLASS(TcxGridMonthRange)

std::wstring TcxGridMonthRange::GetDisplayText(TDateTime date) const {
  return FormatOrNothing(GetContainer()->GetDateTimeHandling()->ResolveMonthFormat(), date);
}

Variant TcxGridMonthRange::GetGroupValue(TDateTime date) const {
  return Variant::Date(GetFirstDayOfMonth(date));
}

Variant TcxGridMonthRange::GetFilterValue(TDateTime date, bool ignoreTime) const {
  return BetweenDates(GetFirstDayOfMonth(date), GetLastDayOfMonth(date, ignoreTime));
}

TROVANA_DEFINE_CLASS(TcxGridYearRange)

std::wstring TcxGridYearRange::GetDisplayText(TDateTime date) const {
  return FormatOrNothing(GetContainer()->GetDateTimeHandling()->ResolveYearFormat(), date);
}

Variant TcxGridYearRange::GetGroupValue(TDateTime date) const {
  return Variant::Date(GetYearStartDate(date));
}

Variant TcxGridYearRange::GetFilterValue(TDateTime date, bool ignoreTime) const {
  return BetweenDates(GetYearStartDate(date), GetYearEndDate(date, ignoreTime));
}

TROVANA_DEFINE_CLASS(TcxGridRelativeDateRange)

bool TcxGridRelativeDateRange::IncludesDate(TDateTime date) const {
  const TcxGridDateRanges& now = *GetContainer();
  const Period period = GetPeriod();
  switch (period.Length) {
    case Unit::kDay:
      return DatePartOf(date) == now.GetToday() + period.Offset;
    case Unit::kWeek:
      return StartDateOfWeek(date) == now.GetStartOfThisWeek() + period.Offset * kDaysPerWeek;
    case Unit::kMonth:
      return DateToMonthIndex(date) == now.GetThisMonthIndex() + period.Offset;
    case Unit::kYear:
      return DecodeDate(date).Year == now.GetThisYear() + period.Offset;
  }
  return false;
}

std::wstring TcxGridRelativeDateRange::GetDisplayText(TDateTime) const {
  return cxGetLocalizedResString(GetPeriod().Caption);
}

Variant TcxGridRelativeDateRange::GetGroupValue(TDateTime date) const {
  switch (GetPeriod().Length) {
    case Unit::kWeek:
      return StartDateOfWeek(date) + kWeekMark;
    case Unit::kMonth:
      return GetFirstDayOfMonth(date) + kMonthMark;
    case Unit::kYear:
      return GetYearStartDate(date) + kYearMark;
    case Unit::kDay:
      break;
  }
  return Variant::Date(DatePartOf(date));
}

#define TROVANA_DEFINE_RELATIVE_RANGE(Name, unit, offset) \
  TROVANA_DEFINE_CLASS(TcxGrid##Name##Range)              \
  auto TcxGrid##Name##Range::GetPeriod() const->Period {  \
    return {Unit::unit, offset, scxGrid##Name};           \
  }

TROVANA_DEFINE_RELATIVE_RANGE(Yesterday, kDay, -1)
TROVANA_DEFINE_RELATIVE_RANGE(Today, kDay, 0)
TROVANA_DEFINE_RELATIVE_RANGE(Tomorrow, kDay, 1)
TROVANA_DEFINE_RELATIVE_RANGE(LastWeek, kWeek, -1)
TROVANA_DEFINE_RELATIVE_RANGE(ThisWeek, kWeek, 0)
TROVANA_DEFINE_RELATIVE_RANGE(NextWeek, kWeek, 1)
TROVANA_DEFINE_RELATIVE_RANGE(LastMonth, kMonth, -1)
TROVANA_DEFINE_RELATIVE_RANGE(ThisMonth, kMonth, 0)
TROVANA_DEFINE_RELATIVE_RANGE(NextMonth, kMonth, 1)
TROVANA_DEFINE_RELATIVE_RANGE(LastYear, kYear, -1)
TROVANA_DEFINE_RELATIVE_RANGE(ThisYear, kYear, 0)
TROVANA_DEFINE_RELATIVE_RANGE(NextYear, kYear, 1)

}  // namespace trovana::ui

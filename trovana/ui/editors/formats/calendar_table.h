#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "trovana/platform/core/win32.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"

namespace trovana::ui {

// In the place of an index into a table's eras.
inline constexpr int kDefaultEra = -1;

// A date of a calendar table: its era, year, month and day in that calendar.
struct CalendarDate {
  bool operator==(const CalendarDate&) const = default;

  int Era = kDefaultEra;
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct CalendarDateTime : CalendarDate {
  CalendarDateTime(const CalendarDate& date = {}, const TTimeParts& time = {})
      : CalendarDate(date), Time(time) {}

  TTimeParts Time;
};

// A period that numbers its years from its own start.
struct TcxEra {
  int EraNumber = 0;
  int LastEraYear = 0;
  int FirstEraYear = 0;
  int OffsetYears = 0;  // The Gregorian year less the era's.
  TDateTime StartDate = 0;
};

// In the order of their starts.
using TcxEras = std::vector<TcxEra>;

TROVANA_ENUM(TcxCalendarAlgorithmKind, catUnknown, catSolar, catLunar, catLunisolar);

// Converts between date-times and the dates of one calendar, and counts in that calendar. Nothing
// here raises: a date that does not exist gives EarliestDate. Weekdays count from 0 for Sunday.
class TcxCustomCalendarTable {
 public:
  virtual ~TcxCustomCalendarTable() = default;

  CALID CalendarId() const { return FFacts.Id; }
  TcxCalendarAlgorithmKind AlgorithmKind() const { return FFacts.Kind; }
  int FirstWeekday() const { return FFacts.FirstWeekday; }

  // The range.
  TDateTime EarliestDate() const { return FFacts.EarliestDate; }
  TDateTime LatestDate() const { return FFacts.LatestDate; }
  int FirstYear() const { return FFacts.FirstYear; }
  int LastYear() const { return FFacts.LastYear; }
  TDateTime ClampDate(TDateTime date) const;
  bool AcceptsYear(int year) const { return year >= FirstYear() && year <= LastYear(); }
  bool AcceptsMonth(int year, int month) const;
  bool AcceptsDay(const CalendarDate& date) const;
  bool AcceptsDate(TDateTime date) const { return AcceptsDay(Decompose(date)); }

  // Eras. The default one is the latest.
  const TcxEras& GetEras() const { return FFacts.Eras; }
  TcxEra DefaultEra() const;
  // The index of the era that holds the Gregorian date; kDefaultEra when none does.
  int EraOf(int year, int month = 1, int day = 1) const;
  int ToGregorianYear(int year, int era) const;
  // Counts the year in the era that holds the date.
  CalendarDate NormalizeEraYear(CalendarDate date) const;

  // Conversion.
  virtual CalendarDateTime Decompose(TDateTime date) const = 0;
  TDateTime Compose(const CalendarDateTime& date) const;
  TDateTime Compose(int year, int month, int day) const;
  int CalendarYearOf(TDateTime date) const { return Decompose(date).Year; }

  // Years and months.
  virtual int MonthCount(int year) const { return kMonthsPerYear; }
  virtual int MonthLength(int year, int month, int era = kDefaultEra) const = 0;
  int YearLength(int year, int era = kDefaultEra) const;
  int DayInYear(const CalendarDate& date) const;
  virtual bool IsIntercalaryYear(int year, int era = kDefaultEra) const = 0;
  bool IsIntercalaryMonth(int year, int month, int era = kDefaultEra) const;
  bool IsIntercalaryDay(const CalendarDate& date) const;

  // Weeks.
  int WeekdayOf(TDateTime date) const { return DayOfWeek(date) - 1; }
  // Keeps the time of day.
  TDateTime WeekStartOf(TDateTime date, int firstWeekday) const;
  TDateTime WeekStartOf(TDateTime date) const { return WeekStartOf(date, FirstWeekday()); }
  virtual int WeeksInYear(int year) const { return YearLength(year) / kDaysPerWeek; }
  // Only the solar calendars heed `firstWeekday`; the others keep their own.
  virtual int WeekNumberOf(TDateTime date, int firstWeekday, TcxFirstWeekOfYear rule) const;

  // Moving a date, within the range. A day that the new month lacks becomes its last.
  TDateTime ShiftDays(TDateTime date, int days) const;
  TDateTime ShiftWeeks(TDateTime date, int weeks) const;
  // Moves the month, whatever the range; the day stays as it is.
  CalendarDateTime ShiftRecordMonths(CalendarDateTime date, int months) const;
  TDateTime ShiftMonths(CalendarDateTime date, int months) const;
  TDateTime ShiftMonths(TDateTime date, int months) const;
  TDateTime ShiftYears(CalendarDateTime date, int years) const;
  TDateTime ShiftYears(TDateTime date, int years) const;

  // Reading the parts of a typed date; 0 for a text that is none. A year of two digits gets its
  // century from the system's setting.
  virtual int ParseDayText(std::wstring_view text) const;
  virtual int ParseMonthText(int year, std::wstring_view text) const;
  virtual int ParseYearText(std::wstring_view text) const;

 protected:
  // What sets a calendar apart, besides its arithmetic.
  struct Facts {
    CALID Id;
    TcxCalendarAlgorithmKind Kind;
    TDateTime EarliestDate;
    TDateTime LatestDate;
    int FirstYear;
    int LastYear;
    int FirstWeekday;
    int IntercalaryMonth;
    TcxEras Eras;
  };

  explicit TcxCustomCalendarTable(Facts facts) : FFacts(std::move(facts)) {}

  // True, with EarliestDate as the result, for a date that the calendar does not have.
  bool RejectInvalid(const CalendarDate& date, TDateTime& result) const;

  // Midnight of the first day of a year that is accepted.
  virtual TDateTime YearStart(int year, int era) const = 0;

 private:
  TDateTime ComposeShifted(CalendarDateTime date) const;

  Facts FFacts;
};

// The table of one of the system's calendars; a plain Gregorian one for an unknown id.
std::unique_ptr<TcxCustomCalendarTable> CalendarTableForId(CALID id);
std::unique_ptr<TcxCustomCalendarTable> CreateCurrentCalendarTable();

// Of the table or, without one, of the locale.
bool IsGregorianCalendar(const TcxCustomCalendarTable* table = nullptr);

}  // namespace trovana::ui

#pragma once

#include <optional>

namespace trovana {

// Days since 1899-12-30 with the time of day as the fraction. Earlier days are negative but their
// time still counts forward: -1.25 is six in the morning of 1899-12-29.
using TDateTime = double;

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;
inline constexpr int kYearsPerCentury = 100;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kHoursPerHalfDay = kHoursPerDay / 2;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMSecsPerSecond = 1000;
inline constexpr int kSecondsPerDay = kHoursPerDay * kMinutesPerHour * kSecondsPerMinute;
inline constexpr int kMSecsPerDay = kSecondsPerDay * kMSecsPerSecond;

// The TTimeStamp day number of the date-time 0.
inline constexpr int kDateDelta = 693594;

// A date as its year, month (from 1) and day (from 1).
struct TDateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  bool operator==(const TDateParts&) const = default;
};

// A time of day as hours, minutes, seconds and milliseconds.
struct TTimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int MSec = 0;

  bool operator==(const TTimeParts&) const = default;
};

// A moment in whole numbers.
struct TTimeStamp {
  int Time = 0;  // Milliseconds since midnight.
  int Date = 0;  // 1 is the first day of the year 1.
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The Encode functions raise EConvertError where their Try forms give nothing.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second = 0, int msec = 0);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second = 0, int msec = 0);

// A moment before the year 1 gives all zeros.
TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);

// The day of `date` at the time of day of `time`; right for negative dates too.
TDateTime CombineDateAndTime(TDateTime date, TDateTime time);

// 1 is Sunday and 7 Saturday.
int DayOfWeek(TDateTime value);

// Keeps the time, and the day as far as the new month has it.
TDateTime IncMonth(TDateTime value, int months = 1);

TTimeStamp DateTimeToTimeStamp(TDateTime value);
TDateTime TimeStampToDateTime(const TTimeStamp& stamp);

// The local date and time, and the date alone.
TDateTime Now();
TDateTime Today();

// Stops the clock of Now and Today at a moment; std::nullopt goes back to the system's clock.
void SetFixedNow(std::optional<TDateTime> moment);

}  // namespace trovana

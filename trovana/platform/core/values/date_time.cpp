#include "trovana/platform/core/values/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/values/extended.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / chrono::December / 30;
// Days beyond this, in either direction, are past what the calendar types can count.
constexpr int64_t kDayLimit = 10'000'000;

std::optional<TDateTime> fixedNow;

bool IsBelow(int value, int limit) { return value >= 0 && value < limit; }

chrono::sys_days DayOf(const TTimeStamp& stamp) {
  return kDayZero + chrono::days(stamp.Date - kDateDelta);
}

}  // namespace

bool IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DaysInMonth(int year, int month) {
  const chrono::day last = (chrono::year(year) / month / chrono::last).day();
  return static_cast<int>(static_cast<unsigned>(last));
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > kMonthsPerYear || day < 1 ||
      day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  return static_cast<TDateTime>((date - kDayZero).count());
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int msec) {
  if (!IsBelow(hour, kHoursPerDay) || !IsBelow(minute, kMinutesPerHour) ||
      !IsBelow(second, kSecondsPerMinute) || !IsBelow(msec, kMSecsPerSecond)) {
    return std::nullopt;
  }
  const int seconds = (hour * kMinutesPerHour + minute) * kSecondsPerMinute + second;
  return static_cast<TDateTime>(seconds * kMSecsPerSecond + msec) / kMSecsPerDay;
}

TDateTime EncodeDate(int year, int month, int day) {
  if (const auto date = TryEncodeDate(year, month, day)) return *date;
  throw EConvertError(L"There is no such date");
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (const auto time = TryEncodeTime(hour, minute, second, msec)) return *time;
  throw EConvertError(L"There is no such time of day");
}

TDateParts DecodeDate(TDateTime value) {
  const TTimeStamp stamp = DateTimeToTimeStamp(value);
  if (stamp.Date <= 0) return {};
  const chrono::year_month_day date = DayOf(stamp);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

TTimeParts DecodeTime(TDateTime value) {
  const int msecs = DateTimeToTimeStamp(value).Time;
  const int seconds = msecs / kMSecsPerSecond;
  const int minutes = seconds / kSecondsPerMinute;
  return {minutes / kMinutesPerHour, minutes % kMinutesPerHour, seconds % kSecondsPerMinute,
          msecs % kMSecsPerSecond};
}

TDateTime CombineDateAndTime(TDateTime date, TDateTime time) {
  const TDateTime day = std::trunc(date);
  const TDateTime fraction = std::fabs(time - std::trunc(time));
  return day < 0 ? day - fraction : day + fraction;
}

int DayOfWeek(TDateTime value) {
  return static_cast<int>(chrono::weekday(DayOf(DateTimeToTimeStamp(value))).c_encoding()) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
  const TDateParts date = DecodeDate(value);
  const int64_t total = int64_t{date.Year} * kMonthsPerYear + date.Month - 1 + months;
  const int year = static_cast<int>(total / kMonthsPerYear);
  const int month = static_cast<int>(total % kMonthsPerYear) + 1;
  const int day = total < 0 ? date.Day : std::min(date.Day, DaysInMonth(year, month));
  return CombineDateAndTime(EncodeDate(year, month, day), value);
}

TTimeStamp DateTimeToTimeStamp(TDateTime value) {
  const int day = static_cast<int>(std::clamp(Trunc(value), -kDayLimit, kDayLimit));
  const int time = static_cast<int>(Round(std::fabs(value - std::trunc(value)) * kMSecsPerDay));
  // The last half millisecond of a day rounds to the next midnight.
  return {time % kMSecsPerDay, kDateDelta + day + time / kMSecsPerDay};
}

TDateTime TimeStampToDateTime(const TTimeStamp& stamp) {
  return CombineDateAndTime(static_cast<TDateTime>(stamp.Date) - kDateDelta,
                            static_cast<TDateTime>(stamp.Time) / kMSecsPerDay);
}

TDateTime Now() {
  if (fixedNow) return *fixedNow;
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return EncodeDate(now.wYear, now.wMonth, now.wDay) +
         EncodeTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

TDateTime Today() { return std::trunc(Now()); }

void SetFixedNow(std::optional<TDateTime> moment) { fixedNow = moment; }

}  // namespace trovana

#include "trovana/platform/core/values/sql_time_stamp.h"

namespace trovana {

TSQLTimeStamp DateTimeToSQLTimeStamp(TDateTime value) {
  const TDateParts date = DecodeDate(value);
  const TTimeParts time = DecodeTime(value);
  return {static_cast<int16_t>(date.Year),    static_cast<uint16_t>(date.Month),
          static_cast<uint16_t>(date.Day),    static_cast<uint16_t>(time.Hour),
          static_cast<uint16_t>(time.Minute), static_cast<uint16_t>(time.Second),
          static_cast<uint32_t>(time.MSec)};
}

std::optional<TDateTime> TrySQLTimeStampToDateTime(const TSQLTimeStamp& stamp) {
  if (stamp == TSQLTimeStamp{}) return 0;
  const auto date = TryEncodeDate(stamp.Year, stamp.Month, stamp.Day);
  const auto time =
      TryEncodeTime(stamp.Hour, stamp.Minute, stamp.Second, static_cast<int>(stamp.Fractions));
  if (!date || !time) return std::nullopt;
  return CombineDateAndTime(*date, *time);
}

}  // namespace trovana

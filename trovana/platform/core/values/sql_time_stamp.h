#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "trovana/platform/core/values/date_time.h"

namespace trovana {

// A moment as databases keep it, field by field.
struct TSQLTimeStamp {
  int16_t Year = 0;
  uint16_t Month = 0;
  uint16_t Day = 0;
  uint16_t Hour = 0;
  uint16_t Minute = 0;
  uint16_t Second = 0;
  uint32_t Fractions = 0;  // Milliseconds.

  auto operator<=>(const TSQLTimeStamp&) const = default;  // NOLINT(modernize-use-nullptr)
};

TSQLTimeStamp DateTimeToSQLTimeStamp(TDateTime value);

// Nothing when the fields name no moment. The all-zero stamp is the date-time 0.
std::optional<TDateTime> TrySQLTimeStampToDateTime(const TSQLTimeStamp& stamp);

}  // namespace trovana

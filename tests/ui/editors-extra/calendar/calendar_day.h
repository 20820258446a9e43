// The day that the calendar and date edit tests stand on.
#pragma once

#include <optional>

#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/editors/formats/format_controller.h"

namespace trovana::ui {

// US short dates and long times, weeks that start on Monday, and now Tuesday 10 March 2015 at
// 18:00.
inline void StartCalendarDay() {
  FormatSettings() = {};
  FormatSettings().ShortDateFormat = L"M/d/yyyy";
  FormatSettings().LongTimeFormat = L"h:mm:ss AMPM";
  GetFormatController().ReadLocaleFormats();
  GetFormatController().WeekStartDay = 1;
  SetFixedNow(EncodeDate(2015, 3, 10) + 0.75);
}

// The clock, the formats and the format controller as they were before.
inline void EndCalendarDay() {
  SetFixedNow(std::nullopt);
  FormatSettings() = {};
  GetFormatController().ReadLocaleFormats();
}

}  // namespace trovana::ui

// Questions to the thread's locale. Each gives nothing when the system has no answer.
#pragma once

#include <optional>
#include <string>

#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/win32.h"

namespace trovana::ui {

std::wstring LocaleInfo(LCTYPE type);
std::wstring CalendarInfo(CALID calendar, CALTYPE type);
CALID LocaleCalendarId();

// The date in the locale's calendar, by a picture in the system's syntax; an empty one stands for
// the short date format.
std::optional<std::wstring> LocaleDateText(TDateTime date, const std::wstring& picture);

}  // namespace trovana::ui

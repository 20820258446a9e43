// Questions to the thread's locale. Each gives nothing when the system has no answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/win32.h"

namespace trovana::ui {

std::wstring LocaleInfo(LCTYPE type);
std::wstring CalendarInfo(CALID calendar, CALTYPE type);
CALID LocaleCalendarId();

// The date in the locale's calendar, by a picture in the system's syntax; an empty one stands for
// the short date format.
std::optional<std::wstring> LocaleDateText(TDateTime date, const std::wstring& picture);

// The picture as GetDateFormatW is given it: followed by as many nulls as it has characters. Wine's
// GetDateFormatW, looking for a day after a month's name of three letters or more, steps through
// the rest of the picture by the number of those letters and so may step over the null that ends
// it; it then reads on until it meets a null or a "d" at one of its steps, past the end of the
// memory if none comes. The nulls that follow end that search inside the picture's own buffer.
std::wstring DatePictureForTheSystem(std::wstring_view picture);

}  // namespace trovana::ui

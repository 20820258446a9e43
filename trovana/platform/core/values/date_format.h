#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana {

// Formats by a picture whose letters are read without regard to case:
//   d dd ddd dddd   day and weekday name      ddddd dddddd  the short and the long date format
//   m mm mmm mmmm   month and its name        yy yyyy       year
//   g  e ee         era name, year of the era
//   h hh  n nn  s ss  z zzz   hour, minute (also m right after h), second, millisecond
//   t tt            the short and the long time format
//   am/pm a/p ampm  twelve-hour clock with that mark, or with the locale's
//   c               the short date, then the long time unless it is midnight
//   / :             the locale's separators
// Quoted and other characters are copied. An empty picture means "c".
std::wstring FormatDateTime(std::wstring_view picture, TDateTime value,
                            const TFormatSettings& settings = FormatSettings());

std::wstring DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
std::wstring DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// A date is read in the order of the short date format, or year first when it starts with more
// than two digits; the month may be a name and the year may be left out.
std::optional<TDateTime> TryStrToDate(std::wstring_view text,
                                      const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToTime(std::wstring_view text,
                                      const TFormatSettings& settings = FormatSettings());
// A date, a time, or a date followed by a time.
std::optional<TDateTime> TryStrToDateTime(std::wstring_view text,
                                          const TFormatSettings& settings = FormatSettings());

// These raise EConvertError.
TDateTime StrToDate(std::wstring_view text);
TDateTime StrToTime(std::wstring_view text);
TDateTime StrToDateTime(std::wstring_view text);

}  // namespace trovana

// The edit masks for typing what a date-time picture shows.
#pragma once

#include "trovana/ui/editors/formats/date_time_format_info.h"

namespace trovana::ui {

enum class TcxDateTimePart { kDate, kTime };

// A mask for TcxStandardMask, and the picture that shows a value exactly as that mask expects it.
std::wstring BuildStandardMask(const TcxDateTimeFormatInfo& info);
std::wstring BuildDisplayFormat(const TcxDateTimeFormatInfo& info);

// A pattern for TcxRegExpr that covers the literals and the items of one part.
std::wstring BuildRegExprMask(const TcxDateTimeFormatInfo& info, TcxDateTimePart part);

// The pattern that matches just the word.
std::wstring QuoteMaskWord(std::wstring_view word);

}  // namespace trovana::ui

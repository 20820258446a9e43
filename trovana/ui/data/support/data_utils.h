// Small routines that the data controller, the filter and the editors share.
#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/values/date_time.h"

namespace trovana::ui {

// The date-time that means "no date".
inline constexpr TDateTime NullDate = -700000;

TDateTime DatePartOf(TDateTime value);
TDateTime TimePartOf(TDateTime value);

// 0 is Sunday and 6 Saturday.
int LocaleFirstDayOfWeek();

// Midnight of the first day of the week that holds the date.
TDateTime StartDateOfWeek(TDateTime date);

// Without regard to case: whether the text is the pattern or, if `partial`, begins with it. An
// empty pattern matches only an empty text.
bool TextMatchesStart(std::wstring_view text, std::wstring_view pattern, bool partial);

// The FormatFloat picture of the locale's currency, or its section for negative amounts.
std::wstring CurrencyDisplayFormat(bool negative = false);

// The trimmed text from `position` (0 is the start) up to the next ";", which `position` passes.
std::wstring ExtractNextListToken(std::wstring_view text, size_t& position);

}  // namespace trovana::ui

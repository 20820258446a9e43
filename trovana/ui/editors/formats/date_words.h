// The words that a user may type in the place of a date, such as "tomorrow" or "eom+2".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "trovana/platform/core/text/resource_string.h"
#include "trovana/platform/core/values/date_time.h"

namespace trovana::ui {

TROVANA_RESOURCE_STRING(cxSDateToday, L"today");
TROVANA_RESOURCE_STRING(cxSDateYesterday, L"yesterday");
TROVANA_RESOURCE_STRING(cxSDateTomorrow, L"tomorrow");
TROVANA_RESOURCE_STRING(cxSDateSunday, L"Sunday");
TROVANA_RESOURCE_STRING(cxSDateMonday, L"Monday");
TROVANA_RESOURCE_STRING(cxSDateTuesday, L"Tuesday");
TROVANA_RESOURCE_STRING(cxSDateWednesday, L"Wednesday");
TROVANA_RESOURCE_STRING(cxSDateThursday, L"Thursday");
TROVANA_RESOURCE_STRING(cxSDateFriday, L"Friday");
TROVANA_RESOURCE_STRING(cxSDateSaturday, L"Saturday");
TROVANA_RESOURCE_STRING(cxSDateFirst, L"first");
TROVANA_RESOURCE_STRING(cxSDateSecond, L"second");
TROVANA_RESOURCE_STRING(cxSDateThird, L"third");
TROVANA_RESOURCE_STRING(cxSDateFourth, L"fourth");
TROVANA_RESOURCE_STRING(cxSDateFifth, L"fifth");
TROVANA_RESOURCE_STRING(cxSDateSixth, L"sixth");
TROVANA_RESOURCE_STRING(cxSDateSeventh, L"seventh");
TROVANA_RESOURCE_STRING(cxSDateBOM, L"bom");
TROVANA_RESOURCE_STRING(cxSDateEOM, L"eom");
TROVANA_RESOURCE_STRING(cxSDateNow, L"now");

std::span<const TResourceString* const> DateWords();

// The date that the word at the start of the text means, moved by a signed number of days that
// follows it. Whatever else follows is ignored.
std::optional<TDateTime> ParseDateWords(std::wstring_view text);

// The pattern that accepts the words besides what the mask does. An empty mask stays empty.
std::wstring AddDateWordsToMask(const std::wstring& mask, bool withNow);

}  // namespace trovana::ui

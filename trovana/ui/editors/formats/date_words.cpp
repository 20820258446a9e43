#include "trovana/ui/editors/formats/date_words.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"
#include "trovana/ui/editors/formats/date_time_masks.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

constexpr const TResourceString* kWords[] = {
    &cxSDateToday,   &cxSDateYesterday, &cxSDateTomorrow, &cxSDateSunday, &cxSDateMonday,
    &cxSDateTuesday, &cxSDateWednesday, &cxSDateThursday, &cxSDateFriday, &cxSDateSaturday,
    &cxSDateFirst,   &cxSDateSecond,    &cxSDateThird,    &cxSDateFourth, &cxSDateFifth,
    &cxSDateSixth,   &cxSDateSeventh,   &cxSDateBOM,      &cxSDateEOM,    &cxSDateNow,
};

TDateTime DateOfWord(const TResourceString* word) {
  const TDateTime today = Today();
  if (word == &cxSDateToday) return today;
  if (word == &cxSDateYesterday) return today - 1;
  if (word == &cxSDateTomorrow) return today + 1;
  if (word == &cxSDateBOM) return GetFirstDayOfMonth(today);
  if (word == &cxSDateEOM) return GetLastDayOfMonth(today, true);
  if (word == &cxSDateNow) return Now();

  const int index = IndexOfItem(kWords, word);
  const int placeInWeek = index - IndexOfItem(kWords, &cxSDateFirst);
  if (placeInWeek >= 0) return today - GetDayOfWeekIndex(today) + placeInWeek;
  const int weekday = index - IndexOfItem(kWords, &cxSDateSunday);
  return StartOfWeekFor(today + kDaysPerWeek - 1, weekday);
}

int ReadDayOffset(const std::wstring& text) {
  if (!text.starts_with(L'+') && !text.starts_with(L'-')) return 0;
  const int days = StrToIntDef(Trim(text.substr(1)), 0);
  return text.starts_with(L'-') ? -std::max(days, -INT_MAX) : days;
}

}  // namespace

std::span<const TResourceString* const> DateWords() { return kWords; }

std::optional<TDateTime> ParseDateWords(std::wstring_view text) {
  const TResourceString* longest = nullptr;
  size_t length = 0;
  for (const TResourceString* word : kWords) {
    const std::wstring spelling = cxGetLocalizedResString(*word);
    if (spelling.size() > length && LocaleStartsText(text, spelling)) {
      longest = word;
      length = spelling.size();
    }
  }
  if (!longest) return std::nullopt;
  return DateOfWord(longest) + ReadDayOffset(Trim(text.substr(length)));
}

std::wstring AddDateWordsToMask(const std::wstring& mask, bool withNow) {
  if (mask.empty()) return mask;
  std::vector<std::wstring> words;
  for (const TResourceString* word : kWords) {
    const std::wstring spelling = cxGetLocalizedResString(*word);
    if (!spelling.empty() && (withNow || word != &cxSDateNow))
      words.push_back(QuoteMaskWord(spelling));
  }
  return L'(' + mask + L")|(" + Join(words, L"|") + LR"()((\+|-)\d(\d(\d\d?)?)?)?)";
}

}  // namespace trovana::ui

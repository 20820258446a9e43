#include "trovana/ui/editors/formats/date_words.h"

#include <algorithm>
#include <numeric>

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

int IndexOfWord(const TResourceString& word) { return IndexOfItem(kWords, &word); }

// Read afresh each time, so that a change of language applies at once.
std::vector<std::wstring> LoadDateWords() {
  std::vector<std::wstring> words;
  for (const TResourceString* word : kWords) words.push_back(cxGetLocalizedResString(*word));
  return words;
}

// The index of the word that the text starts with, the longest first, so that no word hides a
// longer one that begins with it. Of words spelt alike, the one earlier in the list is meant.
std::optional<int> FindDateWordAtStart(std::wstring_view text,
                                       const std::vector<std::wstring>& words) {
  std::vector<int> order(words.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&words](int a, int b) {
    if (words[a].size() != words[b].size()) return words[a].size() > words[b].size();
    return LocaleCompareText(words[a], words[b]) < 0;
  });
  for (const int index : order) {
    if (!words[index].empty() && LocaleStartsText(text, words[index])) return index;
  }
  return std::nullopt;
}

TDateTime DateOfWord(int index) {
  const TDateTime today = Today();
  const TResourceString& word = *kWords[index];
  if (&word == &cxSDateToday) return today;
  if (&word == &cxSDateYesterday) return today - 1;
  if (&word == &cxSDateTomorrow) return today + 1;
  if (&word == &cxSDateBOM) return GetFirstDayOfMonth(today);
  if (&word == &cxSDateEOM) return GetLastDayOfMonth(today, true);
  if (&word == &cxSDateNow) return Now();

  const int placeInWeek = index - IndexOfWord(cxSDateFirst);
  if (placeInWeek >= 0) return today - GetDayOfWeekIndex(today) + placeInWeek;
  // The next day with that weekday, today included.
  const int daysAhead = index - IndexOfWord(cxSDateSunday) - (DayOfWeek(today) - 1);
  return daysAhead >= 0 ? today + daysAhead : today + kDaysPerWeek + daysAhead;
}

int ReadDayOffset(const std::wstring& text) {
  if (!text.starts_with(L'+') && !text.starts_with(L'-')) return 0;
  const int days = StrToIntDef(Trim(text.substr(1)), 0);
  return text.starts_with(L'-') ? -std::max(days, -INT_MAX) : days;
}

}  // namespace

std::span<const TResourceString* const> DateWords() { return kWords; }

std::optional<TDateTime> ParseDateWords(std::wstring_view text) {
  const std::vector<std::wstring> words = LoadDateWords();
  const std::optional<int> index = FindDateWordAtStart(text, words);
  if (!index) return std::nullopt;
  return DateOfWord(*index) + ReadDayOffset(Trim(text.substr(words[*index].size())));
}

std::wstring AddDateWordsToMask(const std::wstring& mask, bool withNow) {
  if (mask.empty()) return mask;
  std::vector<std::wstring> words = LoadDateWords();
  if (!withNow) words.erase(words.begin() + IndexOfWord(cxSDateNow));
  std::erase(words, std::wstring());
  std::ranges::transform(words, words.begin(), QuoteMaskWord);
  return L'(' + mask + L")|(" + Join(words, L"|") + LR"()((\+|-)\d(\d(\d\d?)?)?)?)";
}

}  // namespace trovana::ui

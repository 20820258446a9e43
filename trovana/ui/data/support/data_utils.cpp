#include "trovana/ui/data/support/data_utils.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {

TDateTime DatePartOf(TDateTime value) { return std::trunc(value); }

TDateTime TimePartOf(TDateTime value) { return value - DatePartOf(value); }

int LocaleFirstDayOfWeek() { return GetFirstDayOfWeek(); }

TDateTime StartDateOfWeek(TDateTime date) {
  const TDateTime day = DatePartOf(date);
  const int sinceSunday = DayOfWeek(day) - 1;
  return day - (sinceSunday - LocaleFirstDayOfWeek() + kDaysPerWeek) % kDaysPerWeek;
}

bool TextMatchesStart(std::wstring_view text, std::wstring_view pattern, bool partial) {
  if (partial && !pattern.empty()) text = text.substr(0, pattern.size());
  return text.size() == pattern.size() && LocaleUpperCase(text) == LocaleUpperCase(pattern);
}

std::wstring CurrencyDisplayFormat() {
  // By the locale's position code; the symbol is argument 0 and the number argument 1.
  static constexpr const wchar_t* kLayouts[] = {L"%0:s%1:s", L"%1:s%0:s", L"%0:s %1:s",
                                                L"%1:s %0:s"};
  const TFormatSettings& settings = FormatSettings();
  const std::wstring number = L",0." + std::wstring(std::max(settings.CurrencyDecimals, 0), L'0');
  if (settings.CurrencyString.empty() || !HasIndex(kLayouts, settings.CurrencyFormat))
    return number;
  const std::wstring symbol =
      ReplaceAll(ReplaceAll(settings.CurrencyString, L",", L"','"), L".", L"'.'");
  return Format(kLayouts[settings.CurrencyFormat], symbol, number);
}

std::wstring ExtractNextListToken(std::wstring_view text, size_t& position) {
  const size_t start = std::min(position, text.size());
  const size_t end = std::min(text.find(L';', start), text.size());
  position = std::min(end + 1, text.size());
  return Trim(text.substr(start, end - start));
}

}  // namespace trovana::ui

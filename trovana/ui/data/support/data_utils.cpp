#include "trovana/ui/data/support/data_utils.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"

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

std::wstring CurrencyDisplayFormat(bool negative) {
  const TFormatSettings& settings = FormatSettings();
  const std::wstring number = L",0." + std::wstring(std::max(settings.CurrencyDecimals, 0), L'0');
  // The locale's four positions of the symbol; any other shows the number alone.
  constexpr int kSymbolPositions = 4;
  const bool knownPosition =
      settings.CurrencyFormat >= 0 && settings.CurrencyFormat < kSymbolPositions;
  if ((settings.CurrencyString.empty() || !knownPosition) && !negative) return number;
  const std::wstring symbol =
      ReplaceAll(ReplaceAll(settings.CurrencyString, L",", L"','"), L".", L"'.'");
  return ReplaceAll(ReplaceAll(CurrencyLayout(negative), L"n", number), L"$", symbol);
}

std::wstring ExtractNextListToken(std::wstring_view text, size_t& position) {
  const size_t start = std::min(position, text.size());
  const size_t end = std::min(text.find(L';', start), text.size());
  position = std::min(end + 1, text.size());
  return Trim(text.substr(start, end - start));
}

}  // namespace trovana::ui

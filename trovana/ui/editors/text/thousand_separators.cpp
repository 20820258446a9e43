#include "trovana/ui/editors/text/thousand_separators.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"

namespace trovana::ui {

std::wstring InsertThousandSeparators(std::wstring_view text) {
  constexpr size_t kGroupSize = 3;
  const size_t first = text.find_first_not_of(L' ');
  if (first == text.npos) return std::wstring(text);
  const size_t end = text.find_last_not_of(L' ') + 1;

  std::wstring number(text.substr(first, end - first));
  const std::wstring exponent = ExtractExponent(number);
  number = RemoveThousandSeparators(number);
  const wchar_t separator = FormatSettings().ThousandSeparator;
  size_t position = std::min(number.find(FormatSettings().DecimalSeparator), number.size());
  while (separator && position > kGroupSize) {
    position -= kGroupSize;
    if (!std::ranges::all_of(number.substr(position - 1, kGroupSize + 1), IsDigit)) break;
    number.insert(position, 1, separator);
  }
  return std::wstring(text.substr(0, first)) + number + exponent + std::wstring(text.substr(end));
}

std::wstring RemoveThousandSeparators(std::wstring_view text) {
  std::wstring result(text);
  std::erase(result, FormatSettings().ThousandSeparator);
  return result;
}

std::wstring ExtractExponent(std::wstring& text) {
  const size_t start = std::min(text.find_first_of(L"Ee"), text.size());
  std::wstring exponent = text.substr(start);
  text.resize(start);
  return exponent;
}

}  // namespace trovana::ui

#include "trovana/platform/core/enum.h"

#include <cwchar>

#include "trovana/platform/core/text/text.h"

namespace trovana {

EnumNames::EnumNames(std::string_view declaration) : FText(declaration.begin(), declaration.end()) {
  constexpr int kBaseByPrefix = 0;
  int64_t value = 0;
  std::wstring_view rest = FText;
  while (!rest.empty()) {
    const std::wstring_view entry = rest.substr(0, rest.find(L','));
    rest.remove_prefix(std::min(entry.size() + 1, rest.size()));

    const size_t equals = entry.find(L'=');
    if (equals != entry.npos) value = std::wcstoll(&entry[equals + 1], nullptr, kBaseByPrefix);
    const std::wstring_view name = entry.substr(entry.find_first_not_of(L' '));
    FNames.push_back({value++, name.substr(0, name.find_first_of(L" ="))});
  }
}

std::wstring_view FindName(std::span<const IntegerName> names, int64_t value) {
  for (const IntegerName& each : names) {
    if (each.Value == value) return each.Name;
  }
  return {};
}

std::optional<int64_t> FindValue(std::span<const IntegerName> names, std::wstring_view name) {
  for (const IntegerName& each : names) {
    if (SameText(each.Name, name)) return each.Value;
  }
  return std::nullopt;
}

}  // namespace trovana

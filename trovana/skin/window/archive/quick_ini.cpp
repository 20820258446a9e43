#include "trovana/skin/window/archive/quick_ini.h"

#include <algorithm>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::winskin {

void TQuickIni::LoadFromStream(TStream& stream) {
  const TBytes bytes = stream.ReadRest();
  const std::string_view text = AsChars(bytes);
  FSections.clear();
  for (const std::wstring& line : SplitLines(AnsiToWide(text.substr(0, text.find('\0'))))) {
    AddLine(Trim(line));
  }
}

void TQuickIni::AddLine(std::wstring_view line) {
  if (line.starts_with(L'[') && line.ends_with(L']')) {
    FSections.push_back({std::wstring(line.substr(1, line.size() - 2))});
    return;
  }
  const size_t equals = line.find(L'=');
  if (FSections.empty() || line.starts_with(L';') || equals == line.npos) return;
  FSections.back().Entries.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
}

std::wstring TQuickIni::ReadString(std::wstring_view section, std::wstring_view key,
                                   std::wstring_view fallback) const {
  const auto found = std::ranges::find_if(
      FSections, [section](const Section& each) { return SameText(each.Name, section); });
  if (found == FSections.end()) return std::wstring(fallback);
  const auto entry = std::ranges::find_if(
      found->Entries, [key](const Entry& each) { return SameText(each.Key, key); });
  const bool given = entry != found->Entries.end() && !entry->Value.empty();
  return given ? entry->Value : std::wstring(fallback);
}

int TQuickIni::ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const {
  return StrToIntDef(ReadString(section, key), fallback);
}

std::vector<std::wstring> TQuickIni::ReadSections() const {
  std::vector<std::wstring> names;
  for (const Section& section : FSections) names.push_back(Trim(section.Name));
  return names;
}

}  // namespace trovana::winskin

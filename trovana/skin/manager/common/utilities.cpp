#include "trovana/skin/manager/common/utilities.h"

#include <shellapi.h>

#include <algorithm>

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::skin {
namespace {

constexpr int kLastSetElement = 31;

// The run of other characters that begins at or after `from`, as [begin, end).
std::pair<size_t, size_t> NextWord(std::wstring_view text, size_t from,
                                   const TacDelimiters& delimiters) {
  while (from < text.size() && delimiters.Contains(text[from])) ++from;
  size_t end = from;
  while (end < text.size() && !delimiters.Contains(text[end])) ++end;
  return {from, end};
}

const TacOptionsSection* FindSection(const TacOptionsSections& sections, std::wstring_view name) {
  const auto found = std::ranges::find_if(
      sections, [name](const TacOptionsSection& section) { return SameText(section.Name, name); });
  return found == sections.end() ? nullptr : &*found;
}

const PropertyInfo* SetProperty(const TObject& object, std::wstring_view name) {
  const PropertyInfo* property = object.FindProperty(name);
  return property && property->Kind() == PropertyKind::kSet ? property : nullptr;
}

// The element's bit, or -1.
int64_t ElementValue(const PropertyInfo& property, std::wstring_view element) {
  for (const IntegerName& name : property.Type().Names) {
    if (name.Name == element && name.Value >= 0 && name.Value <= kLastSetElement) return name.Value;
  }
  return -1;
}

}  // namespace

int RectWidth(const TRect& rect, bool nonNegative) {
  const int width = rect.Right - rect.Left;
  return nonNegative ? MaxOf(width, 0) : width;
}

int RectHeight(const TRect& rect, bool nonNegative) {
  const int height = rect.Bottom - rect.Top;
  return nonNegative ? MaxOf(height, 0) : height;
}

bool RectOverlaps(const TRect& a, const TRect& b) {
  if (b.IsEmpty()) return false;
  return a.Top < b.Bottom && a.Left < b.Right && b.Left < a.Right && b.Top < a.Bottom;
}

int CaptionFontHeight() {
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
  return metrics.lfCaptionFont.lfHeight;
}

int WordCount(std::wstring_view text, const TacDelimiters& delimiters) {
  int count = 0;
  for (auto [begin, end] = NextWord(text, 0, delimiters); begin < end;
       std::tie(begin, end) = NextWord(text, end, delimiters)) {
    ++count;
  }
  return count;
}

size_t WordPosition(int number, std::wstring_view text, const TacDelimiters& delimiters) {
  size_t from = 0;
  for (int word = 1; number >= 1; ++word) {
    const auto [begin, end] = NextWord(text, from, delimiters);
    if (begin == end) return 0;
    if (word == number) return begin + 1;
    from = end;
  }
  return 0;
}

std::wstring ExtractWord(int number, std::wstring_view text, const TacDelimiters& delimiters) {
  const size_t position = WordPosition(number, text, delimiters);
  if (position == 0) return {};
  const auto [begin, end] = NextWord(text, position - 1, delimiters);
  return std::wstring(text.substr(begin, end - begin));
}

TacOptionsSections ReadSections(const std::vector<std::wstring>& lines) {
  TacOptionsSections sections;
  for (const std::wstring& line : lines) {
    if (line.empty() || line.front() == L';') continue;
    if (line.size() >= 2 && line.front() == L'[' && line.back() == L']') {
      sections.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!sections.empty()) {
      sections.back().Lines.push_back(line);
    }
  }
  return sections;
}

std::wstring ReadString(const TacOptionsSections& sections, std::wstring_view section,
                        std::wstring_view key, std::wstring_view fallback) {
  if (const TacOptionsSection* found = FindSection(sections, section)) {
    for (const std::wstring& line : found->Lines) {
      const size_t equals = line.find(L'=');
      if (equals != std::wstring::npos &&
          SameText(std::wstring_view(line).substr(0, equals), key)) {
        return line.substr(equals + 1);
      }
    }
  }
  return std::wstring(fallback);
}

int ReadInteger(const TacOptionsSections& sections, std::wstring_view section,
                std::wstring_view key, int fallback) {
  // The platform's conversion reads "0x" itself.
  return StrToIntDef(ReadString(sections, section, key), fallback);
}

bool HasProperty(const TObject& object, std::wstring_view name) {
  return object.FindProperty(name) != nullptr;
}

TObject* GetObjectProperty(const TObject& object, std::wstring_view name) {
  const PropertyInfo* property = object.FindProperty(name);
  if (!property || property->Kind() != PropertyKind::kObject) return nullptr;
  return property->GetObjectValue(object);
}

int64_t GetOrdinalProperty(const TObject& object, std::wstring_view name) {
  const PropertyInfo* property = object.FindProperty(name);
  return property && property->IsOrdinal() ? property->GetOrdinal(object) : -1;
}

void SetOrdinalProperty(TObject& object, std::wstring_view name, int64_t value) {
  const PropertyInfo* property = object.FindProperty(name);
  if (property && property->IsOrdinal() && property->CanWrite())
    property->SetOrdinal(object, value);
}

bool SetHasElement(const TObject& object, std::wstring_view property, std::wstring_view element) {
  const PropertyInfo* set = SetProperty(object, property);
  if (!set) return false;
  const int64_t bit = ElementValue(*set, element);
  return bit >= 0 && (set->GetOrdinal(object) >> bit & 1) != 0;
}

void ChangeSetElement(TObject& object, std::wstring_view property, std::wstring_view element,
                      bool include) {
  const PropertyInfo* set = SetProperty(object, property);
  if (!set || !set->CanWrite()) return;
  const int64_t bit = ElementValue(*set, element);
  if (bit < 0) return;
  const int64_t bits = set->GetOrdinal(object);
  set->SetOrdinal(object, include ? bits | int64_t{1} << bit : bits & ~(int64_t{1} << bit));
}

const PropertyInfo* FindEventProperty(const TObject& object, std::wstring_view name) {
  const PropertyInfo* property = object.FindProperty(name);
  return property && property->Kind() == PropertyKind::kEvent ? property : nullptr;
}

std::wstring NormalDir(std::wstring_view folder) {
  std::wstring result(folder);
  if (result.empty() || result.back() == L'\\') return result;
  if (result.back() == L'/') {
    result.back() = L'\\';
  } else {
    result += result.size() == 1 ? L":\\" : L"\\";
  }
  return result;
}

std::wstring ApplicationDirectory() { return ExtractFilePath(ProgramFileName()); }

Owned<TIcon> FileIcon(const std::wstring& fileName, unsigned flags) {
  if (!FileExists(fileName)) return nullptr;
  SHFILEINFOW info{};
  if (!::SHGetFileInfoW(fileName.c_str(), 0, &info, sizeof info, flags | SHGFI_ICON)) {
    return nullptr;
  }
  if (!info.hIcon) return nullptr;
  Owned<TIcon> icon = New<TIcon>();
  icon->SetHandle(info.hIcon);
  return icon;
}

}  // namespace trovana::skin

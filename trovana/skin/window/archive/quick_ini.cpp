#include "trovana/skin/window/archive/quick_ini.h"

#include <cstdint>

#include "trovana/platform/core/assert.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::winskin {
namespace {

constexpr wchar_t kComment = L';';
constexpr wchar_t kKeyEnd = L'=';

// A section's line index travels in the place of its object; it is never followed.
TObject* LineIndexAsObject(int index) {
  return reinterpret_cast<TObject*>(static_cast<intptr_t>(index));
}

int LineIndexOf(const TObject* object) {
  return static_cast<int>(reinterpret_cast<intptr_t>(object));
}

// The text before the first "=", trimmed, as the line writes it; empty for a line without one.
std::wstring_view WrittenKey(std::wstring_view line) {
  const size_t end = line.find(kKeyEnd);
  return end == line.npos ? std::wstring_view() : TrimmedView(line.substr(0, end));
}

}  // namespace

TQuickIni::TQuickIni() : FLines(New<TStringList>()), FSections(New<TStringList>()) {}

void TQuickIni::LoadFromStream(TStream& stream) {
  const TBytes bytes = stream.ReadRest();
  std::string_view text = AsChars(bytes);
  text = text.substr(0, text.find('\0'));
  const UpdateLock linesLock(*FLines);
  const UpdateLock sectionsLock(*FSections);
  FLines->Clear();
  FSections->Clear();
  for (const std::wstring& line : SplitLines(AnsiToWide(text))) AddLine(Trim(line));
}

void TQuickIni::AddLine(const std::wstring& line) {
  if (line.empty() || line.front() == kComment) return;
  const int index = FLines->Add(line);
  if (IsSection(line)) FSections->AddObject(line, LineIndexAsObject(index));
}

std::wstring TQuickIni::ReadString(std::wstring_view section, std::wstring_view key,
                                   std::wstring_view fallback) const {
  const std::wstring lowerKey = LowerCase(key);
  const int header = FLines->GetCount() > 0 ? SectionIndex(section) : -1;
  if (header < 0) return std::wstring(fallback);
  // Lookups are many and sections long: the lines are read where they lie.
  for (int index = header + 1; index < FLines->GetCount(); ++index) {
    const std::wstring_view line = FLines->GetView(index);
    if (IsSection(line)) break;
    if (!SameText(WrittenKey(line), lowerKey)) continue;
    const std::wstring value = KeyValue(line, lowerKey);
    return value.empty() ? std::wstring(fallback) : value;
  }
  return std::wstring(fallback);
}

int TQuickIni::ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const {
  std::wstring value = ReadString(section, key);
  if (value.size() > 2 && (value.starts_with(L"0x") || value.starts_with(L"0X"))) {
    value.replace(0, 2, L"$");
  }
  return StrToIntDef(value, fallback);
}

void TQuickIni::ReadSections(TStringList* strings) const {
  TROVANA_ASSERT_MSG(strings, "The parameter Strings is unassigned!");
  const UpdateLock lock(*strings);
  strings->Assign(FSections.get());
  for (int index = 0; index < strings->GetCount(); ++index) {
    const std::wstring header = Trim(strings->Get(index));
    strings->Put(index, Trim(std::wstring_view(header).substr(1, header.size() - 2)));
    strings->PutObject(index, nullptr);
  }
}

int TQuickIni::SectionIndex(std::wstring_view section) const {
  const int found = FSections->IndexOf(L"[" + std::wstring(section) + L"]");
  return found < 0 ? -1 : LineIndexOf(FSections->GetObject(found));
}

bool TQuickIni::IsSection(std::wstring_view line) {
  const std::wstring_view trimmed = TrimmedView(line);
  return !trimmed.empty() && trimmed.front() == L'[' && trimmed.back() == L']';
}

std::wstring TQuickIni::KeyName(std::wstring_view line) { return LowerCase(WrittenKey(line)); }

std::wstring TQuickIni::KeyValue(std::wstring_view line, std::wstring_view lowerKey) {
  if (line.empty() || lowerKey.empty() || KeyName(line) != lowerKey) return {};
  return std::wstring(TrimmedView(line.substr(line.find(kKeyEnd) + 1)));
}

}  // namespace trovana::winskin

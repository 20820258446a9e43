#include "trovana/platform/core/io/ini_file.h"

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana {

template <typename Item>
const Item* TMemIniFile::NamedItems<Item>::Find(std::wstring_view name) const {
  const auto found = Items.find(name);
  return found == Items.end() ? nullptr : &found->second;
}

template <typename Item>
Item& TMemIniFile::NamedItems<Item>::FindOrAdd(std::wstring_view name) {
  const auto [entry, added] = Items.try_emplace(std::wstring(name));
  if (added) Names.emplace_back(name);
  return entry->second;
}

void TMemIniFile::SetText(std::wstring_view text) {
  Clear();
  Section* section = nullptr;
  for (const std::wstring& rawLine : SplitLines(text)) {
    const std::wstring line = Trim(rawLine);
    if (line.starts_with(L';')) continue;
    if (line.starts_with(L'[') && line.ends_with(L']')) {
      section = &FSections.FindOrAdd(Trim(line.substr(1, line.size() - 2)));
      continue;
    }
    const size_t equals = line.find(L'=');
    if (!section || equals == line.npos) continue;
    const std::wstring key = TrimRight(line.substr(0, equals));
    if (!section->Find(key)) section->FindOrAdd(key) = TrimLeft(line.substr(equals + 1));
  }
}

void TMemIniFile::LoadFromStream(TStream& stream) {
  SetText(DecodeText(AsChars(stream.ReadRest())));
}

void TMemIniFile::LoadFromFile(const std::wstring& fileName) {
  if (!FileExists(fileName)) return Clear();
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TMemIniFile::Clear() { FSections = {}; }

std::wstring TMemIniFile::GetText() const {
  std::wstring text;
  for (const std::wstring& name : FSections.Names) {
    text += L'[' + name + L']' + kLineBreak;
    const Section& section = *FSections.Find(name);
    for (const std::wstring& key : section.Names) {
      text += key + L'=' + *section.Find(key) + kLineBreak;
    }
    text += kLineBreak;
  }
  return text;
}

bool TMemIniFile::SectionExists(std::wstring_view section) const {
  return FSections.Find(section) != nullptr;
}

bool TMemIniFile::ValueExists(std::wstring_view section, std::wstring_view key) const {
  return FindValue(section, key) != nullptr;
}

std::vector<std::wstring> TMemIniFile::ReadSections() const { return FSections.Names; }

std::vector<std::wstring> TMemIniFile::ReadSection(std::wstring_view section) const {
  const Section* found = FSections.Find(section);
  return found ? found->Names : std::vector<std::wstring>();
}

std::wstring TMemIniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                     std::wstring_view fallback) const {
  const std::wstring* value = FindValue(section, key);
  return value ? *value : std::wstring(fallback);
}

int TMemIniFile::ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const {
  return StrToIntDef(ReadString(section, key), fallback);
}

bool TMemIniFile::ReadBool(std::wstring_view section, std::wstring_view key, bool fallback) const {
  return ReadInteger(section, key, fallback) != 0;
}

double TMemIniFile::ReadFloat(std::wstring_view section, std::wstring_view key,
                              double fallback) const {
  double value = 0;
  return TryPlainTextToFloat(ReadString(section, key), value) ? value : fallback;
}

void TMemIniFile::WriteString(std::wstring_view section, std::wstring_view key,
                              std::wstring_view value) {
  FSections.FindOrAdd(section).FindOrAdd(key) = value;
}

const std::wstring* TMemIniFile::FindValue(std::wstring_view section, std::wstring_view key) const {
  const Section* found = FSections.Find(section);
  return found ? found->Find(key) : nullptr;
}

}  // namespace trovana

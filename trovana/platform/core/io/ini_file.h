#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/text/text.h"

namespace trovana {

class TStream;

// The sections and "key=value" lines of an ini file, held in memory. Names are found without regard
// to case and listed as written, in the order of the file. Of a repeated key the first holds.
class TMemIniFile {
 public:
  // These replace the content. A file that does not exist reads as empty.
  void SetText(std::wstring_view text);
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const std::wstring& fileName);
  void Clear();

  std::wstring GetText() const;

  bool SectionExists(std::wstring_view section) const;
  bool ValueExists(std::wstring_view section, std::wstring_view key) const;
  std::vector<std::wstring> ReadSections() const;
  std::vector<std::wstring> ReadSection(std::wstring_view section) const;  // Its keys.

  // The fallback answers for a missing key and for a value that is not of the type.
  std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view fallback = {}) const;
  int ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const;
  bool ReadBool(std::wstring_view section, std::wstring_view key, bool fallback) const;
  double ReadFloat(std::wstring_view section, std::wstring_view key, double fallback) const;

  void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value);

 private:
  // Items that are found by name and remember the order in which they came.
  template <typename Item>
  struct NamedItems {
    const Item* Find(std::wstring_view name) const;
    Item& FindOrAdd(std::wstring_view name);

    std::vector<std::wstring> Names;
    std::map<std::wstring, Item, TextLess> Items;
  };
  using Section = NamedItems<std::wstring>;

  const std::wstring* FindValue(std::wstring_view section, std::wstring_view key) const;

  NamedItems<Section> FSections;
};

}  // namespace trovana

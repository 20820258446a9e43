#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovana {
class TStream;
}

namespace trovana::winskin {

// Reads a skin's description. Sections and keys match in any case, and the first of a name counts.
class TQuickIni {
 public:
  // From the stream's position up to its end or the first zero byte.
  void LoadFromStream(TStream& stream);

  // A key that is missing, empty or (for an integer) no number gives the fallback.
  std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view fallback = {}) const;
  int ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const;

  // Trimmed, in the order of the text, repetitions included.
  std::vector<std::wstring> ReadSections() const;

 private:
  struct Entry {
    std::wstring Key;
    std::wstring Value;
  };
  struct Section {
    std::wstring Name;  // Blanks inside the brackets are part of it.
    std::vector<Entry> Entries;
  };

  void AddLine(std::wstring_view line);

  std::vector<Section> FSections;
};

}  // namespace trovana::winskin

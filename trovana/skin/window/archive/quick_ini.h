#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/text/string_list.h"

namespace trovana {
class TStream;
}

namespace trovana::winskin {

// Reads a skin's description: sections in brackets, lines of a key, "=" and a value, and comment
// lines that begin with ";". The text is parsed once; lookups search it line by line.
class TQuickIni {
 public:
  TQuickIni();

  // Every kept line, trimmed, in order.
  const TStringList& GetLines() const { return *FLines; }
  // The kept lines that are section headers, brackets included, each with its index in the lines
  // in the place of its object. They match in any case.
  const TStringList& GetSections() const { return *FSections; }

  // Parses from the stream's position up to its end or the first zero byte.
  void LoadFromStream(TStream& stream);

  // The first line of the key in the section decides: a missing section or key, or an empty value,
  // gives the fallback. Sections and keys match in any case.
  std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view fallback = {}) const;
  // Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; anything else gives the
  // fallback.
  int ReadInteger(std::wstring_view section, std::wstring_view key, int fallback) const;
  // Fills the list with the section names, trimmed, in the order of the text, repetitions included.
  void ReadSections(TStringList* strings) const;

  // The index in the lines of the section's header, or -1. Blanks inside the brackets count.
  int SectionIndex(std::wstring_view section) const;
  static bool IsSection(std::wstring_view line);
  // The text before the first "=", trimmed and in lower case; empty for a line without one.
  static std::wstring KeyName(std::wstring_view line);
  // The text after the first "=", trimmed, if the line is one of that key; else empty.
  static std::wstring KeyValue(std::wstring_view line, std::wstring_view lowerKey);

 private:
  void AddLine(const std::wstring& line);

  Owned<TStringList> FLines;
  Owned<TStringList> FSections;
};

}  // namespace trovana::winskin

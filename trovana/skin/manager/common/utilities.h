// General routines of the library: rectangles, small choices between numbers and texts, words
// between delimiters, the sections of an options text, published properties by name, and paths.
#pragma once

#include <windows.h>

#include <bitset>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana {
class PropertyInfo;
class TObject;
class TStrings;
}  // namespace trovana

namespace trovana::skin {

// Negative when the rectangle is turned over, unless `nonNegative` asks for 0 then.
int RectWidth(const TRect& rect, bool nonNegative = false);
int RectHeight(const TRect& rect, bool nonNegative = false);
// False when `b` is empty.
bool RectOverlaps(const TRect& a, const TRect& b);

// The four values in their order, as a rectangle or as any other record of four integers. A value
// that the record's field cannot hold does not compile.
template <typename Record = TRect>
constexpr Record SetRectValues(auto left, auto top, auto right, auto bottom) {
  return Record{left, top, right, bottom};
}

// An integer that an int holds whole. The choices below take only these, so that an unsigned, a
// size or a 64-bit value is never cut short unseen: such values take std::max and its kin.
template <typename T>
concept IntValue =
    std::integral<T> && std::numeric_limits<T>::digits <= std::numeric_limits<int>::digits;

// `a` when the flag is set, `b` otherwise.
constexpr int IfThenInt(bool flag, IntValue auto a, IntValue auto b) { return flag ? a : b; }
constexpr std::wstring IfThenStr(bool flag, std::wstring_view a, std::wstring_view b) {
  return std::wstring(flag ? a : b);
}

// Both bounds belong to the range.
constexpr bool InRange(IntValue auto value, IntValue auto low, IntValue auto high) {
  return low <= value && value <= high;
}
constexpr int MaxOf(IntValue auto a, IntValue auto b) { return a < b ? b : a; }
constexpr int MinOf(IntValue auto a, IntValue auto b) { return b < a ? b : a; }

// The caption font's height in the system's non-client metrics; 0 when they cannot be had.
int CaptionFontHeight();

// Characters that separate words; one above 255 never does.
class TacDelimiters {
 public:
  constexpr TacDelimiters(std::wstring_view characters) {
    for (wchar_t character : characters) {
      if (character <= kLast) FSet[character] = true;
    }
  }
  bool Contains(wchar_t character) const { return character <= kLast && FSet[character]; }

 private:
  static constexpr wchar_t kLast = 255;
  std::bitset<kLast + 1> FSet;
};

// Words are the longest runs of other characters; they are numbered from 1.
int WordCount(std::wstring_view text, const TacDelimiters& delimiters);
// Where the word begins, counted from 1; 0 when there are fewer words.
size_t WordPosition(int number, std::wstring_view text, const TacDelimiters& delimiters);
// Empty when there is no such word.
std::wstring ExtractWord(int number, std::wstring_view text, const TacDelimiters& delimiters);
// The text without any of that character.
constexpr std::wstring RemoveChar(std::wstring text, wchar_t character) {
  std::erase(text, character);
  return text;
}

// One "[name]" of an options text, with its lines.
struct TacOptionsSection {
  std::wstring Name;
  std::vector<std::wstring> Lines;
};
using TacOptionsSections = std::vector<TacOptionsSection>;

// Skips empty lines, those that begin with ";", and those before the first section.
TacOptionsSections ReadSections(const std::vector<std::wstring>& lines);
// Sections and keys are found without regard to case; the first line of a key holds.
std::wstring ReadString(const TacOptionsSections& sections, std::wstring_view section,
                        std::wstring_view key, std::wstring_view fallback = {});
// Hexadecimal after "0x"; the fallback for a value that is not a number.
int ReadInteger(const TacOptionsSections& sections, std::wstring_view section,
                std::wstring_view key, int fallback);

// Published properties, for controls that the library knows only by their class name.
bool HasProperty(const TObject& object, std::wstring_view name);
// Null when there is no such property.
TObject* GetObjectProperty(const TObject& object, std::wstring_view name);
// -1 when there is no such property.
int64_t GetOrdinalProperty(const TObject& object, std::wstring_view name);
void SetOrdinalProperty(TObject& object, std::wstring_view name, int64_t value);
// Element names are compared exactly.
bool SetHasElement(const TObject& object, std::wstring_view property, std::wstring_view element);
void ChangeSetElement(TObject& object, std::wstring_view property, std::wstring_view element,
                      bool include);
// The event property of that name, or null when there is none or it is not an event.
const PropertyInfo* FindEventProperty(const TObject& object, std::wstring_view name);

// Ends a folder's name with "\"; a single letter becomes a drive.
std::wstring NormalDir(std::wstring_view folder);
// With its final "\".
std::wstring ApplicationDirectory();
// The shell's icon for a file that exists, or null. `flags` are the shell's, to which the icon
// flag is added.
Owned<TIcon> FileIcon(const std::wstring& fileName, unsigned flags);

// The cache of a parent's picture in which the area lies at (x, y).
constexpr TacParentCache MakeParentCache(const TBitmap* bitmap, int x, int y) {
  return {.Bitmap = bitmap, .X = x, .Y = y, .FillColor = KeyColor, .Ready = true};
}

}  // namespace trovana::skin

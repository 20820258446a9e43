#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/ui/foundation/text/text_rows.h"

// What making rows and drawing them must agree on: how wide each character is.

namespace trovana::ui::text_metrics {

// Whether the system can measure and draw the text as it stands.
bool IsPlain(std::wstring_view text);

// The text with a space for each control character.
std::wstring Displayed(std::wstring_view text);

// The width of each character of the displayed text; a tab counts as a space.
std::vector<int> CharacterWidths(HDC dc, std::wstring_view text);

// How far a character of that width moves the pen when it stands `x` from the start of its row.
inline int Advance(wchar_t character, int width, int x, const TcxTextParams& params) {
  if (character != L'\t' || !params.Flags.Contains(cxtoExpandTabs)) return width;
  return params.TabWidth - x % params.TabWidth;
}

// The advances of the characters of one row.
std::vector<int> RowAdvances(HDC dc, std::wstring_view row, const TcxTextParams& params);

int RowWidth(HDC dc, std::wstring_view row, const TcxTextParams& params);

// Where a row of that width starts in the area.
int RowLeft(const TRect& area, int width, const TcxTextParams& params);

// Whether cutting the text before `index` would part a surrogate pair.
inline bool SplitsCharacter(std::wstring_view text, size_t index) {
  return index < text.size() && IS_LOW_SURROGATE(text[index]);
}

}  // namespace trovana::ui::text_metrics

#include "trovana/ui/foundation/text/text_metrics.h"

#include <algorithm>
#include <numeric>

#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui::text_metrics {
namespace {

bool IsControl(wchar_t character) { return character < L' '; }

}  // namespace

bool IsPlain(std::wstring_view text) { return std::ranges::none_of(text, IsControl); }

std::wstring Displayed(std::wstring_view text) {
  std::wstring result(text);
  std::ranges::replace_if(result, IsControl, L' ');
  return result;
}

std::vector<int> CharacterWidths(HDC dc, std::wstring_view text) {
  std::vector<int> widths(text.size());
  SIZE size;
  ::GetTextExtentExPointW(dc, Displayed(text).c_str(), static_cast<int>(text.size()), 0, nullptr,
                          widths.data(), &size);
  std::adjacent_difference(widths.begin(), widths.end(), widths.begin());
  return widths;
}

std::vector<int> RowAdvances(HDC dc, std::wstring_view row, const TcxTextParams& params) {
  std::vector<int> advances = CharacterWidths(dc, row);
  int x = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    advances[i] = Advance(row[i], advances[i], x, params);
    x += advances[i];
  }
  return advances;
}

int RowWidth(HDC dc, std::wstring_view row, const TcxTextParams& params) {
  if (IsPlain(row)) return cxGetTextSize(dc, row).cx;
  const std::vector<int> advances = RowAdvances(dc, row, params);
  return std::reduce(advances.begin(), advances.end());
}

int RowLeft(const TRect& area, int width, const TcxTextParams& params) {
  int spare = area.Width() - width;
  if (params.Flags.Contains(cxtoPreventLeftExceed)) spare = std::max(spare, 0);
  if (params.Flags.Contains(cxtoRight)) return area.Left + spare;
  if (params.Flags.Contains(cxtoCenterHorz)) return area.Left + spare / 2;
  return area.Left;
}

}  // namespace trovana::ui::text_metrics

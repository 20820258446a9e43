#include "trovana/ui/foundation/text/text_rows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/text/text_metrics.h"

namespace trovana::ui {
namespace {

using namespace text_metrics;

constexpr int kCharactersPerTab = 8;
constexpr int kAutoIndent = 2;

bool IsBlank(wchar_t character) { return character == L' ' || character == L'\t'; }

// Ideographs and kana are written without spaces; a row may end after any of them.
bool IsIdeograph(wchar_t character) {
  constexpr wchar_t kFirstKana = 0x3040;
  constexpr wchar_t kLastIdeograph = 0x9FFF;
  return character >= kFirstKana && character <= kLastIdeograph;
}

int RowsThatFit(const TRect& area, const TcxTextParams& params) {
  if (params.Flags.Contains(cxtoCalcRect) || params.Flags.Contains(cxtoCalcRowCount)) {
    return INT_MAX;
  }
  // An ellipsis is of no use in a row that is cut off.
  const bool wholeRows =
      params.Flags.Contains(cxtoEditControl) || params.Flags.Contains(cxtoEndEllipsis);
  const int lastRowNeeds = wholeRows ? params.RowHeight : 1;
  return std::max(area.Height() - lastRowNeeds, 0) / params.FullRowHeight + 1;
}

// Appends the rows of one text, paragraph by paragraph, until the limit is reached.
class RowMaker {
 public:
  RowMaker(HDC dc, std::wstring_view text, int width, const TcxTextParams& params, int limit,
           TcxTextRows& rows)
      : FDC(dc), FText(text), FWidth(width), FParams(params), FLimit(limit), FRows(rows) {}

  bool MakeRows() {
    size_t start = 0;
    while (start < FText.size()) {
      const size_t end = std::min(FText.find_first_of(L"\r\n", start), FText.size());
      if (!AddParagraph(start, end)) return false;
      start = end + (FText.substr(end).starts_with(L"\r\n") ? 2 : 1);
    }
    // An edit control has a row for the caret after a final line end.
    if (start == FText.size() && FParams.Flags.Contains(cxtoEditControl)) AddRow(start, 0, 0);
    return true;
  }

 private:
  // Where a row ends, how wide it is, and where the next one starts.
  struct Break {
    size_t End = 0;
    int Width = 0;
    size_t Next = 0;
  };

  bool AddRow(size_t start, size_t length, int width) {
    if (FRows.GetCount() == FLimit) return false;
    FRows.Add({static_cast<int>(start), static_cast<int>(length), width, FParams.RowHeight, {}});
    return true;
  }

  bool AddParagraph(size_t start, size_t end) {
    const std::wstring_view paragraph = FText.substr(start, end - start);
    const int width = RowWidth(FDC, paragraph, FParams);
    if (width <= FWidth || paragraph.empty() || !FParams.Flags.Contains(cxtoWordBreak)) {
      return AddRow(start, paragraph.size(), width);
    }
    const std::vector<int> widths = CharacterWidths(FDC, paragraph);
    for (size_t first = 0; first < paragraph.size();) {
      const Break found = FindBreak(paragraph, widths, first);
      if (!AddRow(start + first, found.End - first, found.Width)) return false;
      first = found.Next;
    }
    return true;
  }

  Break FindBreak(std::wstring_view text, const std::vector<int>& widths, size_t first) const {
    const bool splitsWords =
        FParams.Flags.Contains(cxtoEditControl) || FParams.Flags.Contains(cxtoCharBreak);
    Break lastGap;
    int x = 0;
    for (size_t i = first; i < text.size(); ++i) {
      const bool mayCutHere = i > first && !SplitsCharacter(text, i);
      if (mayCutHere && !IsBlank(text[i - 1]) && (IsBlank(text[i]) || IsIdeograph(text[i - 1]))) {
        lastGap = {i, x, std::min(text.find_first_not_of(L" \t", i), text.size())};
      }
      const int advance = Advance(text[i], widths[i], x, FParams);
      if (mayCutHere && x + advance > FWidth) {
        if (lastGap.End > first) return lastGap;
        if (splitsWords) return {i, x, i};
      }
      x += advance;
    }
    return {text.size(), x, text.size()};
  }

  HDC FDC;
  std::wstring_view FText;
  int FWidth;
  const TcxTextParams& FParams;
  int FLimit;
  TcxTextRows& FRows;
};

int DevicePixelWidth(HDC dc) {
  if (::GetMapMode(dc) == MM_TEXT) return 1;
  POINT ends[] = {{0, 0}, {1, 0}};
  ::DPtoLP(dc, ends, 2);
  return std::max<int>(std::abs(ends[1].x - ends[0].x), 1);
}

}  // namespace

void TcxTextRows::Add(const TcxTextRow& row) {
  if (FCount < kInlineRows) {
    FInline[FCount] = row;
  } else {
    if (FSpilled.empty()) FSpilled.assign(FInline.begin(), FInline.end());
    FSpilled.push_back(row);
  }
  ++FCount;
}

void TcxTextRows::Clear() {
  FSpilled.clear();
  FCount = 0;
}

void TcxTextRows::Offset(int dx, int dy) {
  for (TcxTextRow& row : *this) row.Origin += TPoint(dx, dy);
}

TcxTextParams cxCalcTextParams(HDC dc, TcxTextOutFlags flags, double lineSpacing) {
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  return {.Flags = flags,
          .RowHeight = metrics.tmHeight,
          .FullRowHeight = std::max<int>(std::lround(metrics.tmHeight * lineSpacing), 1),
          .TabWidth = std::max<int>(kCharactersPerTab * metrics.tmAveCharWidth, 1),
          .OnePixel = DevicePixelWidth(dc)};
}

TcxTextParams cxCalcCanvasTextParams(TcxCanvas& canvas, TcxTextOutFlags flags, double lineSpacing) {
  return cxCalcTextParams(canvas.GetHandle(), flags, lineSpacing);
}

TRect cxIndentTextRect(const TRect& rect, const TcxTextParams& params, int leftIndent,
                       int rightIndent) {
  const int indent = params.Flags.Contains(cxtoAutoIndents) ? kAutoIndent * params.OnePixel : 0;
  return {rect.Left + indent + leftIndent, rect.Top + indent, rect.Right - indent - rightIndent,
          rect.Bottom - indent};
}

bool cxMakeTextRows(HDC dc, std::wstring_view text, const TRect& area, const TcxTextParams& params,
                    TcxTextRows& rows, int maxRowCount) {
  rows.Clear();
  if (text.empty()) return true;
  if (params.Flags.Contains(cxtoSingleLine)) {
    rows.Add({0, static_cast<int>(text.size()), RowWidth(dc, text, params), params.RowHeight, {}});
    return true;
  }
  const int limit = std::min(RowsThatFit(area, params), maxRowCount > 0 ? maxRowCount : INT_MAX);
  return RowMaker(dc, text, area.Width(), params, limit, rows).MakeRows();
}

void cxArrangeTextRows(const TRect& area, const TcxTextParams& params, TcxTextRows& rows) {
  int spare = area.Height() - cxTextRowsHeight(params, rows);
  if (params.Flags.Contains(cxtoPreventTopExceed)) spare = std::max(spare, 0);
  int top = area.Top;
  if (params.Flags.Contains(cxtoBottom)) {
    top += spare;
  } else if (params.Flags.Contains(cxtoCenterVert)) {
    top += spare / 2;
  }
  for (TcxTextRow& row : rows) {
    row.Origin = {RowLeft(area, row.Width, params), top};
    top += params.FullRowHeight;
  }
}

int cxMaxTextRowWidth(const TcxTextRows& rows) {
  int width = 0;
  for (const TcxTextRow& row : rows) width = std::max(width, row.Width);
  return width;
}

int cxTextRowsHeight(const TcxTextParams& params, const TcxTextRows& rows) {
  return rows.IsEmpty() ? 0 : (rows.GetCount() - 1) * params.FullRowHeight + params.RowHeight;
}

}  // namespace trovana::ui

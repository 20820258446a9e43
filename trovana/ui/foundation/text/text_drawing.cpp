#include <algorithm>
#include <array>
#include <numeric>

#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/text/text_metrics.h"
#include "trovana/ui/foundation/text/text_routines.h"
#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana::ui {
namespace {

using namespace text_metrics;

constexpr std::wstring_view kEllipsis = L"...";

// Longer rows are cut to their visible part first: the system refuses very long texts.
constexpr int kLongRow = 1024;

int Sum(const std::vector<int>& advances, size_t count) {
  return std::reduce(advances.begin(), advances.begin() + static_cast<ptrdiff_t>(count));
}

// A row that needs more than handing it to the system: tabs, an ellipsis or a highlight.
class ShapedRow {
 public:
  ShapedRow(HDC dc, std::wstring_view text, const TcxTextRow& row, const TcxTextParams& params)
      : FDC(dc), FText(Displayed(text)), FAdvances(RowAdvances(dc, text, params)), FRow(row) {}

  // One character always stays, so that a narrow cell is not taken for an empty one.
  void EndInEllipsis(const TRect& area, const TcxTextParams& params) {
    const std::vector<int> dots = CharacterWidths(FDC, kEllipsis);
    Keep(std::max<size_t>(CountWithin(area.Width() - Sum(dots, dots.size())), 1));
    FText += kEllipsis;
    FAdvances.insert(FAdvances.end(), dots.begin(), dots.end());
    FRow.Origin.X = std::max(area.Left, RowLeft(area, Sum(FAdvances, FAdvances.size()), params));
  }

  void DropInvisible(const TRect& area) {
    Keep(CountWithin(area.Right - FRow.Origin.X) + 1);
    size_t hidden = CountWithin(area.Left - FRow.Origin.X);
    if (SplitsCharacter(FText, hidden)) --hidden;
    FRow.Origin.X += Sum(FAdvances, hidden);
    FRow.Start += static_cast<int>(hidden);
    FRow.Length -= static_cast<int>(hidden);
    FText.erase(0, hidden);
    FAdvances.erase(FAdvances.begin(), FAdvances.begin() + static_cast<ptrdiff_t>(hidden));
  }

  // Left to itself the system may space the characters otherwise than it measured them.
  void Draw(const TRect& clip) const {
    ::ExtTextOutW(FDC, FRow.Origin.X, FRow.Origin.Y, ETO_CLIPPED, clip.Native(), FText.data(),
                  static_cast<UINT>(FText.size()), FAdvances.data());
  }

  // Drawing the whole row again inside the band keeps kerning and joined letters intact.
  void DrawHighlight(const TRect& area, const TcxTextHighlight& highlight) const {
    const int64_t first = int64_t{highlight.Start} - FRow.Start;
    const TRect band =
        area.Intersection({LeftOf(first), FRow.Origin.Y, LeftOf(first + highlight.Length),
                           FRow.Origin.Y + FRow.Height});
    if (band.IsEmpty()) return;
    dxFillRectWithColor(FDC, band, cxColorOr(highlight.BackColor, clHighlight));
    const COLORREF previous =
        ::SetTextColor(FDC, ColorToRGB(cxColorOr(highlight.TextColor, clHighlightText)));
    Draw(band);
    ::SetTextColor(FDC, previous);
  }

 private:
  int LeftOf(int64_t index) const {
    return FRow.Origin.X +
           Sum(FAdvances, static_cast<size_t>(std::clamp<int64_t>(index, 0, FRow.Length)));
  }

  size_t CountWithin(int width) const {
    size_t count = 0;
    for (int x = 0; count < FAdvances.size() && x + FAdvances[count] <= width; ++count) {
      x += FAdvances[count];
    }
    return count;
  }

  void Keep(size_t count) {
    if (SplitsCharacter(FText, count)) count = count > 1 ? count - 1 : count + 1;
    count = std::min(count, FText.size());
    FText.resize(count);
    FAdvances.resize(count);
    FRow.Length = std::min(FRow.Length, static_cast<int>(count));
  }

  HDC FDC;
  std::wstring FText;
  std::vector<int> FAdvances;
  TcxTextRow FRow;
};

// Draws a plain row with the advances that the system measures, as ShapedRow does, but with the
// short row's advances on the stack: right-aligned cells take this path on every paint.
void DrawAsMeasured(HDC dc, std::wstring_view characters, const TPoint& origin, const TRect& clip) {
  constexpr size_t kShortRow = 128;
  std::array<int, kShortRow> inlineAdvances;
  std::vector<int> longAdvances;
  int* advances = inlineAdvances.data();
  if (characters.size() > kShortRow) {
    longAdvances.resize(characters.size());
    advances = longAdvances.data();
  }
  const int count = static_cast<int>(characters.size());
  SIZE size;
  ::GetTextExtentExPointW(dc, characters.data(), count, 0, nullptr, advances, &size);
  std::adjacent_difference(advances, advances + count, advances);
  ::ExtTextOutW(dc, origin.X, origin.Y, ETO_CLIPPED, clip.Native(), characters.data(),
                static_cast<UINT>(count), advances);
}

// A caption without its ampersands, and the index of the character that they marked.
struct Caption {
  std::wstring Text;
  int Marked = -1;
};

Caption ReadPrefixes(std::wstring_view text) {
  Caption caption;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      if (++i == text.size()) break;
      if (text[i] != L'&') caption.Marked = static_cast<int>(caption.Text.size());
    }
    caption.Text += text[i];
  }
  return caption;
}

void Underline(HDC dc, const Caption& caption, const TRect& area, const TcxTextParams& params,
               const TcxTextRows& rows) {
  const auto* row = std::ranges::find_if(rows, [&](const TcxTextRow& candidate) {
    return caption.Marked >= candidate.Start && caption.Marked < candidate.Start + candidate.Length;
  });
  if (row == rows.end()) return;
  const std::vector<int> advances = RowAdvances(
      dc, std::wstring_view(caption.Text).substr(row->Start, caption.Marked - row->Start + 1),
      params);
  const int right = row->Origin.X + Sum(advances, advances.size());
  const int bottom = row->Origin.Y + row->Height;
  const TRect line{right - advances.back(), bottom - params.OnePixel, right, bottom};
  dxFillRectWithColor(dc, line.Intersection(area), ToColor(::GetTextColor(dc)));
}

}  // namespace

void cxDrawTextRows(HDC dc, std::wstring_view text, const TRect& area, const TcxTextParams& params,
                    const TcxTextRows& rows, bool truncated, const TcxTextHighlight& highlight) {
  const int previousMode = ::SetBkMode(dc, TRANSPARENT);
  for (const TcxTextRow& row : rows) {
    if (row.Origin.Y >= area.Bottom) break;
    if (row.Origin.Y + row.Height <= area.Top) continue;
    const std::wstring_view characters = text.substr(row.Start, row.Length);
    const bool ellipsis = (truncated && &row + 1 == rows.end()) ||
                          (params.Flags.Contains(cxtoEndEllipsis) && row.Width > area.Width());
    // A row that reaches the right edge is drawn as measured, or the system's own spacing may
    // push its last character past the clip.
    const bool reachesRight = row.Origin.X + row.Width >= area.Right;
    if (!ellipsis && highlight.Length <= 0 && row.Length <= kLongRow && IsPlain(characters)) {
      if (reachesRight) {
        DrawAsMeasured(dc, characters, row.Origin, area);
      } else {
        cxExtTextOut(dc, characters, row.Origin, ETO_CLIPPED, &area);
      }
      continue;
    }
    ShapedRow shaped(dc, characters, row, params);
    if (ellipsis) shaped.EndInEllipsis(area, params);
    if (row.Length > kLongRow) shaped.DropInvisible(area);
    shaped.Draw(area);
    if (highlight.Length > 0) shaped.DrawHighlight(area, highlight);
  }
  ::SetBkMode(dc, previousMode);
}

TRect cxDrawFormattedText(HDC dc, std::wstring_view text, const TRect& rect, TcxTextOutFlags flags,
                          const TcxTextOutOptions& options) {
  Caption caption;
  if (flags.Contains(cxtoShowPrefix)) {
    caption = ReadPrefixes(text);
    text = caption.Text;
  }
  const TcxTextParams params = cxCalcTextParams(dc, flags);
  const TRect area = cxIndentTextRect(rect, params, options.LeftIndent, options.RightIndent);
  TcxTextRows rows;
  const bool fitted = cxMakeTextRows(dc, text, area, params, rows, options.MaxRowCount);

  if (!flags.Contains(cxtoCalcRect) && !area.IsEmpty()) {
    const bool colored = options.TextColor != clDefault;
    const COLORREF previous = colored ? ::SetTextColor(dc, ColorToRGB(options.TextColor)) : 0;
    cxArrangeTextRows(area, params, rows);
    cxDrawTextRows(dc, text, area, params, rows, !fitted && flags.Contains(cxtoEndEllipsis),
                   options.Highlight);
    Underline(dc, caption, area, params, rows);
    if (colored) ::SetTextColor(dc, previous);
  }
  return {rect.Left, rect.Top, area.Left + cxMaxTextRowWidth(rows) + (rect.Right - area.Right),
          area.Top + cxTextRowsHeight(params, rows) + (rect.Bottom - area.Bottom)};
}

}  // namespace trovana::ui

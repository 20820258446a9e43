#include "trovana/ui/foundation/painters/symbols.h"

#include <vector>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"

namespace trovana::ui {
namespace {

// A symbol as the horizontal strokes that it consists of, which any device can draw.
struct Strokes {
  TRect Bounds;
  std::vector<TRect> Lines;
};

std::vector<Strokes> LoadSymbols() {
  const Owned<TBitmap> strip = New<TBitmap>();
  strip->LoadFromResourceName(::GetModuleHandleW(nullptr), L"CXSYMBOLS");
  strip->SetPixelFormat(pf32bit);
  const int cell = strip->GetHeight();
  std::vector<Strokes> symbols(strip->GetWidth() / cell);
  for (int y = 0; y < cell; ++y) {
    const RGBQUAD* row = strip->GetScanLine<RGBQUAD>(y);
    for (int x = 0; x < strip->GetWidth(); ++x) {
      if (row[x].rgbGreen != 0) continue;
      auto& [bounds, lines] = symbols[x / cell];
      if (lines.empty() || lines.back().Top != y || lines.back().Right != x) {
        lines.push_back({x, y, x, y + 1});
      }
      ++lines.back().Right;
      bounds = bounds.Union(lines.back());
    }
  }
  return symbols;
}

}  // namespace

void cxDrawSymbol(HDC dc, const TRect& rect, TcxSymbol symbol, TColor color) {
  static const std::vector<Strokes> symbols = LoadSymbols();
  const auto& [bounds, lines] = symbols[Ord(symbol)];
  const TPoint shift = rect.Centered(bounds.Size()).TopLeft() - bounds.TopLeft();
  for (const TRect& line : lines) {
    dxFillRectWithColor(dc, line.Moved(shift).Intersection(rect), color);
  }
}

}  // namespace trovana::ui

#pragma once

#include <vector>

#include "trovana/platform/graphics/gdi.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/themes/palette_notifier.h"

namespace trovana::ui {

// Keeps solid brushes by colour, and drops the least used one when it is full.
class TcxSolidBrushCache {
 public:
  static constexpr int kDefaultCapacity = 128;

  explicit TcxSolidBrushCache(int capacity = kDefaultCapacity);

  HBRUSH GetBrush(TColor color);
  int GetCount() const { return static_cast<int>(FEntries.size()); }
  void Clear() { FEntries.clear(); }

 private:
  struct Entry {
    uint32_t Color;
    unsigned UseCount;
    UniqueBrush Brush;
  };

  void PaletteChanged() { Clear(); }

  std::vector<Entry> FEntries;  // Sorted by colour.
  int FCapacity;
  TcxSystemPaletteChangedNotifier FNotifier;
};

// The brush is the system's or the cache's: use it at once, and never delete it.
HBRUSH GetCachedSolidBrush(TColor color);
// A step of the library's shut-down.
void ReleaseCachedSolidBrushes();

// Both leave the canvas's brush alone.
void FillRectSolid(TcxCanvas& canvas, const TRect& rect, TColor color);
inline void GdiFillRect(HDC dc, const TRect& rect, HBRUSH brush) {
  ::FillRect(dc, rect.Native(), brush);
}

}  // namespace trovana::ui

#include "trovana/ui/editors/support/solid_brushes.h"

namespace trovana::ui {
namespace {

constinit std::unique_ptr<TcxSolidBrushCache> sharedCache;

}  // namespace

TcxSolidBrushCache::TcxSolidBrushCache(int capacity)
    : FCapacity(capacity), FNotifier(true, [this] { PaletteChanged(); }) {}

HBRUSH TcxSolidBrushCache::GetBrush(TColor color) {
  const uint32_t key = BitsOf(color);
  const auto findPlace = [&] { return std::ranges::lower_bound(FEntries, key, {}, &Entry::Color); };
  if (const auto found = findPlace(); found != FEntries.end() && found->Color == key) {
    ++found->UseCount;
    return found->Brush.get();
  }
  if (GetCount() >= FCapacity) {
    FEntries.erase(std::ranges::min_element(FEntries, {}, &Entry::UseCount));
  }
  UniqueBrush brush(GdiCheck(::CreateSolidBrush(ColorToRGB(color))));
  return FEntries.insert(findPlace(), {key, 0, std::move(brush)})->Brush.get();
}

HBRUSH GetCachedSolidBrush(TColor color) {
  const uint32_t systemIndex = BitsOf(color) - BitsOf(clSystemColor);
  if (systemIndex <= COLOR_MENUBAR) return ::GetSysColorBrush(static_cast<int>(systemIndex));
  if (!sharedCache) sharedCache = std::make_unique<TcxSolidBrushCache>();
  return sharedCache->GetBrush(color);
}

void ReleaseCachedSolidBrushes() { sharedCache.reset(); }

void FillRectSolid(TcxCanvas& canvas, const TRect& rect, TColor color) {
  GdiFillRect(canvas.GetBareHandle(), rect, GetCachedSolidBrush(color));
}

}  // namespace trovana::ui

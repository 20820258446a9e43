#include "trovana/ui/editors/button/glyph_cache.h"

#include "trovana/platform/core/lists.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGlyphList)

int TcxGlyphList::AddGlyph(const TBitmap& image, const TBitmap& mask) {
  int slot = IndexOfItem(FSlotBits, false);
  if (slot >= 0) {
    ReplaceImage(slot, &image, &mask);
  } else {
    slot = AddImage(&image, &mask);
    FSlotBits.resize(GetCount());
  }
  FSlotBits.at(slot) = true;
  return slot;
}

int TcxGlyphList::GetSlotsInUse() const {
  return static_cast<int>(std::ranges::count(FSlotBits, true));
}

std::shared_ptr<TcxGlyphCache> TcxGlyphCache::Share() {
  static std::weak_ptr<TcxGlyphCache> shared;
  auto cache = shared.lock();
  if (!cache) shared = cache = std::make_shared<TcxGlyphCache>();
  return cache;
}

TcxGlyphList* TcxGlyphCache::GetList(TSize size) {
  for (const auto& list : FLists) {
    if (TSize(list->GetWidth(), list->GetHeight()) == size) return list.get();
  }
  FLists.push_back(New<TcxGlyphList>(nullptr));
  FLists.back()->SetSize(size.cx, size.cy);
  return FLists.back().get();
}

void TcxGlyphCache::ReturnList(TcxGlyphList* list) {
  if (list && list->GetSlotsInUse() == 0) RemoveItemFrom(FLists, list);
}

}  // namespace trovana::ui

#pragma once

#include <memory>
#include <vector>

#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::ui {

// An image list that buttons share; a deleted image leaves a slot for the next.
class TcxGlyphList : public TcxImageList {
  TROVANA_CLASS(TcxGlyphList, TcxImageList)

 public:
  int AddGlyph(const TBitmap& image, const TBitmap& mask);
  void DeleteGlyph(int slot) { FSlotBits[slot] = false; }
  int GetSlotsInUse() const;

 private:
  std::vector<bool> FSlotBits;
};

// The shared lists, one for each size of picture.
class TcxGlyphCache {
 public:
  // The program's one cache, which lasts as long as anybody holds it.
  static std::shared_ptr<TcxGlyphCache> Share();

  TcxGlyphList* GetList(TSize size);
  // Frees the list unless a slot of it is still in use.
  void ReturnList(TcxGlyphList* list);
  int GetListCount() const { return static_cast<int>(FLists.size()); }

 private:
  std::vector<Owned<TcxGlyphList>> FLists;
};

}  // namespace trovana::ui

#include "gallery/pages/skin/manager/small_glyphs.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana::gallery {

TImageList* MakeSmallGlyphs(TComponent* owner, std::span<const SmallGlyph> glyphs) {
  auto* list = NewIn<TImageList>(owner);
  list->SetSize(kGlyphSize, kGlyphSize);
  for (const SmallGlyph& glyph : glyphs) {
    const Owned<TBitmap> picture = New<TBitmap>(kGlyphSize, kGlyphSize, pf24bit);
    TCanvas& canvas = picture->GetCanvas();
    canvas.GetBrush().SetColor(kGlyphGround);
    canvas.FillRect(picture->GetBounds());
    canvas.GetBrush().SetColor(glyph.Colour);
    canvas.GetPen().SetColor(glyph.Colour);
    glyph.Figure(canvas);
    list->AddMasked(picture.get(), kGlyphGround);
  }
  return list;
}

}  // namespace trovana::gallery

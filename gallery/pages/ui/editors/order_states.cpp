#include "gallery/pages/ui/editors/order_states.h"

#include <iterator>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

TImageList* OrderStateImages(TComponent* owner) {
  constexpr int size = 16;
  constexpr int count = static_cast<int>(std::size(kOrderStates));
  auto strip = New<TBitmap>(size * count, size, pf24bit);
  TCanvas& plain = strip->GetCanvas();
  ui::TcxCanvas(plain).FillRectByColor(strip->GetBounds(), clFuchsia);
  for (int index = 0; index < count; ++index) {
    plain.GetBrush().SetColor(kOrderStates[index].Color);
    plain.GetPen().SetColor(TColor(0x404040));
    const int left = index * size;
    plain.Ellipse({left + 3, 3, left + 13, 13});
  }
  auto* images = NewIn<TImageList>(owner);
  images->SetSize(size, size);
  images->AddMasked(strip.get(), clFuchsia);
  return images;
}

}  // namespace trovana::gallery

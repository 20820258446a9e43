// Drawing for the pages that paint themselves: the page itself, labels, and bands and columns cut
// off a rectangle.
#pragma once

#include <string_view>

#include "trovana/platform/controls/custom_control.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

// A page that paints all it shows, double buffered, in its font on the button face.
class TPaintedPage : public TCustomControl {
  TROVANA_CLASS(TPaintedPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 protected:
  // What the page shows, over its ground.
  virtual void PaintPage(ui::TcxCanvas& canvas) = 0;

  // TControl
  void Paint() final;
};

// One line of text, centred on the rectangle's height and cut short with an ellipsis.
void DrawLabel(ui::TcxCanvas& canvas, const TRect& rect, std::wstring_view text, TColor color,
               TAlignment alignment = taLeftJustify);

// One of `count` equal columns of the rectangle.
TRect ColumnOf(const TRect& rect, int index, int count, int gap = 0);
// Cut a band off the rectangle and return it.
TRect TakeTop(TRect& rect, int height);
TRect TakeBottom(TRect& rect, int height);
TRect TakeLeft(TRect& rect, int width);
TRect TakeRight(TRect& rect, int width);

}  // namespace trovana::gallery

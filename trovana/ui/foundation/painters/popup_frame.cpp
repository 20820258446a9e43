#include "trovana/ui/foundation/painters/popup_frame.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {

int cxPopupFrameWidth(TcxPopupBorderStyle style) {
  constexpr int kWidths[] = {0, 1, 1, 2};
  return kWidths[Ord(style)];
}

void cxDrawPopupFrame(TcxCanvas& canvas, const TRect& rect, TcxPopupBorderStyle style,
                      TColor frameColor) {
  switch (style) {
    case pbsUltraFlat:
      return canvas.FrameRect(rect, cxColorOr(frameColor, cl3DDkShadow));
    case pbsFlat:
      return canvas.DrawEdge(rect, false, true);
    case pbs3D:
      canvas.DrawEdge(rect, false, true);
      return canvas.DrawEdge(rect.Inflated(-1, -1), false, false);
    case pbsNone:
      return;
  }
}

}  // namespace trovana::ui

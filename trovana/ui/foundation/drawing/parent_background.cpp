#include "trovana/ui/foundation/drawing/parent_background.h"

#include "trovana/platform/controls/win_control.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

void cxDrawTransparentControlBackground(TControl& control, TcxCanvas& canvas, const TRect& rect,
                                        bool paintParent) {
  cxDrawTransparentControlBackgroundOnCanvas(control, canvas.GetCanvas(), rect, paintParent);
}

void cxDrawTransparentControlBackgroundOnCanvas(TControl& control, TCanvas& canvas,
                                                const TRect& rect, bool paintParent) {
  TWinControl* parent = control.GetParent();
  if (!parent || !parent->HandleAllocated() || rect.IsEmpty()) return;
  // The parent paints its windowless children too, and would come back here for each of them.
  if (!Is<TWinControl>(&control)) paintParent = false;

  const TPoint offset = parent->ScreenToClient(control.ClientToScreen({}));
  const CanvasLock lock(canvas);
  const ScopedCanvasState state(canvas);
  const HDC dc = canvas.GetBareHandle();
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  ::OffsetWindowOrgEx(dc, offset.X, offset.Y, nullptr);
  // The same context in both parameters tells a double-buffered control to erase after all.
  parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dc));
  if (paintParent) parent->Perform(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
}

void cxDrawThemeParentBackground(TControl& control, TcxCanvas& canvas, const TRect& rect) {
  cxDrawThemeParentBackgroundOnCanvas(control, canvas.GetCanvas(), rect);
}

void cxDrawThemeParentBackgroundOnCanvas(TControl& control, TCanvas& canvas, const TRect& rect) {
  const auto* windowed = dynamic_cast<const TWinControl*>(&control);
  const TWinControl* parent = control.GetParent();
  if (!windowed || !windowed->HandleAllocated() || !parent || parent->GetDoubleBuffered() ||
      !dxThemeAvailableFor(totButton)) {
    cxDrawTransparentControlBackgroundOnCanvas(control, canvas, rect);
    return;
  }
  const CanvasLock lock(canvas);
  const ScopedCanvasState state(canvas);
  // Given a rectangle, some systems move the picture to its corner; clipping is safe everywhere.
  const HDC dc = canvas.GetBareHandle();
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  ::DrawThemeParentBackground(windowed->GetHandle(), dc, nullptr);
}

}  // namespace trovana::ui

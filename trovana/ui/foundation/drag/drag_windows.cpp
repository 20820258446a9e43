#include "trovana/ui/foundation/drag/drag_windows.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {
namespace {

constexpr BYTE kDragImageOpacity = 200;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomDragImage)

void TcxCustomDragImage::Destroy() {
  FWindow.reset();
  Inherited::Destroy();
}

void TcxCustomDragImage::Init(const TRect& sourceBounds, TPoint sourcePoint) {
  FMouseOffset = sourcePoint - sourceBounds.TopLeft();
  SetBoundsRect(sourceBounds.MovedTo(FBounds.TopLeft()));
}

void TcxCustomDragImage::MoveTo(TPoint point) {
  SetBoundsRect(FBounds.MovedTo(point - FMouseOffset));
}

void TcxCustomDragImage::SetVisible(bool value) {
  if (std::exchange(FVisible, value) == value) return;
  ::SetWindowPos(
      GetHandle(), HWND_TOPMOST, 0, 0, 0, 0,
      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (value ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  ::UpdateWindow(GetHandle());
}

void TcxCustomDragImage::SetBoundsRect(const TRect& bounds) {
  FBounds = bounds;
  ::SetWindowPos(GetHandle(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TcxCustomDragImage::SetShape(TcxRegion region) {
  ::SetWindowRgn(GetHandle(), region.ReleaseHandle(), FVisible);
  ::InvalidateRect(GetHandle(), nullptr, FALSE);
}

HWND TcxCustomDragImage::GetHandle() {
  if (FWindow) return FWindow->GetHandle();
  const HWND window = FWindow.emplace(TWndMethod(this, &Self::WndProc)).GetHandle();
  const bool blended = GetAlphaBlended();
  ::SetWindowLongPtrW(
      window, GWL_EXSTYLE,
      WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | (blended ? WS_EX_LAYERED | WS_EX_TRANSPARENT : 0));
  if (blended) ::SetLayeredWindowAttributes(window, 0, kDragImageOpacity, LWA_ALPHA);
  return window;
}

void TcxCustomDragImage::WndProc(TMessage& message) {
  if (!FWindow) return;
  switch (message.Msg) {
    case WM_NCHITTEST:
      message.Result = HTTRANSPARENT;
      return;
    case WM_PAINT:
      return HandlePaint();
    default:
      return FWindow->DefaultHandler(message);
  }
}

void TcxCustomDragImage::HandlePaint() {
  const PaintScope paint(GetHandle());
  TcxCanvas canvas(paint.DC());
  Paint(canvas);
}

TROVANA_DEFINE_CLASS(TcxDragImage)

void TcxDragImage::Create() { FPicture = New<TcxBitmap>(); }

TcxCanvas& TcxDragImage::GetCanvas() const { return FPicture->GetcxCanvas(); }

void TcxDragImage::Paint(TcxCanvas& canvas) { canvas.Draw(0, 0, FPicture.get()); }

void TcxDragImage::SetBoundsRect(const TRect& bounds) {
  if (bounds.Size() != GetBoundsRect().Size()) {
    FPicture->SetSize(std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
  }
  Inherited::SetBoundsRect(bounds);
}

TROVANA_DEFINE_CLASS(TcxDragAndDropArrow)

void TcxDragAndDropArrow::Init(const TControl* control, const TRect& area, const TRect& target,
                               TcxArrowPlace place) {
  FPlace = place;
  const TRect bounds = cxCalcDragArrowBounds(target, area, place);
  SetBoundsRect(control ? bounds.Moved(control->GetClientOrigin()) : bounds);
  SetShape(cxDragArrowRegion(GetClientRect(), place));
}

void TcxDragAndDropArrow::Paint(TcxCanvas& canvas) {
  cxPaintDragArrow(canvas, GetClientRect(), FPlace);
}

TROVANA_DEFINE_CLASS(TcxSizeFrame)

void TcxSizeFrame::Create(int frameWidth) { FFrameWidth = frameWidth; }

void TcxSizeFrame::DrawSizeFrame(const TRect& screenBounds) {
  SetBoundsRect(screenBounds);
  TcxRegion outline = TcxRegion::CreateFromRect(GetClientRect());
  const TRect hole = GetClientRect().Inflated(-FFrameWidth, -FFrameWidth);
  if (!hole.IsEmpty()) outline.Combine(hole, roSubtract);
  SetShape(std::move(outline));
}

void TcxSizeFrame::Paint(TcxCanvas& canvas) {
  canvas.FillRectByColor(GetClientRect(), clBtnShadow);
}

}  // namespace trovana::ui

#include "trovana/ui/grid/view/painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/view/cells/design_selector.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridPainter)

void TcxCustomGridPainter::Paint(TcxCanvas* canvas, TcxCustomGridViewInfo* viewInfo) {
  FCanvas = canvas;
  FViewInfo = viewInfo;
  const auto clear = [this] {
    FBackgroundRegion.reset();
    FSavedClipRegion.reset();
    FCanvas = nullptr;
    FViewInfo = nullptr;
  };
  try {
    GetController()->BeforePaint();
    PaintBefore();
    PaintContent();
    PaintAfter();
    FBackgroundRegion.reset();
    if (FSavedClipRegion) GetCanvas().SetClipRegion(*FSavedClipRegion, roSet);
    FSavedClipRegion.reset();
    GetController()->AfterPaint();
  } catch (...) {
    if (FSavedClipRegion) GetCanvas().SetClipRegion(*FSavedClipRegion, roSet);
    clear();
    throw;
  }
  clear();
}

TcxCanvas& TcxCustomGridPainter::GetCanvas() const {
  return FCanvas ? *FCanvas : GetViewInfo()->GetCanvas();
}

TcxCustomGridViewInfo* TcxCustomGridPainter::GetViewInfo() const {
  return FViewInfo ? FViewInfo : Inherited::GetViewInfo();
}

void TcxCustomGridPainter::PaintBefore() {
  FSavedClipRegion = GetCanvas().GetClipRegion();
  FBackgroundRegion = TcxRegion::CreateFromRect(GetViewInfo()->GetBounds());
  if (auto* selector = GetViewInfo()->GetDesignSelector()) selector->Paint(&GetCanvas());
}

void TcxCustomGridPainter::ExcludeFromBackground(const TRect& rect) {
  if (FBackgroundRegion) FBackgroundRegion->Combine(rect, roSubtract);
}

void TcxCustomGridPainter::DrawBackground() {
  if (!FBackgroundRegion) return;
  TcxCanvas& canvas = GetCanvas();
  TcxCustomGridViewInfo* viewInfo = GetViewInfo();
  if (TBitmap* bitmap = viewInfo->GetBackgroundBitmap()) {
    ScopedClipRegion clip(canvas);
    canvas.SetClipRegion(*FBackgroundRegion, roIntersect);
    canvas.FillRect(viewInfo->GetBounds(), bitmap);
    return;
  }
  canvas.SetBrushColor(viewInfo->GetBackgroundColor());
  ::FillRgn(canvas.GetHandle(), FBackgroundRegion->GetHandle(), canvas.GetBrush().GetHandle());
}

void TcxCustomGridPainter::DrawFocusRect(const TRect& rect, bool hideFocusRect) {
  TcxCanvas& canvas = GetCanvas();
  if (GetGridView()->IsControlFocused()) {
    canvas.DrawFocusRect(rect);
    return;
  }
  if (hideFocusRect || rect.IsEmpty()) return;
  // Each pixel of the frame once: the columns leave out the corners that the rows have taken.
  canvas.InvertRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
  canvas.InvertRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
  canvas.InvertRect({rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1});
  canvas.InvertRect({rect.Right - 1, rect.Top + 1, rect.Right, rect.Bottom - 1});
}

void TcxCustomGridPainter::Invalidate() { GetSite()->Invalidate(); }

void TcxCustomGridPainter::InvalidateRect(const TRect& rect) {
  GetSite()->InvalidateRect(rect, false);
}

void TcxCustomGridPainter::InvalidateRegion(const TcxRegion& region) {
  GetSite()->InvalidateRgn(region, false);
}

}  // namespace trovana::ui

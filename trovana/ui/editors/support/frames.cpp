#include "trovana/ui/editors/support/frames.h"

#include "trovana/platform/controls/win_control.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

template <class Visit>
void ForEachBandOutside(const TRect& rect, const TRect& inner, Visit visit) {
  if (rect.IsEmpty()) return;
  if (inner.IsEmpty()) return visit(rect);
  const TRect bands[] = {{rect.Left, rect.Top, inner.Left, rect.Bottom},
                         {inner.Left, rect.Top, inner.Right, inner.Top},
                         {inner.Right, rect.Top, rect.Right, rect.Bottom},
                         {inner.Left, inner.Bottom, inner.Right, rect.Bottom}};
  for (const TRect& band : bands) {
    if (!band.IsEmpty()) visit(band);
  }
}

}  // namespace

int GetContainerBorderWidth(TcxContainerBorderStyle style) {
  if (style == cbsNone) return 0;
  return style == cbsThick || style == cbsFlat || style == cbs3D ? kContainerMaxBorderWidth : 1;
}

int GetLookAndFeelKindBorderWidth(TcxLookAndFeelKind kind) {
  return kind == lfFlat || kind == lfStandard ? kContainerMaxBorderWidth : 1;
}

bool CanUseNativeTheme(bool nativeStyle, TdxThemedObjectType type) {
  return nativeStyle && dxOpenThemeForObjectType(type);
}

TRect GetControlRect(const TControl* control) {
  return {0, 0, control->GetWidth(), control->GetHeight()};
}

void GrowRectByBorderEdges(TRect& rect, int width, TcxBorders edges) {
  rect = cxInsideBorders(rect, edges, -width);
}

void ShrinkRectByMissingEdges(TRect& rect, int width, TcxBorders edges) {
  rect = cxInsideBorders(rect, cxBordersAll - edges, width);
}

void PaintContainerShadow(TcxCanvas& canvas, const TRect& rect) {
  const TRect shadow = rect.Moved(kContainerShadowWidth, kContainerShadowWidth);
  canvas.SetBrushColor(clBtnShadow);
  canvas.FillRect({shadow.Left, rect.Bottom, rect.Right, shadow.Bottom}, nullptr, true);
  canvas.FillRect({rect.Right, shadow.Top, shadow.Right, shadow.Bottom}, nullptr, true);
}

void FillRectOutside(TcxCanvas& canvas, const TRect& rect, const TRect& inner, TColor color) {
  ForEachBandOutside(rect, inner, [&](const TRect& band) { FillRectSolid(canvas, band, color); });
}

void FillRectOutsideWithBrush(TcxCanvas& canvas, const TRect& rect, const TRect& inner,
                              HBRUSH brush) {
  ForEachBandOutside(rect, inner,
                     [&](const TRect& band) { GdiFillRect(canvas.GetBareHandle(), band, brush); });
}

void InvalidateRectOutside(HWND window, const TRect& rect, const TRect& inner, bool erase) {
  ForEachBandOutside(rect, inner,
                     [&](const TRect& band) { cxInvalidateRect(window, band, erase); });
}

void InvalidateControlRect(const TWinControl* control, const TRect& rect, bool erase) {
  if (control->HandleAllocated()) cxInvalidateRect(control->GetHandle(), rect, erase);
}

std::optional<TcxRegion> CreateContainerRegion(const TRect& bounds, const TRect& correction,
                                               bool nativeBorder, bool shadow, const TRect& hole) {
  if (nativeBorder) return std::nullopt;
  TcxRegion region = TcxRegion::CreateFromRect(bounds);
  if (shadow) {
    region.Combine(bounds.Moved(kContainerShadowWidth, kContainerShadowWidth).Inset(correction),
                   roAdd);
  }
  if (!hole.IsEmpty()) region.Combine(hole, roSubtract);
  return region;
}

void UpdateWindowRegionIfChanged(HWND window, const TRect& bounds, const TRect& correction,
                                 bool nativeBorder, bool shadow, const TRect& hole) {
  auto wanted = CreateContainerRegion(bounds, correction, nativeBorder, shadow, hole);
  const TcxRegion present = TcxRegion::CreateEmpty();
  const bool hasRegion = ::GetWindowRgn(window, present.GetHandle()) != ERROR;
  if (wanted ? hasRegion && wanted->IsEqual(present) : !hasRegion) return;
  ::SetWindowRgn(window, wanted ? wanted->ReleaseHandle() : nullptr, TRUE);
}

void ApplyInnerControlRegion(const TWinControl* control, const std::optional<TRect>& bounds) {
  UpdateWindowRegionIfChanged(control->GetHandle(), bounds.value_or(TRect()), {}, !bounds, false);
}

}  // namespace trovana::ui

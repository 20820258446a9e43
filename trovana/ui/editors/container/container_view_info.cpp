#include "trovana/ui/editors/container/container_view_info.h"

#include <vssym32.h>

#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxContainerViewInfo)

void TcxContainerViewInfo::Assign(const TcxContainerViewInfo* source) {
  if (source) ClientRect = source->ClientRect;
}

TcxRegion TcxContainerViewInfo::BuildUpdateRegion(const TcxContainerViewInfo* previous) const {
  return TcxRegion::CreateEmpty();
}

void TcxContainerViewInfo::Offset(int dx, int dy) {
  for (TRect* rect : {&BorderArea, &Bounds, &ClientRect}) rect->Offset(dx, dy);
}

void TcxContainerViewInfo::PaintContent(TcxCanvas& canvas) {
  if (NativeStyle) return DrawContainerNativeBackground(canvas, *this);
  DrawContainerClassicBackground(canvas, *this);
}

void TcxContainerViewInfo::DrawBorder(TcxCanvas& canvas, const TRect& rect) {
  DrawContainerBorder(canvas, rect, SkinPainter ? cbsSingle : BorderStyle, BorderColor, BorderWidth,
                      Edges);
}

void DrawContainerBorder(TcxCanvas& canvas, const TRect& rect, TcxContainerBorderStyle style,
                         TColor color, int width, TcxBorders edges) {
  if (style == cbsSingle || style == cbsThick) return canvas.FrameRect(rect, color, width);
  if (style != cbsFlat && style != cbs3D) return;
  canvas.DrawEdge(rect, true, true, edges);
  const TRect inner = rect.Inflated(-1, -1);
  if (style == cbsFlat) return canvas.FrameRect(inner, clBtnFace);
  canvas.DrawComplexFrame(inner, cl3DDkShadow, cl3DLight, edges);
}

TRect DrawShadowBehindBorder(TcxCanvas& canvas, const TcxContainerViewInfo& viewInfo,
                             int borderWidth) {
  if (viewInfo.Shadow) {
    TRect caster = viewInfo.BorderArea;
    GrowRectByBorderEdges(caster, borderWidth, viewInfo.Edges + TcxBorders{bLeft, bTop});
    PaintContainerShadow(canvas, caster);
  }
  return viewInfo.BorderArea.Inflated(borderWidth, borderWidth);
}

void DrawContainerClassicBackground(TcxCanvas& canvas, TcxContainerViewInfo& viewInfo) {
  viewInfo.DrawBorder(canvas, DrawShadowBehindBorder(canvas, viewInfo, viewInfo.BorderWidth));
  FillRectSolid(canvas, viewInfo.BorderArea, viewInfo.BackgroundColor);
}

TColor GetNativeBorderColor() {
  const bool composed = IsCompositionEnabled();
  const HTHEME theme = dxOpenThemeForObjectType(composed ? totListBox : totComboBox);
  const int part = composed ? int{LBCP_BORDER_NOSCROLL} : int{CP_DROPDOWNBUTTON};
  return dxGetThemeColor(theme, part, CBXS_NORMAL, TMT_BORDERCOLOR).value_or(clBtnShadow);
}

void DrawContainerNativeBackground(TcxCanvas& canvas, const TcxContainerViewInfo& viewInfo) {
  TRect content = viewInfo.Bounds;
  if (viewInfo.BorderStyle != cbsNone) {
    content = dxGetThemeBackgroundContentRect(dxOpenThemeForObjectType(viewInfo.ThemedObjectType),
                                              canvas.GetBareHandle(), EP_EDITTEXT,
                                              viewInfo.ThemeState, viewInfo.Bounds);
    // A theme that gives its edit no margins would leave no room for the frame.
    content = content.Intersection(viewInfo.Bounds.Inflated(-1, -1));
    FillRectOutside(canvas, viewInfo.Bounds, content, GetNativeBorderColor());
  }
  FillRectSolid(canvas, content, viewInfo.BackgroundColor);
}

}  // namespace trovana::ui

// TcxContainer's state, the view info that follows from it, and painting.
#include <vssym32.h>

#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr TPoint kNowhere(-1, -1);

// Their look lies in the border colour alone.
bool IsTinted(TcxContainerBorderStyle style) {
  return style == cbsUltraFlat || style == cbsOffice11;
}

}  // namespace

bool TcxContainer::RefreshContainerAtCursor(bool isMouseEvent) {
  if (!HandleAllocated() || IsDestroying() || FRefreshing) return false;
  const ScopedValue refreshing(FRefreshing, true, this);
  const TPoint cursor = GetCursorPosition();
  const bool over = cxIsSameOrChildWindow(GetHandle(), ::WindowFromPoint(cursor));
  return DoRefreshContainer(over ? ScreenToClient(cursor) : kNowhere, cmbNone,
                            GetCurrentShiftState(), isMouseEvent);
}

bool TcxContainer::DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                                      bool isMouseEvent) {
  if (FAdjustingInnerBounds || IsDestroying()) return true;
  const KeepAlive pin(this);
  MarkStateCalculated();
  CalculateViewInfo(point, shift.IsEmpty() && GetActiveStyle()->GetHotTrack());
  AdjustInnerControlBounds();  // The inner control's resize handler may free this container.
  if (pin.IsFreed()) return true;
  ApplyStyleToInnerControl();
  UpdateWindowRegion();
  if (HandleAllocated()) {
    const TRect unchanged = FInnerControl ? FViewInfo->BorderArea : TRect();
    InvalidateRectOutside(GetHandle(), GetControlRect(this), unchanged, false);
  }
  if (FViewInfo->StateFlags.Contains(cstHot)) StartMouseTracking();
  return true;
}

void TcxContainer::EnsureStateCalculated() {
  if (!FStateCalculated) RefreshContainerAtCursor(false);
}

void TcxContainer::DoUpdateInternalControls() {
  Inherited::DoUpdateInternalControls();
  RefreshContainerAtCursor(false);
}

void TcxContainer::Resize() {
  const KeepAlive pin(this);
  Inherited::Resize();
  if (FCreating) return;
  FRefreshing = false;  // A refresh that resizes the container must be followed by another.
  RefreshContainerAtCursor(false);
}

TcxContainerStateFlags TcxContainer::CalculateStateFlags(TPoint point, bool hotTrackAllowed) const {
  if (!GetEnabled()) return cstDisabled;
  if (IsDesigning()) return cstNormal;
  TcxContainerStateFlags flags = Focused() ? cstFocused : cstNormal;
  flags.Put(cstHot, hotTrackAllowed && GetVisibleBounds().Contains(point));
  return flags;
}

void TcxContainer::CalculateState(TPoint point, bool hotTrackAllowed) {
  TcxContainerViewInfo& view = *FViewInfo;
  view.StateFlags = CalculateStateFlags(point, hotTrackAllowed);
  const TcxContainerStyle& style = *GetActiveStyle();
  view.HotTrackState = chtsOff;
  if (style.GetHotTrack()) {
    view.HotTrackState =
        view.StateFlags.ContainsAny({cstFocused, cstHot}) ? chtsHighlighted : chtsNormal;
  }
  if (view.NativeStyle) {
    view.BorderStyle = GetStyle()->GetBorderStyle();
  } else {
    view.BorderStyle = IsTinted(style.GetBorderStyle()) ? cbsSingle : style.GetBorderStyle();
  }
}

void TcxContainer::CalculateViewInfo(TPoint point, bool hotTrackAllowed) {
  TcxContainerViewInfo& view = *FViewInfo;
  view.NativeStyle = IsNativeStyle();
  view.SkinPainter = GetStyle()->GetLookAndFeel()->GetSkinPainter();

  const int previousWidth = GetContainerBorderWidth(view.BorderStyle);
  CalculateState(point, hotTrackAllowed);
  if (view.NativeStyle) {
    view.ThemedObjectType = GetThemedObjectType();
    view.NativePart = GetNativePart();
    view.ThemeState = GetNativeState();
  } else if (GetContainerBorderWidth(view.BorderStyle) < previousWidth) {
    CalculateState(point, hotTrackAllowed);  // The thinner border may have left the point outside.
  }

  view.Bounds = GetControlRect(this);
  view.ClientRect = view.BorderArea = view.Bounds.Inset(GetBorderExtent());
  view.BorderWidth = view.SkinPainter ? 1 : GetContainerBorderWidth(view.BorderStyle);
  view.Edges = GetActiveStyle()->GetEdges();
  view.Shadow = HasShadow();
  view.BorderColor = GetBorderColor();
  view.StoreBackgroundColor(GetBackgroundColor());
}

bool TcxContainer::IsNativeStyle() const {
  return CanUseNativeTheme(GetStyle()->GetLookAndFeel()->GetNativeStyle(), GetThemedObjectType());
}

int TcxContainer::GetNativePart() const {
  return IsCompositionEnabled() ? EP_BACKGROUND : EP_EDITTEXT;
}

int TcxContainer::GetNativeState() const {
  if (!GetEnabled()) return ETS_DISABLED;
  if (IsReadOnly()) return ETS_READONLY;
  if (IsContainerFocused()) return ETS_FOCUSED;
  return FViewInfo->StateFlags.Contains(cstHot) ? ETS_HOT : ETS_NORMAL;
}

bool TcxContainer::HasShadow() const { return GetActiveStyle()->GetShadow() && !IsNativeStyle(); }

bool TcxContainer::HasNonNativeBorder() const {
  return !FViewInfo->NativeStyle || FViewInfo->BorderStyle == cbsNone;
}

TRect TcxContainer::GetClientBounds() const { return FViewInfo->ClientRect; }

TRect TcxContainer::GetVisibleBounds() const {
  TRect bounds = GetControlRect(this);
  if (IsInplace()) return bounds;
  const TcxContainerViewInfo& view = *FViewInfo;
  const TcxContainerStyle& style = *GetStyle();
  if (view.Shadow) bounds = bounds.Inset({0, 0, kContainerShadowWidth, kContainerShadowWidth});
  const bool nativeFrame =
      style.HasFrame() && view.NativeStyle && style.GetBorderStyle() != cbsNone;
  if (style.GetTransparentBorder() && !nativeFrame) {
    bounds.Inflate(-kContainerMaxBorderWidth, -kContainerMaxBorderWidth);
    if (style.HasFrame() && !view.NativeStyle) {
      GrowRectByBorderEdges(bounds, GetContainerBorderWidth(view.BorderStyle), view.Edges);
    }
  }
  return bounds.Bottom < bounds.Top ? TRect(bounds.Left, 0, bounds.Right, 0) : bounds;
}

TRect TcxContainer::GetBorderExtent() const {
  const TcxContainerStyle& style = *GetActiveStyle();
  const bool native = IsNativeStyle();
  int width = kContainerMaxBorderWidth;
  TcxBorders edges = cxBordersAll;
  if (!style.GetTransparentBorder() || style.GetLookAndFeel()->GetSkinPainter()) {
    if (!style.HasFrame() || (native && GetStyle()->GetBorderStyle() == cbsNone)) {
      width = 0;
    } else if (!native) {
      width = GetContainerBorderWidth(FViewInfo->BorderStyle);
      edges = style.GetEdges();
    }
  }
  const auto side = [&](TcxBorder edge) { return edges.Contains(edge) ? width : 0; };
  const int shadow = HasShadow() ? kContainerShadowWidth : 0;
  return {side(bLeft), side(bTop), side(bRight) + shadow, side(bBottom) + shadow};
}

TRect TcxContainer::GetOuterBounds() const {
  TRect bounds = GetControlRect(this).Inset(GetBorderExtent());
  GrowRectByBorderEdges(bounds, GetContainerBorderWidth(FViewInfo->GetEditBorderStyle()),
                        GetActiveStyle()->GetEdges());
  return bounds;
}

TcxEditStateColorKind TcxContainer::GetPainterColorKind() const {
  if (!GetEnabled()) return esckDisabled;
  return IsContainerFocused() ? esckFocused : esckInactive;
}

TcxPainterColors TcxContainer::GetPainterColors() const {
  const TcxCustomLookAndFeelPainter* skin = GetStyle()->GetLookAndFeel()->GetSkinPainter();
  if (!skin) return {};
  const auto isAssigned = [this](TcxContainerStyleValue value) {
    return GetActiveStyle()->IsValueAssigned(value) || GetStyle()->IsValueAssigned(value);
  };
  const TcxEditStateColorKind kind = GetPainterColorKind();
  return {.Background = isAssigned(csvColor) ? clDefault : skin->DefaultEditorBackgroundColor(kind),
          .Text = isAssigned(csvTextColor) ? clDefault : skin->DefaultEditorTextColor(kind)};
}

TColor TcxContainer::GetBackgroundColor() const {
  const TcxContainerViewInfo& view = *FViewInfo;
  const TcxContainerStyle& style = *GetActiveStyle();
  TColor color = style.GetColor();
  if (view.NativeStyle && !GetEnabled() && !style.IsValueAssigned(csvColor)) {
    color = dxGetThemeColor(dxOpenThemeForObjectType(view.ThemedObjectType), view.NativePart,
                            view.ThemeState, TMT_FILLCOLOR)
                .value_or(color);
  }
  return cxColorOr(GetPainterColors().Background, color);
}

TColor TcxContainer::GetBorderColor() const {
  const TcxContainerStyle& style = *GetActiveStyle();
  const TcxContainerStateFlags state = FViewInfo->StateFlags;
  const bool highlighted = state.Contains(cstFocused) ||
                           (state.Contains(cstHot) && style.GetHotTrack()) ||
                           (IsDesigning() && GetEnabled());
  if (FViewInfo->SkinPainter) return FViewInfo->SkinPainter->ContainerFrameColor(highlighted);
  if (!IsTinted(style.GetBorderStyle())) return style.GetBorderColor();
  return highlighted ? GetEditHotBorderColor(style.GetBorderStyle() == cbsOffice11) : clBtnShadow;
}

TFont& TcxContainer::GetInnerControlFont() const {
  TFont& font = GetActiveStyle()->GetDisplayFont();
  const TColor skinColor = GetPainterColors().Text;
  if (skinColor == clDefault) return font;
  FSkinnedFont->Assign(&font);
  FSkinnedFont->SetColor(skinColor);
  return *FSkinnedFont;
}

void TcxContainer::UpdateWindowRegion() {
  if (!HandleAllocated()) return;
  const bool nativeBorder = FViewInfo->NativeStyle && FViewInfo->BorderStyle != cbsNone;
  UpdateWindowRegionIfChanged(GetHandle(), GetOuterBounds(), GetRegionBoundsCorrection(),
                              nativeBorder, FViewInfo->Shadow);
}

void TcxContainer::ClipCanvasToRegion() {
  const auto region = CreateContainerRegion(GetOuterBounds(), GetRegionBoundsCorrection(),
                                            !HasNonNativeBorder(), FViewInfo->Shadow);
  if (region) GetCanvas().SetClipRegion(*region, roIntersect);
}

// A skin's frame is one pixel wide, whatever room the border style keeps for it.
void TcxContainer::DrawPainterBorderBackground() {
  if (!FViewInfo->SkinPainter || FViewInfo->BorderStyle == cbsNone) return;
  const ScopedClipRegion clip(GetCanvas());
  GetCanvas().ExcludeClipRect(FViewInfo->BorderArea.Inflated(1, 1));
  cxDrawTransparentControlBackground(*this, GetCanvas(), FViewInfo->Bounds);
}

void TcxContainer::Paint() {
  EnsureStateCalculated();
  if (!GetCanvas().RectVisible(FViewInfo->Bounds)) return;
  const ScopedClipRegion clip(GetCanvas());
  if (GetControlState().Contains(csPaintCopy)) ClipCanvasToRegion();
  DrawPainterBorderBackground();
  FViewInfo->Paint(GetCanvas());
}

}  // namespace trovana::ui

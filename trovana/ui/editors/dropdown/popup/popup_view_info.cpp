#include "trovana/ui/editors/dropdown/popup/popup_view_info.h"

#include <vssym32.h>

#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

struct FrameWidths {
  int Border;
  int ClientEdge;
};

// By TcxEditPopupBorderStyle.
constexpr FrameWidths kFrameWidths[] = {{0, 0}, {1, 2}, {4, 2}, {2, 1}};
constexpr FrameWidths kThinFrameWidths = {1, 2};

// By TcxSizeGripCorner.
constexpr TcxSizingDirection kGripDirections[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr TcxRotationAngle kGripRotations[] = {ra180, raPlus90, raMinus90, ra0};

constexpr int kGripMargin = 2;
constexpr int kCloseButtonMargin = 2;
constexpr int kCloseButtonIndent = 1;
constexpr int kSysPanelGap = 10;

int GetSystemButtonHeight() {
  return std::max(::GetSystemMetrics(SM_CYHSCROLL), ::GetSystemMetrics(SM_CYSIZE));
}

std::optional<TSize> GetPartSize(TdxThemedObjectType type, int part, int state) {
  return dxGetThemePartSize(dxOpenThemeForObjectType(type), nullptr, part, state);
}

// A rectangle of that size in the corner of the area to which the direction points.
TRect PlaceInCorner(const TRect& area, TSize size, TcxSizingDirection corner) {
  return TRect::FromBounds({corner.Horz < 0 ? area.Left : area.Right - size.cx,
                            corner.Vert < 0 ? area.Top : area.Bottom - size.cy},
                           size);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditPopupWindowViewInfo)

TcxSizingDirection TcxCustomEditPopupWindowViewInfo::GetGripDirection() const {
  return kGripDirections[Ord(SizeGripCorner)];
}

int TcxCustomEditPopupWindowViewInfo::GetBorderWidth() {
  bool handled = false;
  int width = 0;
  OnCustomDrawBorder(this, nullptr, {}, handled, width);
  if (handled) return width;
  return (HasThinBorder() ? kThinFrameWidths : kFrameWidths[Ord(PopupBorderStyle)]).Border;
}

int TcxCustomEditPopupWindowViewInfo::GetClientEdgeWidth() const {
  if (!ClientEdge) return 0;
  return (HasThinBorder() ? kThinFrameWidths : kFrameWidths[Ord(PopupBorderStyle)]).ClientEdge;
}

bool TcxCustomEditPopupWindowViewInfo::IsSysPanelThemed() const {
  return SysPanelStyle && CanUseNativeTheme(NativeStyle, totWindow);
}

std::optional<TSize> TcxCustomEditPopupWindowViewInfo::GetThemedCloseButtonSize() const {
  if (!IsSysPanelThemed()) return std::nullopt;
  return GetPartSize(totWindow, WP_CLOSEBUTTON, CBS_NORMAL);
}

TSize TcxCustomEditPopupWindowViewInfo::GetThemedSizeBoxSize() const {
  if (!CanUseNativeTheme(NativeStyle, totScrollBar)) return {};
  return GetPartSize(totScrollBar, SBP_SIZEBOX, SZB_RIGHTALIGN).value_or(TSize());
}

int TcxCustomEditPopupWindowViewInfo::GetNaturalSysPanelHeight() const {
  const std::optional<TSize> themedButton = GetThemedCloseButtonSize();
  if (!themedButton) return GetSystemButtonHeight();
  return std::max({GetSystemButtonHeight(), themedButton->cy, GetThemedSizeBoxSize().cy});
}

int TcxCustomEditPopupWindowViewInfo::GetSysPanelHeight() const {
  return std::max(GetNaturalSysPanelHeight(), MinSysPanelHeight);
}

TSize TcxCustomEditPopupWindowViewInfo::GetGripSize() const {
  const TSize box = GetThemedSizeBoxSize();
  const int side =
      std::max(GetNaturalSysPanelHeight() - kGripMargin, std::max(box.cx, box.cy) + kGripMargin);
  return {side, side};
}

TSize TcxCustomEditPopupWindowViewInfo::GetCloseButtonSize() const {
  if (!CloseButton) return {};
  const int side = GetNaturalSysPanelHeight() - 2 * kCloseButtonMargin;
  return GetThemedCloseButtonSize().value_or(TSize(side, side));
}

TRect TcxCustomEditPopupWindowViewInfo::GetClientExtent() {
  const int frame = GetBorderWidth() + GetClientEdgeWidth();
  const int farSide = frame + (Shadow ? kContainerShadowWidth : 0);
  TRect extent(frame, frame, farSide, farSide);
  if (SysPanelStyle) {
    const int separator = HasThinBorder() || PopupBorderStyle == epbsSingle ? 1 : 0;
    (GetGripDirection().Vert < 0 ? extent.Top : extent.Bottom) += GetSysPanelHeight() + separator;
  }
  return extent;
}

TSize TcxCustomEditPopupWindowViewInfo::GetMinSize() {
  const TRect extent = GetClientExtent();
  TSize size(extent.Left + extent.Right, extent.Top + extent.Bottom);
  if (Sizeable && SysPanelStyle) {
    size.cx += GetCloseButtonSize().cx + GetGripSize().cx + kSysPanelGap;
  }
  return size;
}

void TcxCustomEditPopupWindowViewInfo::Calculate() {
  const TRect window = Bounds.MovedTo({});
  const int border = GetBorderWidth();
  const int shadow = Shadow ? kContainerShadowWidth : 0;
  const int edge = SysPanelStyle ? 0 : GetClientEdgeWidth();
  ClientRect = window.Inset(GetClientExtent());
  BorderArea = window.Inset({border, border, border + shadow, border + shadow});
  InnerRect = BorderArea.Inflated(-edge, -edge);
  SizingZone = GetSystemButtonHeight();
  SysPanelHeight = GetSysPanelHeight();
  // The theme numbers normal, hot and pressed as the button states do.
  CloseButtonThemeState = IsSysPanelThemed() ? Ord(CloseButtonState) : 0;

  CloseButtonRect = SysPanelStyle && CloseButton ? PlaceCloseButton() : TRect();
  SizeGripRect = SizeGripSizingRect = {};
  if (!SysPanelStyle || !Sizeable) return;
  const TSize grip = GetGripSize();
  SizeGripSizingRect = PlaceInCorner(InnerRect, grip, GetGripDirection());
  SizeGripRect = PlaceInCorner(InnerRect.Inflated(-kGripMargin, -kGripMargin),
                               {grip.cx - kGripMargin, grip.cy - kGripMargin}, GetGripDirection());
}

TRect TcxCustomEditPopupWindowViewInfo::PlaceCloseButton() const {
  const TSize size = GetCloseButtonSize();
  const TSize margin = IsSysPanelThemed()
                           ? TSize(kCloseButtonIndent, (SysPanelHeight - size.cy) / 2)
                           : TSize(kCloseButtonIndent + kCloseButtonMargin, kCloseButtonMargin);
  const TcxSizingDirection grip = GetGripDirection();
  return PlaceInCorner(InnerRect.Inflated(-margin.cx, -margin.cy), size, {-grip.Horz, grip.Vert});
}

std::optional<TcxSizingDirection> TcxCustomEditPopupWindowViewInfo::GetSizingDirection(
    TPoint point) const {
  if (!Sizeable || !Bounds.Contains(point)) return std::nullopt;
  const TcxSizingDirection grip = GetGripDirection();
  if (SizeGripSizingRect.Contains(point)) return grip;
  if (InnerRect.Contains(point)) return std::nullopt;
  const auto along = [this](int direction, int position, int end) {
    const bool inZone = direction < 0 ? position < SizingZone : position >= end - SizingZone;
    return inZone ? direction : 0;
  };
  return TcxSizingDirection{along(grip.Horz, point.X, Bounds.Right),
                            along(grip.Vert, point.Y, Bounds.Bottom)};
}

void TcxCustomEditPopupWindowViewInfo::PaintContent(TcxCanvas& canvas) {
  const int border = GetBorderWidth();
  const TRect frame = BorderArea.Inflated(border, border);
  if (Shadow) PaintContainerShadow(canvas, frame);
  DrawBorder(canvas, frame);
  if (HasSeparator()) DrawSeparator(canvas);
  if (!SizeGripRect.IsEmpty()) DrawSizeGrip(canvas);
  if (!CloseButtonRect.IsEmpty()) DrawCloseButton(canvas);
  FillBackground(canvas, BorderArea);
  DrawClientEdge(canvas);
}

TColor TcxCustomEditPopupWindowViewInfo::GetLineColor() const {
  const TColor color = SkinPainter ? SkinPainter->GetBorderColor(false) : clDefault;
  return color == clDefault ? clBtnText : color;
}

void TcxCustomEditPopupWindowViewInfo::DrawBorder(TcxCanvas& canvas, const TRect& rect) {
  bool handled = false;
  int width = 0;
  OnCustomDrawBorder(this, &canvas, rect, handled, width);
  if (handled) return;
  if (NativeStyle && IsCompositionEnabled()) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totListBox), canvas.GetBareHandle(),
                          LBCP_BORDER_NOSCROLL, LBPSN_HOT, rect);
  } else if (HasThinBorder() || PopupBorderStyle == epbsSingle) {
    canvas.FrameRect(rect, GetLineColor());
  } else if (PopupBorderStyle == epbsFrame3D) {
    DrawFrame3D(canvas, rect);
  } else if (PopupBorderStyle == epbsFlat) {
    DrawRaisedEdges(canvas, rect);
  }
}

void TcxCustomEditPopupWindowViewInfo::DrawRaisedEdges(TcxCanvas& canvas, const TRect& rect) {
  canvas.DrawEdge(rect, false, true);
  canvas.DrawEdge(rect.Inflated(-1, -1), false, false);
}

void TcxCustomEditPopupWindowViewInfo::DrawFrame3D(TcxCanvas& canvas, const TRect& rect) {
  if (ClientEdge) return DrawWindowFrame(canvas, rect);
  DrawRaisedEdges(canvas, rect);
  canvas.FrameRect(rect.Inflated(-2, -2), clBtnFace);
  canvas.DrawEdge(rect.Inflated(-3, -3), true, true);
}

void TcxCustomEditPopupWindowViewInfo::DrawWindowFrame(TcxCanvas& canvas, const TRect& rect) {
  DrawRaisedEdges(canvas, rect);
  canvas.FrameRect(rect.Inflated(-2, -2), clInactiveBorder);
  canvas.FrameRect(rect.Inflated(-3, -3), clBtnFace);
}

bool TcxCustomEditPopupWindowViewInfo::HasSeparator() const {
  return SysPanelStyle && (PopupBorderStyle == epbsSingle || CloseButtonThemeState != 0);
}

void TcxCustomEditPopupWindowViewInfo::DrawSeparator(TcxCanvas& canvas) const {
  const int edge = GetClientEdgeWidth();
  canvas.FrameRect(ClientRect.Inflated(edge, edge + 1), GetLineColor(), 1,
                   GetGripDirection().Vert < 0 ? bTop : bBottom, true);
}

void TcxCustomEditPopupWindowViewInfo::DrawClientEdge(TcxCanvas& canvas) const {
  const int width = GetClientEdgeWidth();
  if (width > 0) canvas.DrawEdge(ClientRect.Inflated(width, width), true, true);
  if (width > 1) canvas.DrawEdge(ClientRect.Inflated(1, 1), true, false);
}

// The glyph is drawn for the bottom-right corner, and then turned into its own.
void TcxCustomEditPopupWindowViewInfo::DrawSizeGrip(TcxCanvas& canvas) const {
  const Owned<TcxBitmap> bitmap = New<TcxBitmap>(SizeGripRect);
  TcxCanvas& glyph = bitmap->GetcxCanvas();
  TRect rect = bitmap->GetClientRect();
  FillBackground(glyph, rect);
  if (SkinPainter) {
    SkinPainter->PaintSizeGrip(glyph, rect, clNone);
  } else if (CanUseNativeTheme(NativeStyle, totScrollBar)) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totScrollBar), glyph.GetBareHandle(),
                          SBP_SIZEBOX, SZB_RIGHTALIGN, rect);
  } else {
    ::DrawFrameControl(glyph.GetBareHandle(), rect.Native(), DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  }
  bitmap->Rotate(kGripRotations[Ord(SizeGripCorner)]);
  canvas.Draw(SizeGripRect.Left, SizeGripRect.Top, bitmap.get());
  canvas.ExcludeClipRect(SizeGripRect);
}

void TcxCustomEditPopupWindowViewInfo::DrawCloseButton(TcxCanvas& canvas) const {
  FillBackground(canvas, CloseButtonRect);
  if (SkinPainter) {
    SkinPainter->PaintEditorButton(canvas, CloseButtonRect, CloseButtonState, ebkClose);
  } else if (CloseButtonThemeState != 0) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totWindow), canvas.GetBareHandle(),
                          WP_CLOSEBUTTON, CloseButtonThemeState, CloseButtonRect);
  } else {
    GetLookAndFeelPainterClass(NativeStyle, LookAndFeelKind)
        .PaintCloseButton(canvas, CloseButtonRect, CloseButtonState);
  }
  canvas.ExcludeClipRect(CloseButtonRect);
}

void TcxCustomEditPopupWindowViewInfo::FillBackground(TcxCanvas& canvas, const TRect& rect) const {
  if (SkinPainter) {
    SkinPainter->PaintWindowBackground(canvas, rect);
  } else {
    canvas.FillRectByColor(rect, clBtnFace);
  }
}

}  // namespace trovana::ui

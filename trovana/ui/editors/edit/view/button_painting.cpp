#include "trovana/ui/editors/edit/view/view_info.h"

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr int kDotGap = 2;
constexpr int kDotCount = 3;
constexpr int kWidestButtonWithSmallDots = 11;

bool IsHighlighted(const TcxEditButtonViewInfo& button) {
  return button.State == ebsPressed || button.State == ebsHot;
}

TColor FaceColor(const TcxEditButtonViewInfo& button, TColor opaqueColor = clBtnFace) {
  return button.Transparent ? button.BackgroundColor : opaqueColor;
}

TcxEditButtonFace FaceWithin(const TRect& rect, TColor background, TColor text = clBtnText) {
  return {rect, rect, background, text};
}

TColor UltraFlatFaceColor(const TcxEditButtonViewInfo& button, bool office11) {
  if (IsHighlighted(button))
    return GetEditButtonHighlightColor(button.State == ebsPressed, office11);
  return office11 && button.State == ebsNormal ? Office11SchemeButtonColor() : clBtnFace;
}

std::pair<TColor, TColor> Office11Gradient(TcxEditButtonState state) {
  if (state == ebsPressed) return {Office11SchemePressedColor1(), Office11SchemePressedColor2()};
  if (state == ebsHot) return {Office11SchemeHotColor1(), Office11SchemeHotColor2()};
  return {Office11SchemeBackgroundColor1(), Office11SchemeBackgroundColor2()};
}

TPoint CenterContent(const TRect& rect, TSize size, bool shifted) {
  TPoint at(cxMidpoint(rect.Left, rect.Right - size.cx),
            cxMidpoint(rect.Top, rect.Bottom - size.cy));
  if (shifted && at.X + size.cx < rect.Right) ++at.X;
  if (shifted && at.Y + size.cy < rect.Bottom) ++at.Y;
  return at;
}

// Calls draw(offset, colour) once, or twice to emboss the symbol of a disabled button.
template <class Draw>
void DrawSymbol(const TcxEditButtonViewInfo& button, TColor color, Draw draw) {
  if (button.State != ebsDisabled) return draw(TPoint(), color);
  draw(TPoint(1, 1), clBtnHighlight);
  draw(TPoint(), clBtnShadow);
}

void DrawDots(TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool shifted,
              const TcxEditButtonFace& face) {
  const int dot = face.ContentRect.Width() > kWidestButtonWithSmallDots ? 2 : 1;
  const int step = dot + kDotGap;
  const TPoint at = CenterContent(face.ContentRect, {kDotCount * step - kDotGap, dot}, shifted);
  DrawSymbol(button, face.TextColor, [&](TPoint offset, TColor color) {
    for (int index = 0; index < kDotCount; ++index) {
      FillRectSolid(canvas, TRect::FromBounds(at + offset + TPoint(index * step, 0), {dot, dot}),
                    color);
    }
  });
}

void DrawArrow(TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool shifted,
               const TcxEditButtonFace& face) {
  const TRect rect =
      shifted ? face.ContentRect.Moved(1, button.IsInplace ? 1 : 0) : face.ContentRect;
  DrawSymbol(button, face.TextColor, [&](TPoint offset, TColor color) {
    cxPainterOfKind(lfStandard).DrawArrow(canvas, rect.Moved(offset), color, adDown);
  });
}

void DrawGlyph(TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool shifted,
               const TRect& rect) {
  if (!IsGlyphAssigned(button.Glyph)) return;
  const TSize size(std::min(button.Glyph->GetWidth(), rect.Width()),
                   std::min(button.Glyph->GetHeight(), rect.Height()));
  const TPoint at = CenterContent(rect, size, shifted);
  DrawCanvasGlyph(canvas, at.X, at.Y, *button.Glyph, clNone, button.State != ebsDisabled);
}

}  // namespace

void TcxCustomEditViewInfo::DrawButtons(TcxCanvas& canvas) {
  if (ButtonsInfo.empty() || FDrawingButtons) return;
  if (Edit && Edit->PaintsButtonsItself(canvas.GetBareHandle())) return;
  const ScopedValue drawing(FDrawingButtons, true);
  for (int index = 0; index < GetButtonCount(); ++index) DrawButton(canvas, index);
}

void TcxCustomEditViewInfo::DrawButton(TcxCanvas& canvas, int visibleIndex) {
  TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  button.BackgroundColor = BackgroundColor;
  if (button.VisibleBounds.IsEmpty()) return;
  std::optional<ScopedClipRegion> clip;
  if (button.Bounds != button.VisibleBounds) clip.emplace(canvas, button.VisibleBounds);
  if (!FireDrawButton(&canvas, visibleIndex)) DrawButtonContent(canvas, visibleIndex);
}

// A glyph or a skin is painted in several layers, and so through a buffer.
void TcxCustomEditViewInfo::DrawButtonContent(TcxCanvas& canvas, int visibleIndex) {
  const TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  if (!SkinPainter && !(button.Kind == bkGlyph && IsGlyphAssigned(button.Glyph))) {
    return DrawButtonLayers(canvas, visibleIndex);
  }
  const TRect bounds = button.Bounds;
  const auto bitmap = New<TcxBitmap>(bounds);
  TcxCanvas& buffer = bitmap->GetcxCanvas();
  buffer.SetWindowOrg(bounds.TopLeft());
  buffer.CopyRect(bounds, canvas.GetCanvas(), bounds);
  DrawButtonLayers(buffer, visibleIndex);
  canvas.CopyRect(bounds, buffer.GetCanvas(), bounds);
}

void TcxCustomEditViewInfo::DrawButtonLayers(TcxCanvas& canvas, int visibleIndex) {
  const TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  const TcxEditButtonFace face = DrawButtonBorder(canvas, visibleIndex);
  if (!face.BackgroundRect.IsEmpty() &&
      !FireDrawButtonBackground(&canvas, face.BackgroundRect, visibleIndex)) {
    if (button.ThemeState != 0) {
      DrawNativeButtonBackground(canvas, button, face.BackgroundRect);
    } else {
      DrawButtonBackground(canvas, button, face.BackgroundColor, face.BackgroundRect);
    }
  }
  if (face.ContentRect.IsEmpty()) return;
  const bool shifts = !Edit || Edit->GetContentParams().Options.Contains(ecoShiftPressedButtons);
  DrawButtonKindContent(canvas, visibleIndex, shifts && button.State == ebsPressed, face);
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorder(TcxCanvas& canvas, int visibleIndex) {
  const TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  TcxEditButtonFace face = FaceWithin(button.Bounds, FaceColor(button));
  if (FireDrawButtonBorder(&canvas, visibleIndex, face)) return face;
  if (button.ThemeState != 0) return DrawButtonBorderNative(canvas, button);
  if (SkinPainter) return GetSkinnedButtonFace(button);
  switch (button.Style) {
    case btsSimple:
      if (!IsHighlighted(button)) return DrawButtonBorderSimple(canvas, button);
      [[fallthrough]];
    case btsFlat:
      return DrawButtonBorderFlat(canvas, button);
    case btsHotFlat:
      return DrawButtonBorderHotFlat(canvas, button);
    case btsUltraFlat:
    case btsOffice11:
      return DrawButtonBorderUltraFlat(canvas, button, button.Style == btsOffice11);
    default:
      return DrawButtonBorder3D(canvas, button);
  }
}

TcxEditButtonFace TcxCustomEditViewInfo::GetSkinnedButtonFace(
    const TcxEditButtonViewInfo& button) const {
  auto [background, text] = GetEditColors();
  if (background == clDefault && Edit) background = Edit->GetActiveStyle()->GetColor();
  if (background == clDefault) background = button.State == ebsDisabled ? clBtnFace : clWindow;
  return FaceWithin(button.Bounds, background, text == clDefault ? clBtnText : text);
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorder3D(TcxCanvas& canvas,
                                                            const TcxEditButtonViewInfo& button) {
  TRect rect = button.Bounds;
  if (button.State == ebsPressed) {
    FrameRectAndShrink(canvas, rect, clBtnShadow);
    FrameRectAndShrink(canvas, rect, FaceColor(button));
  } else {
    DrawFrameAndShrink(canvas, rect, cl3DLight, cl3DDkShadow);
    DrawFrameAndShrink(canvas, rect, clBtnHighlight, clBtnShadow);
  }
  return FaceWithin(rect, FaceColor(button));
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorderFlat(TcxCanvas& canvas,
                                                              const TcxEditButtonViewInfo& button) {
  const bool pressed = button.State == ebsPressed;
  TRect rect = button.Bounds;
  DrawButtonEdges(canvas, rect, bLeft, FaceColor(button));
  DrawFrameAndShrink(canvas, rect, pressed ? clBtnShadow : clBtnHighlight,
                     pressed ? clBtnHighlight : clBtnShadow);
  DrawButtonEdges(canvas, rect, bRight, FaceColor(button));
  return FaceWithin(rect, FaceColor(button));
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorderHotFlat(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button) {
  constexpr TColor kFaceOfState[kEnumCount<TcxEditButtonState>] = {clBtnFace, clBtnFace, clBtnText,
                                                                   clBtnShadow};
  const TColor background = FaceColor(button, kFaceOfState[Ord(button.State)]);
  TRect rect = button.Bounds;
  if (button.LeftAlignment ? button.Rightmost : button.Leftmost) {
    FrameRectAndShrink(canvas, rect, clBtnShadow);
  } else {
    DrawButtonEdges(canvas, rect, {bTop, bBottom, button.LeftAlignment ? bLeft : bRight},
                    clBtnShadow);
    DrawButtonEdges(canvas, rect, button.LeftAlignment ? bRight : bLeft, background);
  }
  DrawButtonEdges(canvas, rect, {bLeft, bRight}, background);
  if (!IsHighlighted(button)) return FaceWithin(rect, background);
  return FaceWithin(rect, background, button.Transparent ? clBtnShadow : clWindow);
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorderSimple(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button) {
  TRect rect = button.Bounds;
  FrameRectAndShrink(canvas, rect, Transparent ? clNone : button.BackgroundColor);
  DrawButtonEdges(canvas, rect, {bLeft, bRight}, FaceColor(button));
  return FaceWithin(rect, FaceColor(button));
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorderUltraFlat(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool office11) {
  const TColor background = FaceColor(button, UltraFlatFaceColor(button, office11));
  const TColor line = GetEditHotBorderColor(office11);
  const TRect content = button.Bounds.Inflated(-2, -1);
  const bool bordered =
      IsInplace ? PaintFlags.Contains(epfExternalBorder) : EditBorderStyle != ebsNone;
  TRect rect = button.Bounds;
  if (!IsHighlighted(button)) {
    FrameRectAndShrink(canvas, rect, Transparent ? clNone : button.BackgroundColor);
  } else if (!bordered) {
    FrameRectAndShrink(canvas, rect, line);
  } else {
    // The editor's border closes the frame wherever the button touches it.
    TcxBorders sides;
    sides.Put(bLeft, rect.Left > BorderArea.Left);
    sides.Put(bRight, rect.Right < BorderArea.Right);
    DrawButtonEdges(canvas, rect, sides, line);
  }
  return {rect, content, background};
}

TcxEditButtonFace TcxCustomEditViewInfo::DrawButtonBorderNative(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button) {
  TcxEditButtonFace face = FaceWithin(button.Bounds, button.BackgroundColor);
  if (HasCustomDrawnButton(0)) return face;
  // The combo box's theme draws the arrow too.
  face.ContentRect = button.ComboBoxStyle
                         ? TRect()
                         : dxGetThemeBackgroundContentRect(
                               dxOpenThemeForObjectType(totButton), canvas.GetBareHandle(),
                               button.NativePart, button.ThemeState, button.Bounds);
  return face;
}

void TcxCustomEditViewInfo::DrawNativeButtonBackground(TcxCanvas& canvas,
                                                       const TcxEditButtonViewInfo& button,
                                                       const TRect& rect) {
  if (button.BackgroundPartiallyTransparent && !Transparent)
    FillRectSolid(canvas, rect, button.BackgroundColor);
  dxDrawThemeBackground(dxOpenThemeForObjectType(button.GetThemedObjectType()),
                        canvas.GetBareHandle(), button.NativePart, button.ThemeState, rect);
}

void TcxCustomEditViewInfo::DrawButtonBackground(TcxCanvas& canvas,
                                                 const TcxEditButtonViewInfo& button, TColor color,
                                                 const TRect& rect) {
  if (button.Style != btsOffice11 || !button.Gradient || button.Transparent ||
      button.State == ebsDisabled || SkinPainter) {
    return FillRectSolid(canvas, rect, color);
  }
  const TRect span(button.Bounds.Left, BorderArea.Top, button.Bounds.Right, BorderArea.Bottom);
  const auto [top, bottom] = Office11Gradient(button.State);
  const ScopedClipRegion clip(canvas, rect);
  dxGradientFillRect(canvas.GetBareHandle(), span.Inflated(0, button.State == ebsNormal ? -1 : 0),
                     top, false, bottom);
}

void TcxCustomEditViewInfo::DrawButtonKindContent(TcxCanvas& canvas, int visibleIndex, bool shifted,
                                                  const TcxEditButtonFace& face) {
  const TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  const ScopedState state(canvas);
  canvas.IntersectClipRect(face.ContentRect);
  if (SkinPainter) {
    constexpr TcxButtonState kStates[kEnumCount<TcxEditButtonState>] = {cxbsDisabled, cxbsNormal,
                                                                        cxbsPressed, cxbsHot};
    constexpr TcxEditorButtonKind kKinds[kEnumCount<TcxEditButtonKind>] = {ebkEllipsis, ebkDropDown,
                                                                           ebkPlain, ebkPlain};
    const TcxEditorButtonKind kind = kKinds[Ord(button.Kind)];
    SkinPainter->PaintEditorButton(canvas, face.ContentRect, kStates[Ord(button.State)], kind);
    if (kind != ebkPlain) return;
  }
  switch (button.Kind) {
    case bkEllipsis:
      return DrawDots(canvas, button, shifted, face);
    case bkDown:
      return DrawArrow(canvas, button, shifted, face);
    case bkGlyph:
      return DrawGlyph(canvas, button, shifted, face.ContentRect);
    case bkText:
      return DrawButtonCaption(canvas, button, shifted, face);
  }
}

void TcxCustomEditViewInfo::DrawButtonCaption(TcxCanvas& canvas,
                                              const TcxEditButtonViewInfo& button, bool shifted,
                                              const TcxEditButtonFace& face) {
  const int margin = IsInplace ? 0 : 1;
  TRect rect = face.ContentRect.Inset({1, margin, 2, margin});
  if (shifted) rect.Offset(1, 1);
  TColor textColor = button.TextColor == clDefault ? TextColor : button.TextColor;
  if (button.Style == btsHotFlat && IsHighlighted(button)) textColor = face.TextColor;
  const TcxDrawTextFlags flags =
      cxAlignmentFlags(button.ContentAlignment, vaCenter) +
      TcxDrawTextFlags{cxSingleLine, cxShowPrefix, cxShowEndEllipsis, cxDontClip};
  if (Font) canvas.SetFont(*Font);
  canvas.GetBrush().SetStyle(bsClear);
  DrawSymbol(button, textColor, [&](TPoint offset, TColor color) {
    canvas.GetFont().SetColor(color);
    canvas.DrawText(button.Caption, rect.Moved(offset), flags);
  });
}

bool TcxCustomEditViewInfo::HasCustomDrawnButton(int visibleIndex) {
  TcxEditButtonFace face;
  return FireDrawButtonBorder(nullptr, visibleIndex, face) ||
         FireDrawButtonBackground(nullptr, {}, visibleIndex) ||
         FireDrawButton(nullptr, visibleIndex);
}

bool TcxCustomEditViewInfo::FireDrawButton(TcxCanvas* canvas, int visibleIndex) {
  bool processed = false;
  OnCustomDrawButton(this, canvas, visibleIndex, processed);
  return processed;
}

bool TcxCustomEditViewInfo::FireDrawButtonBackground(TcxCanvas* canvas, const TRect& rect,
                                                     int visibleIndex) {
  bool processed = false;
  OnCustomDrawButtonBackground(this, canvas, rect, visibleIndex, processed);
  return processed;
}

bool TcxCustomEditViewInfo::FireDrawButtonBorder(TcxCanvas* canvas, int visibleIndex,
                                                 TcxEditButtonFace& face) {
  bool processed = false;
  OnCustomDrawButtonBorder(this, canvas, visibleIndex, face.BackgroundRect, face.ContentRect,
                           processed);
  return processed;
}

}  // namespace trovana::ui

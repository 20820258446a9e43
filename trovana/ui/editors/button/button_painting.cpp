// The drawing of TcxCustomButton's face.
#include <vssym32.h>

#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

// The arrow part reaches this far over the main part, so that the two share a border.
constexpr int kArrowPartOverlap = 2;

}  // namespace

const TcxCustomLookAndFeelPainter& GetButtonPainterClass(const TcxLookAndFeel& lookAndFeel) {
  if (const auto* skin = lookAndFeel.GetSkinPainter()) return *skin;
  const TcxCustomLookAndFeelPainter& painter = lookAndFeel.GetPainter();
  if (painter.GetLookAndFeelStyle() != lfsNative) return painter;
  if (dxThemeAvailableFor(totButton)) return TcxWinXPLookAndFeelPainter::Instance();
  return TcxStandardLookAndFeelPainter::Instance();
}

const TcxCustomLookAndFeelPainter& TcxCustomButton::GetPainterClass() const {
  return GetButtonPainterClass(*FLookAndFeel);
}

bool TcxCustomButton::IsHotTracked() const {
  return GetEnabled() && GetPainterClass().IsButtonHotTrack();
}

TcxButtonState TcxCustomButton::GetButtonState() const {
  if (!GetEnabled()) return cxbsDisabled;
  if (FPressedLook) return cxbsPressed;
  if ((FMouseInside || FMenuShown) && IsHotTracked()) return cxbsHot;
  return FDefaultLook ? cxbsDefault : cxbsNormal;
}

void TcxCustomButton::DrawItem(const DRAWITEMSTRUCT& request) {
  if (IsDestroying()) return;
  const bool staysDown = GetDown() || FMenuShown || (FMouseInside && FLeftButtonHeld);
  FPressedLook = (request.itemState & ODS_SELECTED) || (FOptions->IsSpeedButtonMode() && staysDown);
  FDefaultLook = GetCanBeFocused() && ((request.itemState & ODS_FOCUS) || FDefaultStyle ||
                                       (GetDefault() && IsDesigning()));
  TcxCanvas canvas(request.hDC);
  PaintFace(canvas);
}

void TcxCustomButton::PaintFace(TcxCanvas& canvas) {
  TakeActionImage();
  const TcxCustomLookAndFeelPainter& painter = GetPainterClass();
  const TcxButtonState state = GetButtonState();
  TColor color = FColors->GetColorByState(state);
  const auto font = New<TFont>();
  font->Assign(&GetFont());
  font->SetColor(cxColorOr(FColors->GetTextColorByState(state),
                           painter.ButtonSymbolColor(state, GetFont().GetColor())));
  OnGetDrawParams(this, state, color, *font);
  if (IsDestroying()) return;

  TRect face = GetClientRect();
  if (FLookAndFeel->GetSkinPainter()) {
    cxDrawTransparentControlBackground(*this, canvas, face);
  } else if (painter.GetLookAndFeelStyle() == lfsNative &&
             dxIsThemeBackgroundPartiallyTransparent(dxOpenThemeForObjectType(totButton),
                                                     BP_PUSHBUTTON, PBS_NORMAL)) {
    cxDrawThemeParentBackground(*this, canvas, face);
  }
  if (FKind == cxbkDropDownButton) face.Right -= kArrowPartWidth - kArrowPartOverlap;
  DrawBackground(canvas, face, state, color);
  canvas.SetFont(*font);
  DrawContent(canvas, face, state);
  if (FKind == cxbkDropDownButton) DrawArrowPart(canvas, state, color);
  if (CanFocus() && Focused() && !FMenuShown) {
    TRect marked = face;
    if (FKind == cxbkDropDownButton) marked.Right = GetArrowPartBounds().Left;
    canvas.DrawFocusRect(painter.ButtonFocusRect(canvas, marked));
  }
}

void TcxCustomButton::DrawBackground(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                                     TColor color) {
  const TcxCustomLookAndFeelPainter& painter = GetPainterClass();
  const bool flat = FOptions->GetFlat();
  const bool transparent = FOptions->GetTransparent();
  if (!(flat || transparent) || GetCanBeFocused() || FLookAndFeel->GetSkinPainter()) {
    return painter.DrawButton(canvas, rect, {}, state, true, color);
  }

  const bool atRest = state == cxbsDisabled || (state == cxbsNormal && !FMouseInside);
  const bool seeThrough = transparent && (FMouseInside ? !IsHotTracked() : atRest);
  const bool alwaysFramed = FLookAndFeel->GetNativeStyle() || FLookAndFeel->GetKind() == lfOffice11;
  const bool framed = alwaysFramed || !flat || !atRest || IsDesigning();
  if (!seeThrough) return painter.DrawButton(canvas, rect, {}, state, framed, color);
  cxDrawTransparentControlBackground(*this, canvas, rect);
  if (framed) painter.DrawButtonBorder(canvas, rect, state);
}

void TcxCustomButton::DrawContent(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) {
  const TcxCustomLookAndFeelPainter& painter = GetPainterClass();
  const int border = painter.ButtonBorderSize(state);
  const int shift = state == cxbsPressed ? painter.ButtonTextShift() : 0;
  const TRect inside = rect.Inflated(-border, -border);
  const ScopedClipRegion clip(canvas, inside);
  FGlyph->Draw(canvas, inside, state,
               {.Caption = GetCaption(),
                .Layout = FLayout,
                .Margin = FMargin,
                .Spacing = FSpacing,
                .WordWrap = GetWordWrap(),
                .BiDiFlags = DrawTextBiDiModeFlags(0),
                .Offset = {shift, shift}});
}

void TcxCustomButton::DrawArrowPart(TcxCanvas& canvas, TcxButtonState faceState, TColor color) {
  TcxButtonState state = faceState;
  if (FMenuShown) {
    state = cxbsPressed;
  } else if (faceState == cxbsPressed) {
    state = FDefaultStyle ? cxbsHot : cxbsNormal;
  }
  TRect part = GetArrowPartBounds();
  part.Left -= GetPainterClass().ButtonBorderSize(state);
  DrawBackground(canvas, part, state, color);
  GetPainterClass().DrawArrowByType(canvas, part, adDown, state);
}

}  // namespace trovana::ui

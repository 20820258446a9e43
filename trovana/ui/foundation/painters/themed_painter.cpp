#include "trovana/ui/foundation/painters/themed_painter.h"

#include <vssym32.h>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

using Fallback = TcxUltraFlatLookAndFeelPainter;

constexpr int kButtonBorderSize = 3;
constexpr int kGroupButtonBorderSize = 2;

// One part of one theme, which may be missing.
class Part {
 public:
  Part(TdxThemedObjectType type, int part) : FTheme(dxOpenThemeForObjectType(type)), FPart(part) {}

  explicit operator bool() const { return FTheme != nullptr; }

  void Draw(TcxCanvas& canvas, const TRect& rect, int state) const {
    dxDrawThemeBackground(FTheme, canvas.GetBareHandle(), FPart, state, rect);
  }
  TSize SizeOr(TSize fallback) const {
    return dxGetThemePartSize(FTheme, nullptr, FPart, 1).value_or(fallback);
  }
  TColor ColorOr(int state, int property, TColor fallback) const {
    return dxGetThemeColor(FTheme, FPart, state, property).value_or(fallback);
  }

 private:
  HTHEME FTheme;
  int FPart;
};

// The states of most parts come in the order normal, hot, pressed, disabled.
int StateFrom(int normal, TcxButtonState state) {
  return state == cxbsDefault ? normal : normal + Ord(state) - Ord(cxbsNormal);
}

Part PushButton() { return {totButton, BP_PUSHBUTTON}; }

int PushButtonState(TcxButtonState state) {
  return state == cxbsDefault ? PBS_DEFAULTED : StateFrom(PBS_NORMAL, state);
}

}  // namespace

const TcxWinXPLookAndFeelPainter& TcxWinXPLookAndFeelPainter::Instance() {
  static constexpr TcxWinXPLookAndFeelPainter kPainter;
  return kPainter;
}

void TcxWinXPLookAndFeelPainter::DrawBorder(TcxCanvas& canvas, const TRect& rect) const {
  canvas.FrameRect(
      rect,
      Part(totEdit, EP_EDITTEXT).ColorOr(ETS_NORMAL, TMT_BORDERCOLOR, FrameColor(cxbsNormal)));
}

int TcxWinXPLookAndFeelPainter::ButtonBorderSize(TcxButtonState state) const {
  return PushButton() ? kButtonBorderSize : Fallback::ButtonBorderSize(state);
}

TColor TcxWinXPLookAndFeelPainter::ButtonSymbolColor(TcxButtonState state,
                                                     TColor defaultColor) const {
  const TColor plain = Fallback::ButtonSymbolColor(state, defaultColor);
  if (state != cxbsDisabled && defaultColor != clDefault) return plain;
  return PushButton().ColorOr(PushButtonState(state), TMT_TEXTCOLOR, plain);
}

void TcxWinXPLookAndFeelPainter::DrawButton(TcxCanvas& canvas, const TRect& rect,
                                            std::wstring_view caption, TcxButtonState state,
                                            bool drawBorder, TColor color, TColor textColor,
                                            bool wordWrap) const {
  const Part button = PushButton();
  if (!button) {
    return Fallback::DrawButton(canvas, rect, caption, state, drawBorder, color, textColor,
                                wordWrap);
  }
  const int border = drawBorder ? kButtonBorderSize : 0;
  const TRect face = rect.Inflated(-border, -border);
  const ScopedClipRegion clip(canvas, rect);
  button.Draw(canvas, face.Inflated(kButtonBorderSize, kButtonBorderSize), PushButtonState(state));
  if (color != clDefault && color != clBtnFace) canvas.FillRectByColor(face, color);
  DrawButtonCaption(canvas, face, caption, state, textColor, wordWrap);
}

void TcxWinXPLookAndFeelPainter::DrawButtonBorder(TcxCanvas& canvas, const TRect& rect,
                                                  TcxButtonState state) const {
  const Part button = PushButton();
  if (!button) return Fallback::DrawButtonBorder(canvas, rect, state);
  const ScopedClipRegion clip(canvas);
  canvas.ExcludeClipRect(rect.Inflated(-kButtonBorderSize, -kButtonBorderSize));
  button.Draw(canvas, rect, PushButtonState(state));
}

void TcxWinXPLookAndFeelPainter::DrawSmallButton(TcxCanvas& canvas, const TRect& rect,
                                                 TcxButtonState state) const {
  const Part button = PushButton();
  if (!button) return Fallback::DrawSmallButton(canvas, rect, state);
  button.Draw(canvas, rect, StateFrom(PBS_NORMAL, state));
}

TRect TcxWinXPLookAndFeelPainter::ButtonGroupBorderSizes(int, int) const {
  return {kGroupButtonBorderSize, kGroupButtonBorderSize, kGroupButtonBorderSize,
          kGroupButtonBorderSize};
}

void TcxWinXPLookAndFeelPainter::DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state, int, int, TColor) const {
  DrawSmallButton(canvas, rect, state);
}

TSize TcxWinXPLookAndFeelPainter::CheckButtonSize() const {
  return Part(totButton, BP_CHECKBOX).SizeOr(Fallback::CheckButtonSize());
}

void TcxWinXPLookAndFeelPainter::DrawCheck(TcxCanvas& canvas, const TRect& rect,
                                           TcxButtonState state, TcxCheckBoxState checkState,
                                           TColor color) const {
  constexpr int kNormalStates[] = {CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL, CBS_MIXEDNORMAL};
  const Part box(totButton, BP_CHECKBOX);
  if (!box) return Fallback::DrawCheck(canvas, rect, state, checkState, color);
  box.Draw(canvas, rect, StateFrom(kNormalStates[Ord(checkState)], state));
}

TSize TcxWinXPLookAndFeelPainter::RadioButtonSize() const {
  return Part(totButton, BP_RADIOBUTTON).SizeOr(Fallback::RadioButtonSize());
}

void TcxWinXPLookAndFeelPainter::DrawRadioButton(TcxCanvas& canvas, int left, int top,
                                                 TcxButtonState state, bool checked, bool focused,
                                                 TColor backgroundColor, bool designing) const {
  const Part radio(totButton, BP_RADIOBUTTON);
  if (!radio) {
    return Fallback::DrawRadioButton(canvas, left, top, state, checked, focused, backgroundColor,
                                     designing);
  }
  const TRect rect = TRect::FromBounds({left, top}, RadioButtonSize());
  canvas.FillRectByColor(rect, cxColorOr(backgroundColor, clNone));
  radio.Draw(canvas, rect, StateFrom(checked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL, state));
}

void TcxWinXPLookAndFeelPainter::DrawHeader(TcxCanvas& canvas, const TcxHeaderCell& cell,
                                            const TcxCellContent& content) const {
  const Part item(totHeader, HP_HEADERITEM);
  // The theme would hide a colour that was chosen on purpose.
  const bool ownColor = content.Color != clDefault && content.Color != DefaultHeaderColor();
  if (!item || ownColor) return Fallback::DrawHeader(canvas, cell, content);

  if (content.OnDrawBackground && content.OnDrawBackground(canvas, cell.Bounds)) {
    DrawHeaderBorder(canvas, cell);
  } else {
    canvas.FillRectByColor(cell.Bounds, DefaultHeaderColor());
    item.Draw(canvas, cell.Bounds,
              cell.State == cxbsDisabled ? HIS_NORMAL : StateFrom(HIS_NORMAL, cell.State));
    // Some themes leave it to a list's own frame to set the header off from the rows.
    canvas.FrameRect(cell.Bounds, DefaultGridLineColor(), 1, cell.Borders * bBottom);
    if (cell.InGroupByBox) DrawHeaderBorder(canvas, cell);
  }
  DrawCellText(canvas, cell.TextBounds, content, DefaultHeaderTextColor());
}

void TcxWinXPLookAndFeelPainter::DrawExpandButton(TcxCanvas& canvas, const TRect& rect,
                                                  bool expanded, TColor color) const {
  const Part glyph(totTreeView, TVP_GLYPH);
  if (!glyph) return Fallback::DrawExpandButton(canvas, rect, expanded, color);
  glyph.Draw(canvas, rect, expanded ? GLPS_OPENED : GLPS_CLOSED);
}

void TcxWinXPLookAndFeelPainter::DrawScrollBarPart(TcxCanvas& canvas, const TRect& rect,
                                                   bool horizontal, TcxScrollBarPart part,
                                                   TcxButtonState state) const {
  if (!dxThemeAvailableFor(totScrollBar) || part == sbpNone) {
    return Fallback::DrawScrollBarPart(canvas, rect, horizontal, part, state);
  }
  const auto either = [&](int inHorizontal, int inVertical) {
    return horizontal ? inHorizontal : inVertical;
  };
  const bool isTrack = part == sbpPageUp || part == sbpPageDown;
  const int plainState = StateFrom(SCRBS_NORMAL, state);
  // The track shows through the corners of the other parts.
  canvas.FillRectByColor(rect, clBtnFace);
  Part(totScrollBar, part == sbpPageUp ? either(SBP_UPPERTRACKHORZ, SBP_UPPERTRACKVERT)
                                       : either(SBP_LOWERTRACKHORZ, SBP_LOWERTRACKVERT))
      .Draw(canvas, rect, isTrack || state == cxbsDisabled ? plainState : SCRBS_NORMAL);

  if (part == sbpLineUp || part == sbpLineDown) {
    const int normal = part == sbpLineUp ? either(ABS_LEFTNORMAL, ABS_UPNORMAL)
                                         : either(ABS_RIGHTNORMAL, ABS_DOWNNORMAL);
    Part(totScrollBar, SBP_ARROWBTN).Draw(canvas, rect, StateFrom(normal, state));
  } else if (part == sbpThumb && state != cxbsDisabled) {
    Part(totScrollBar, either(SBP_THUMBBTNHORZ, SBP_THUMBBTNVERT)).Draw(canvas, rect, plainState);
    const Part gripper(totScrollBar, either(SBP_GRIPPERHORZ, SBP_GRIPPERVERT));
    const TRect place = rect.Centered(gripper.SizeOr({}));
    if (rect.Inflated(-1, -1).Contains(place)) gripper.Draw(canvas, place, plainState);
  }
}

void TcxWinXPLookAndFeelPainter::DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const {
  const Part grip(totScrollBar, SBP_SIZEBOX);
  if (!grip) return Fallback::DrawSizeGripMark(canvas, rect);
  grip.Draw(canvas, rect, SZB_RIGHTALIGN);
}

void TcxWinXPLookAndFeelPainter::PaintEditorButton(TcxCanvas& canvas, const TRect& rect,
                                                   TcxButtonState state,
                                                   TcxEditorButtonKind kind) const {
  constexpr struct {
    TcxEditorButtonKind Kind;
    TdxThemedObjectType Type;
    int Part;
  } kParts[] = {{ebkDropDown, totComboBox, CP_DROPDOWNBUTTON},
                {ebkSpinUp, totSpin, SPNP_UP},
                {ebkSpinDown, totSpin, SPNP_DOWN},
                {ebkSpinLeft, totSpin, SPNP_DOWNHORZ},
                {ebkSpinRight, totSpin, SPNP_UPHORZ}};
  for (const auto& entry : kParts) {
    if (entry.Kind == kind && dxThemeAvailableFor(entry.Type)) {
      return Part(entry.Type, entry.Part).Draw(canvas, rect, StateFrom(CBXS_NORMAL, state));
    }
  }
  Fallback::PaintEditorButton(canvas, rect, state, kind);
}

void TcxWinXPLookAndFeelPainter::PaintPanelBackground(TcxCanvas& canvas, TControl& control,
                                                      const TRect& rect, TColor color,
                                                      TColor) const {
  if (color == clDefault) return cxDrawThemeParentBackground(control, canvas, rect);
  canvas.FillRectByColor(rect, color);
}

}  // namespace trovana::ui

#include "trovana/ui/editors-extra/groups/radio_group_view.h"

#include <vssym32.h>

#include "trovana/ui/editors-extra/groups/radio_group.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

namespace {

constexpr TRect kNativeCaptionMargins{3, -1, 0, -1};
constexpr TRect kCaptionMargins{5, 0, 1, 0};

TcxButtonState PainterStateOf(TcxButtonGroupButtonState state) {
  constexpr TcxButtonState kStates[] = {cxbsDisabled, cxbsNormal, cxbsPressed, cxbsHot};
  return kStates[Ord(state)];
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomRadioGroupViewInfo)

int TcxCustomRadioGroupViewInfo::ThemeStateOf(const TcxButtonGroupButton& button) const {
  constexpr int kUnchecked[] = {RBS_UNCHECKEDDISABLED, RBS_UNCHECKEDNORMAL, RBS_UNCHECKEDPRESSED,
                                RBS_UNCHECKEDHOT};
  constexpr int kChecked[] = {RBS_CHECKEDDISABLED, RBS_CHECKEDNORMAL, RBS_CHECKEDPRESSED,
                              RBS_CHECKEDHOT};
  return (button.Index == CheckedIndex ? kChecked : kUnchecked)[Ord(button.State)];
}

bool TcxCustomRadioGroupViewInfo::IsButtonTransparent(const TcxButtonGroupButton& button) const {
  if (Transparent) return true;
  return button.NativeStyle &&
         dxIsThemeBackgroundPartiallyTransparent(dxOpenThemeForObjectType(totButton),
                                                 BP_RADIOBUTTON, ThemeStateOf(button));
}

void TcxCustomRadioGroupViewInfo::DrawButtonGlyph(TcxCanvas& canvas,
                                                  const TcxButtonGroupButton& button,
                                                  const TRect& glyphRect) {
  const ScopedClipRegion clip(canvas, button.Bounds);
  if (button.NativeStyle) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totButton), canvas.GetHandle(), BP_RADIOBUTTON,
                          ThemeStateOf(button), glyphRect);
    return;
  }
  const TcxCustomLookAndFeelPainter& painter =
      SkinPainter ? *SkinPainter : cxPainterOfKind(button.LookKind);
  const int shift = IsPaintCopy ? 1 : 0;
  painter.DrawRadioButton(canvas, glyphRect.Left + shift, glyphRect.Top,
                          PainterStateOf(button.State), button.Index == CheckedIndex, false,
                          IsButtonTransparent(button) ? clDefault : button.BackgroundColor,
                          IsDesigning);
}

void TcxCustomRadioGroupViewInfo::DrawButtonCaption(TcxCanvas& canvas,
                                                    const TcxButtonGroupButton& button,
                                                    const TRect& glyphRect) {
  if (Font) canvas.SetFont(*Font);
  canvas.GetFont().SetColor(TextColor);
  TRect rect = button.Bounds;
  rect.Left = glyphRect.Right;
  rect = rect.Inset(button.NativeStyle ? kNativeCaptionMargins : kCaptionMargins);
  if (IsPaintCopy) rect.Offset(0, -1);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(button.Caption, rect, CaptionFlags, true);
  canvas.GetBrush().SetStyle(bsSolid);
  if (IsInplace || !Focused || button.Index != CheckedIndex || button.Caption.empty()) return;
  TRect focus = canvas.TextExtent(button.Caption, rect, CaptionFlags).Inflated(1, 1);
  focus.Bottom += 1;
  canvas.SetBrushColor(BackgroundColor);
  canvas.DrawFocusRect(focus);
}

TROVANA_DEFINE_CLASS(TcxCustomRadioGroupViewData)

const TcxCustomLookAndFeelPainter& TcxCustomRadioGroupViewData::GetPainter() const {
  return Style->GetLookAndFeel()->SelectPainterForObjectType(totButton);
}

TcxButtonGroupMetrics TcxCustomRadioGroupViewData::GetButtonMetrics(TcxCanvas* canvas) const {
  TcxButtonGroupMetrics metrics;
  metrics.ButtonLeft = IsInplace ? 1 : 6;
  metrics.ColumnWidthCorrection = IsInplace ? -2 : -6;
  metrics.ColumnSpacing = 0;
  if (!canvas) return metrics;
  const bool native = CanUseNativeTheme(Style->GetLookAndFeel()->GetNativeStyle(), totButton);
  metrics.CaptionOffset = native ? 1 : 3;
  metrics.WidthCorrection = IsInplace ? -5 : -6;
  metrics.CaptionExtra = native ? 5 : 7;
  metrics.GroupWidthCorrection = IsInplace ? 1 : 6;
  const TSize glyph = GetPainter().RadioButtonSize();
  metrics.GlyphWidth = glyph.cx;
  metrics.GlyphHeight = glyph.cy;
  return metrics;
}

void TcxCustomRadioGroupViewData::CalculateButtonViewInfo(TcxButtonGroupViewInfo& viewInfo,
                                                          TcxButtonGroupButton& button) {
  button.NativeStyle = CanUseNativeTheme(Style->GetLookAndFeel()->GetNativeStyle(), totButton);
  button.Transparent = viewInfo.IsButtonTransparent(button);
  button.BackgroundColor = viewInfo.BackgroundColor;
}

void TcxCustomRadioGroupViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                                       TcxCustomEditViewInfo& viewInfo) {
  auto& info = static_cast<TcxCustomRadioGroupViewInfo&>(viewInfo);
  info.CheckedIndex = PreviewMode ? 0 : GetProperties()->GetItemIndexOfValue(editValue);
}

void TcxCustomRadioGroupViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                            TcxContainerButton button, TShiftState shift,
                                            TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  auto& info = static_cast<TcxCustomRadioGroupViewInfo&>(viewInfo);
  info.CaptionAlignment = taRightJustify;
  info.GlyphSize = GetPainter().RadioButtonSize();
  if (auto* group = dynamic_cast<TcxCustomRadioGroup*>(Edit)) {
    info.CheckedIndex = group->GetItemIndex();
  }
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  info.BackgroundColor = Style->GetColor();
}

}  // namespace trovana::ui

#include "trovana/ui/editors/edit/view/view_data.h"

#include <vssym32.h>
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr TcxEditButtonStyle kButtonStyleOfKind[kEnumCount<TcxLookAndFeelKind>] = {
    btsFlat, bts3D, btsUltraFlat, btsOffice11};
constexpr TcxEditButtonStyle kButtonStyleOfBorder[kEnumCount<TcxEditBorderStyle>] = {
    btsSimple, btsHotFlat, bts3D, btsFlat, bts3D, btsUltraFlat, btsOffice11};
// The combo box's theme numbers its states alike.
constexpr int kThemeStateOf[kEnumCount<TcxEditButtonState>] = {PBS_DISABLED, PBS_NORMAL,
                                                               PBS_PRESSED, PBS_HOT};

bool IsComboBoxStyle(const TcxEditButtons& buttons) {
  if (buttons.VisibleCount() != 1) return false;
  for (int index = 0; index < buttons.GetCount(); ++index) {
    if (buttons.GetItem(index)->GetVisible()) return buttons.GetItem(index)->GetKind() == bkDown;
  }
  return false;
}

// Widens a button towards the content, and pushes along the buttons that lie on that side of it.
void WidenButton(TcxCustomEditViewInfo& viewInfo, TcxEditButtonViewInfo& button, int extra) {
  const bool left = button.LeftAlignment;
  for (const auto& other : viewInfo.ButtonsInfo) {
    if (other->LeftAlignment != left) continue;
    if (left && other->Bounds.Left >= button.Bounds.Right) other->Offset(extra, 0);
    if (!left && other->Bounds.Right <= button.Bounds.Left) other->Offset(-extra, 0);
  }
  if (left) {
    button.Bounds.Right += extra;
  } else {
    button.Bounds.Left -= extra;
  }
  button.VisibleBounds = button.Bounds;
}

}  // namespace

// What the mouse is doing, and which button it held before this calculation.
struct TcxCustomEditViewData::MouseState {
  TPoint Point;
  TcxContainerButton Button;
  TShiftState Shift;
  int PressedIndex;
};

TcxEditButtonStyle TcxCustomEditViewData::GetButtonsStyle() const {
  if (const TcxEditButtonStyle chosen = Style->GetButtonStyle(); chosen != btsDefault)
    return chosen;
  if (IsInplace || (Style->GetBorderStyle() == ebsNone && !Style->GetHotTrack())) {
    return kButtonStyleOfKind[Ord(Style->GetLookAndFeel()->GetKind())];
  }
  return kButtonStyleOfBorder[Ord(Style->GetBorderStyle())];
}

bool TcxCustomEditViewData::AreButtonsShown() const {
  if (VisibleButtonCount == 0) return false;
  const TcxEditButtonTransparency transparency = Style->GetButtonTransparency();
  if (transparency == ebtHideInactive) return ContainerStateSet.Contains(cstFocused);
  return transparency != ebtHideUnselected || ActiveOrHot || IsSelected;
}

void TcxCustomEditViewData::CalculateButtons(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                             TcxContainerButton button, TShiftState shift,
                                             TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  const MouseState mouse{point, button, shift, isMouseEvent ? viewInfo.PressedButtonIndex : -1};
  viewInfo.ButtonCaptured = false;
  viewInfo.PressedButtonIndex = viewInfo.HotButtonIndex = -1;
  OuterLeftButtonIndex = InnerLeftButtonIndex = InnerRightButtonIndex = OuterRightButtonIndex = -1;
  viewInfo.SetButtonCount(AreButtonsShown() ? Properties->GetButtons()->VisibleCount() : 0);
  if (viewInfo.ButtonsInfo.empty()) return;

  LayOutButtons(canvas, bounds, viewInfo);
  for (int index = 0; index < viewInfo.GetButtonCount(); ++index) {
    viewInfo.GetButton(index).State = CalculateButtonState(viewInfo, index, mouse);
    FireButtonStateEvent(viewInfo, index);
    CalculateButtonNativeInfo(viewInfo.GetButton(index));
  }
  MarkOutermostButtons(viewInfo);
}

void TcxCustomEditViewData::LayOutButtons(TcxCanvas& canvas, const TRect& bounds,
                                          TcxCustomEditViewInfo& viewInfo) {
  const TcxEditButtons& buttons = *Properties->GetButtons();
  const bool coversFrame =
      !IsInplace && NativeStyle && IsComboBoxStyle(buttons) && IsCompositionEnabled();
  TRect contentRect = coversFrame ? bounds : bounds.Inset(GetClientExtent(canvas));
  const int buttonsWidth = contentRect.Width();
  const TcxEditButtonStyle style = GetButtonsStyle();
  int visibleIndex = viewInfo.GetButtonCount();
  for (int index = buttons.GetCount() - 1; index >= 0; --index) {
    const TcxEditButton& source = *buttons.GetItem(index);
    if (!source.GetVisible()) continue;
    if (source.GetKind() == bkText) SelectCaptionFont(canvas, viewInfo);
    TcxEditButtonViewInfo& button = viewInfo.GetButton(--visibleIndex);
    button.ButtonIndex = index;
    button.Style = style;
    CalculateButtonViewInfo(canvas, viewInfo, contentRect, visibleIndex);
  }
  StretchButtons(viewInfo, buttonsWidth, contentRect.Width());
}

void TcxCustomEditViewData::SelectCaptionFont(TcxCanvas& canvas,
                                              TcxCustomEditViewInfo& viewInfo) const {
  canvas.SetFont(Style->GetDisplayFont());
  viewInfo.PrepareCanvasFont(canvas);
}

void TcxCustomEditViewData::CalculateButtonViewInfo(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    TRect& contentRect, int visibleIndex) {
  TcxEditButtonViewInfo& button = viewInfo.GetButton(visibleIndex);
  const TcxEditButton& source = *Properties->GetButtons()->GetItem(button.ButtonIndex);
  const TcxEditButtonTransparency transparency = Style->GetButtonTransparency();
  const bool hasText = source.GetKind() == bkText;
  button.Kind = source.GetKind();
  button.ComboBoxStyle = viewInfo.GetButtonCount() == 1 && button.Kind == bkDown;
  button.Caption = hasText ? source.GetCaption() : std::wstring();
  button.VisibleCaption = hasText ? source.GetVisibleCaption() : std::wstring();
  button.TextColor =
      viewInfo.SkinPainter ? viewInfo.SkinPainter->EditorButtonTextColor() : source.GetTextColor();
  button.ContentAlignment = source.GetContentAlignment();
  button.Default = source.GetDefault();
  button.Glyph = source.FindGlyph();
  button.LeftAlignment = source.GetLeftAlignment();
  button.Stretchable = source.GetStretchable();
  button.Width =
      source.GetWidth() > 0 ? source.GetWidth() : QueryDefaultButtonWidth(button.ButtonIndex);
  button.BackgroundColor = viewInfo.BackgroundColor;
  button.EraseOnInvalidate = viewInfo.EraseOnInvalidate;
  button.NativeStyle = viewInfo.NativeStyle;
  button.Gradient = Style->GetGradientButtons();
  button.IsInplace = IsInplace;
  button.Leftmost = button.Rightmost = false;
  button.Transparent = transparency == ebtAlways || (transparency == ebtInactive && !ActiveOrHot);
  CalculateButtonBounds(canvas, viewInfo, contentRect, visibleIndex);
}

void TcxCustomEditViewData::CalculateButtonBounds(TcxCanvas& canvas,
                                                  TcxCustomEditViewInfo& viewInfo,
                                                  TRect& contentRect, int visibleIndex) {
  TcxEditButtonViewInfo& button = viewInfo.GetButton(visibleIndex);
  if (contentRect.IsEmpty()) {
    button.Bounds = button.VisibleBounds = {};
    return;
  }
  const int width = CalculateEditButtonWidth(canvas, button);
  const int left = button.LeftAlignment ? contentRect.Left : contentRect.Right - width;
  button.Bounds = {left, contentRect.Top, left + width, contentRect.Bottom};
  button.VisibleBounds = button.Bounds.Intersection(contentRect);
  if (button.LeftAlignment) {
    contentRect.Left += button.VisibleBounds.Width();
    if (OuterLeftButtonIndex < 0) OuterLeftButtonIndex = visibleIndex;
    InnerLeftButtonIndex = visibleIndex;
  } else {
    contentRect.Right -= button.VisibleBounds.Width();
    if (OuterRightButtonIndex < 0) OuterRightButtonIndex = visibleIndex;
    InnerRightButtonIndex = visibleIndex;
  }
}

void TcxCustomEditViewData::StretchButtons(TcxCustomEditViewInfo& viewInfo, int buttonsWidth,
                                           int freeWidth) {
  if (!FillButtonsMode || freeWidth <= 0 || freeWidth == buttonsWidth) return;
  std::vector<TcxEditButtonViewInfo*> all;
  std::vector<TcxEditButtonViewInfo*> stretched;
  for (int index = viewInfo.GetButtonCount() - 1; index >= 0; --index) {
    all.push_back(&viewInfo.GetButton(index));
    if (all.back()->Stretchable && !IsButtonNotStretchable(index)) stretched.push_back(all.back());
  }
  if (stretched.empty()) stretched = all;
  int64_t sum = 0;
  for (const TcxEditButtonViewInfo* button : stretched) sum += button->Bounds.Width();
  int rest = freeWidth;
  for (TcxEditButtonViewInfo* button : stretched) {
    const auto share = int64_t{button->Bounds.Width()} * freeWidth / std::max<int64_t>(sum, 1);
    const int extra = button == stretched.back() ? rest : static_cast<int>(share);
    WidenButton(viewInfo, *button, extra);
    rest -= extra;
  }
}

TcxEditButtonState TcxCustomEditViewData::CalculateButtonState(TcxCustomEditViewInfo& viewInfo,
                                                               int visibleIndex,
                                                               const MouseState& mouse) const {
  const TcxEditButtonViewInfo& button = viewInfo.GetButton(visibleIndex);
  if (!Enabled || !Properties->GetButtons()->GetItem(button.ButtonIndex)->GetEnabled())
    return ebsDisabled;
  if (IsButtonForcedPressed(viewInfo, visibleIndex)) {
    viewInfo.ButtonCaptured = true;
    return ebsPressed;
  }
  if (IsDesigning || !button.VisibleBounds.Contains(mouse.Point)) return ebsNormal;
  if (mouse.Shift.IsEmpty()) {
    viewInfo.HotButtonIndex = visibleIndex;
    return ebsHot;
  }
  const bool leftDown = mouse.Shift.Contains(ssLeft);
  const bool onlyLeftDown = mouse.Shift - ssDouble == ssLeft;
  const bool returned = mouse.Button == cmbNone && leftDown && button.State == ebsNormal &&
                        visibleIndex == GetCaptureButtonIndex();
  const bool clicked = mouse.Button == cmbLeft && onlyLeftDown;
  const bool held = button.State == ebsPressed && leftDown;
  viewInfo.ButtonCaptured |= returned || clicked || held;
  if (held || (onlyLeftDown && visibleIndex == mouse.PressedIndex) ||
      ((returned || clicked) && IsButtonPressable(viewInfo, visibleIndex))) {
    viewInfo.PressedButtonIndex = visibleIndex;
    return ebsPressed;
  }
  return ebsNormal;
}

void TcxCustomEditViewData::CalculateButtonNativeInfo(TcxEditButtonViewInfo& button) {
  button.NativePart = button.ThemeState = 0;
  button.BackgroundPartiallyTransparent = false;
  if (!button.NativeStyle) return;
  button.NativePart = button.ComboBoxStyle ? int{CP_DROPDOWNBUTTON} : int{BP_PUSHBUTTON};
  if (button.ComboBoxStyle && !IsInplace && IsCompositionEnabled()) {
    button.NativePart = button.LeftAlignment ? CP_DROPDOWNBUTTONLEFT : CP_DROPDOWNBUTTONRIGHT;
  }
  button.ThemeState = kThemeStateOf[Ord(button.State)];
  button.BackgroundPartiallyTransparent = dxIsThemeBackgroundPartiallyTransparent(
      dxOpenThemeForObjectType(button.GetThemedObjectType()), button.NativePart, button.ThemeState);
}

void TcxCustomEditViewData::MarkOutermostButtons(TcxCustomEditViewInfo& viewInfo) const {
  const bool hasLeft = OuterLeftButtonIndex >= 0;
  const bool hasRight = OuterRightButtonIndex >= 0;
  if (hasLeft) {
    viewInfo.GetButton(OuterLeftButtonIndex).Leftmost = true;
    viewInfo.GetButton(InnerLeftButtonIndex).Rightmost = !(FillButtonsMode && hasRight);
  }
  if (hasRight) {
    viewInfo.GetButton(InnerRightButtonIndex).Leftmost = !(FillButtonsMode && hasLeft);
    viewInfo.GetButton(OuterRightButtonIndex).Rightmost = true;
  }
  if (!FillButtonsMode) return;
  for (const auto& button : viewInfo.ButtonsInfo) button->LeftAlignment = false;
}

TcxEditFixedSize TcxCustomEditViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  const TSize nonClient(viewInfo.Bounds.Width() - viewInfo.ClientRect.Width(),
                        viewInfo.Bounds.Height() - viewInfo.ClientRect.Height());
  const TcxEditButtons& buttons = *Properties->GetButtons();
  int height = 0;
  for (int index = 0; index < buttons.GetCount(); ++index) {
    const TcxEditButton& button = *buttons.GetItem(index);
    if (!button.GetVisible()) continue;
    if (button.GetKind() == bkGlyph && IsGlyphAssigned(button.FindGlyph())) {
      height = std::max(height, button.FindGlyph()->GetHeight());
    } else if (IsInplace && button.GetKind() == bkText && !button.GetVisibleCaption().empty()) {
      SelectCaptionFont(canvas, viewInfo);
      height = std::max(height, canvas.TextHeight(button.GetVisibleCaption()));
    }
  }
  if (height == 0) return {nonClient, {}};
  if (!viewInfo.SkinPainter) {
    const TRect extent = GetClientExtent(canvas);
    height += extent.Top + extent.Bottom;
  }
  height += GetButtonContentTopOffset(canvas, GetButtonsStyle(), NativeStyle);
  return {nonClient, {0, std::max(height - nonClient.cy, 0)}};
}

int TcxCustomEditViewData::GetCaptureButtonIndex() const {
  return Edit ? Edit->GetCaptureButtonIndex() : -1;
}

int TcxCustomEditViewData::QueryDefaultButtonWidth(int buttonIndex) {
  int width = 0;
  OnQueryDefaultButtonWidth(this, buttonIndex, width);
  return width;
}

void TcxCustomEditViewData::FireButtonStateEvent(TcxCustomEditViewInfo& viewInfo,
                                                 int visibleIndex) {
  viewInfo.OnQueryButtonState(&viewInfo, visibleIndex, viewInfo.GetButton(visibleIndex).State);
}

}  // namespace trovana::ui

#include "trovana/ui/editors-extra/spin/spin_view.h"

#include <vssym32.h>

#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

// The spin theme numbers its states so, by TcxEditButtonState.
constexpr int kSpinThemeStateOf[kEnumCount<TcxEditButtonState>] = {DNS_DISABLED, DNS_NORMAL,
                                                                   DNS_PRESSED, DNS_HOT};

constexpr bool IsHorizontal(TcxSpinEditButtonsPosition position) { return position != sbpVert; }

int SpinThemePart(int buttonIndex, TcxSpinEditButtonsPosition position) {
  switch (buttonIndex) {
    case kSpinDecrement:
      return IsHorizontal(position) ? SPNP_DOWNHORZ : SPNP_DOWN;
    case kSpinIncrement:
      return IsHorizontal(position) ? SPNP_UPHORZ : SPNP_UP;
    case kSpinFastDecrement:
      return SPNP_DOWNHORZ;
    default:
      return SPNP_UPHORZ;
  }
}

bool IsHighlighted(const TcxEditButtonViewInfo& button) {
  return button.State == ebsPressed || button.State == ebsHot;
}

// The edges that a hot-flat button draws, by its place among its neighbours: the outer ones in the
// shadow colour and the inner ones in the face colour.
struct HotFlatEdges {
  TcxBorders Outer;
  TcxBorders Inner;
};

constexpr HotFlatEdges kHotFlatEdgesOfPlace[] = {
    {{bLeft, bTop, bBottom}, {bRight}},  // 0
    {cxBordersAll, {}},                  // 1
    {{bTop, bRight, bBottom}, {bLeft}},  // 2
    {cxBordersAll, {}},                  // 3
    {{bTop, bRight, bBottom}, {bLeft}},  // 4
    {{bRight, bBottom}, {bLeft, bTop}},  // 5
    {cxBordersAll, {}},                  // 6
    {{bLeft, bRight, bBottom}, {bTop}},  // 7
};

// Rows: decrement and increment with two buttons, the same with four, fast decrement and fast
// increment. Columns: the positions.
constexpr int kHotFlatPlace[6][kEnumCount<TcxSpinEditButtonsPosition>] = {
    {1, 3, 7}, {3, 2, 6}, {1, 2, 5}, {3, 2, 4}, {0, 3, 3}, {2, 2, 2}};

int HotFlatPlace(int buttonIndex, TcxSpinEditButtonsPosition position, bool fast) {
  const int row = IsFastSpinButton(buttonIndex) ? buttonIndex + 2 : buttonIndex + (fast ? 2 : 0);
  return kHotFlatPlace[row][Ord(position)];
}

int UltraFlatPlace(int buttonIndex, TcxSpinEditButtonsPosition position, bool fast) {
  switch (buttonIndex) {
    case kSpinDecrement:
      if (position == sbpVert) return fast ? 4 : 6;
      return position == sbpHorzLeftRight && !fast ? 0 : 1;
    case kSpinIncrement:
      if (!fast) return position == sbpVert ? 5 : 2;
      return position == sbpVert ? 3 : 1;
    case kSpinFastDecrement:
      return position == sbpHorzLeftRight ? 0 : 1;
    default:
      return 2;
  }
}

}  // namespace

// TcxSpinEditViewInfo

TROVANA_DEFINE_CLASS(TcxSpinEditViewInfo)

void TcxSpinEditViewInfo::Assign(const TcxContainerViewInfo* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return;
  ArrowSize = other->ArrowSize;
  ButtonsPosition = other->ButtonsPosition;
  HasFastButtons = other->HasFastButtons;
  SeparatorFrom = other->SeparatorFrom;
  SeparatorTo = other->SeparatorTo;
}

void TcxSpinEditViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  SeparatorFrom += TPoint(dx, dy);
  SeparatorTo += TPoint(dx, dy);
}

// A change of one button repaints the whole editor, for the buttons share their lines.
TRect TcxSpinEditViewInfo::GetPartRect(int part) const {
  return part == kEditPartNone ? TRect() : BorderArea;
}

void TcxSpinEditViewInfo::PaintContent(TcxCanvas& canvas) {
  DrawTextEdit(canvas, *this);
  if (ButtonsInfo.empty() || !NativeStyle || ButtonsPosition == sbpHorzLeftRight ||
      HasCustomDrawnButton(0) || SeparatorFrom == SeparatorTo) {
    return;
  }
  const ScopedClipRegion clip(canvas, BorderArea);
  const TRect line(SeparatorFrom.X, SeparatorFrom.Y, SeparatorTo.X + 1, SeparatorTo.Y + 1);
  FillRectSolid(canvas, line, BackgroundColor);
}

TcxArrowDirection TcxSpinEditViewInfo::GetArrowDirection(int buttonIndex) const {
  if (ButtonsPosition == sbpVert && !IsFastSpinButton(buttonIndex)) {
    return buttonIndex == kSpinDecrement ? adDown : adUp;
  }
  return IsSpinDecrement(buttonIndex) ? adLeft : adRight;
}

TcxEditButtonFace TcxSpinEditViewInfo::DrawButtonBorderNative(TcxCanvas& canvas,
                                                              const TcxEditButtonViewInfo& button) {
  if (HasCustomDrawnButton(0)) return Inherited::DrawButtonBorderNative(canvas, button);
  return {button.Bounds, button.Bounds, button.BackgroundColor, clBtnText};
}

void TcxSpinEditViewInfo::DrawNativeButtonBackground(TcxCanvas& canvas,
                                                     const TcxEditButtonViewInfo& button,
                                                     const TRect& rect) {
  if (button.BackgroundPartiallyTransparent && !Transparent) {
    FillRectSolid(canvas, rect, BackgroundColor);
  }
  dxDrawThemeBackground(dxOpenThemeForObjectType(totSpin), canvas.GetBareHandle(),
                        button.NativePart, button.ThemeState, rect);
}

TcxEditButtonFace TcxSpinEditViewInfo::DrawButtonBorderHotFlat(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button) {
  constexpr TColor kFaceOfState[kEnumCount<TcxEditButtonState>] = {clBtnFace, clBtnFace, clBtnText,
                                                                   clBtnShadow};
  const bool ownColor = button.Transparent;
  const TColor face = ownColor ? button.BackgroundColor : kFaceOfState[Ord(button.State)];
  const auto& [outer, inner] =
      kHotFlatEdgesOfPlace[HotFlatPlace(button.ButtonIndex, ButtonsPosition, HasFastButtons)];
  TRect rect = button.Bounds;
  DrawButtonEdges(canvas, rect, outer, clBtnShadow);
  DrawButtonEdges(canvas, rect, inner, face);
  TColor arrow = IsHighlighted(button) ? clBtnHighlight : clBtnText;
  if (button.State == ebsHot && ownColor) arrow = clBtnShadow;
  return {rect, rect, face, arrow};
}

bool TcxSpinEditViewInfo::SharesEditBorder() const {
  return IsInplace ? PaintFlags.Contains(epfExternalBorder) : EditBorderStyle != ebsNone;
}

TcxEditButtonFace TcxSpinEditViewInfo::DrawButtonBorderUltraFlat(
    TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool office11) {
  const TColor edge = GetEditHotBorderColor(office11);
  TColor background = clBtnFace;
  if (button.Transparent) {
    background = button.BackgroundColor;
  } else if (IsHighlighted(button)) {
    background = GetEditButtonHighlightColor(button.State == ebsPressed, office11);
  } else if (button.State == ebsNormal && office11) {
    background = Office11SchemeButtonColor();
  }
  const TRect content = button.Bounds.Inflated(-1, -1);
  TRect rect = button.Bounds;
  if (!IsHighlighted(button) || !SharesEditBorder()) {
    if (IsHighlighted(button)) {
      FrameRectAndShrink(canvas, rect, edge);
    } else if (!Transparent) {
      FrameRectAndShrink(canvas, rect, background);
    } else {
      rect = content;
    }
    return {rect, content, background, clBtnText};
  }
  const bool atEditLeft = button.Bounds.Left == BorderArea.Left;
  switch (UltraFlatPlace(button.ButtonIndex, ButtonsPosition, HasFastButtons)) {
    case 0:
      DrawButtonEdges(canvas, rect, {bRight}, edge);
      break;
    case 1:
      DrawButtonEdges(canvas, rect, atEditLeft ? TcxBorders{bRight} : TcxBorders{bLeft, bRight},
                      edge);
      break;
    case 2:
      DrawButtonEdges(canvas, rect, {bLeft}, edge);
      break;
    case 3:
      DrawButtonEdges(canvas, rect, {bLeft, bRight, bBottom}, edge);
      break;
    case 4:
      DrawButtonEdges(canvas, rect, {bLeft, bTop, bRight}, edge);
      break;
    case 5:
      DrawButtonEdges(canvas, rect, atEditLeft ? TcxBorders{bBottom} : TcxBorders{bLeft, bBottom},
                      edge);
      break;
    default:
      DrawButtonEdges(canvas, rect, atEditLeft ? TcxBorders{bTop} : TcxBorders{bLeft, bTop}, edge);
      break;
  }
  return {rect, content, background, clBtnText};
}

void TcxSpinEditViewInfo::DrawButtonKindContent(TcxCanvas& canvas, int visibleIndex, bool shifted,
                                                const TcxEditButtonFace& face) {
  const TcxEditButtonViewInfo& button = GetButton(visibleIndex);
  if (button.ThemeState != 0) return;
  const TcxArrowDirection direction = GetArrowDirection(button.ButtonIndex);
  const bool fast = IsFastSpinButton(button.ButtonIndex);
  if (button.State == ebsDisabled) {
    PaintArrowGlyph(canvas, ArrowSize, face.ContentRect.Moved(1, 1), clBtnHighlight, false, fast,
                    direction);
    PaintArrowGlyph(canvas, ArrowSize, face.ContentRect, clBtnShadow, false, fast, direction);
    return;
  }
  PaintArrowGlyph(canvas, ArrowSize, face.ContentRect, face.TextColor, shifted, fast, direction);
}

// TcxSpinEditViewData

TROVANA_DEFINE_CLASS(TcxSpinEditViewData)

void TcxSpinEditViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                    TcxContainerButton button, TShiftState shift,
                                    TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  auto& spinInfo = static_cast<TcxSpinEditViewInfo&>(viewInfo);
  const TcxSpinEditButtons& buttons = *GetProperties()->GetSpinButtons();
  spinInfo.ButtonsPosition = buttons.GetPosition();
  spinInfo.HasFastButtons = buttons.GetShowFastButtons();
  spinInfo.SeparatorFrom = spinInfo.SeparatorTo = {};
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  CalculateNativeParts(spinInfo);
}

void TcxSpinEditViewData::CalculateNativeParts(TcxSpinEditViewInfo& viewInfo) const {
  const HTHEME theme = viewInfo.NativeStyle ? dxOpenThemeForObjectType(totSpin) : nullptr;
  for (const auto& button : viewInfo.ButtonsInfo) {
    button->NativeStyle = theme != nullptr;
    button->NativePart = button->ThemeState = 0;
    button->BackgroundPartiallyTransparent = false;
    if (!theme) continue;
    button->NativePart = SpinThemePart(button->ButtonIndex, viewInfo.ButtonsPosition);
    button->ThemeState = kSpinThemeStateOf[Ord(button->State)];
    button->BackgroundPartiallyTransparent =
        dxIsThemeBackgroundPartiallyTransparent(theme, button->NativePart, button->ThemeState);
  }
}

bool TcxSpinEditViewData::IsButtonForcedPressed(const TcxCustomEditViewInfo& viewInfo,
                                                int visibleIndex) const {
  return viewInfo.GetButton(visibleIndex).ButtonIndex + 1 == PressedButtonCode;
}

void TcxSpinEditViewData::CalculateButtonViewInfo(TcxCanvas& canvas,
                                                  TcxCustomEditViewInfo& viewInfo,
                                                  TRect& contentRect, int visibleIndex) {
  Inherited::CalculateButtonViewInfo(canvas, viewInfo, contentRect, visibleIndex);
  TcxEditButtonViewInfo& button = viewInfo.GetButton(visibleIndex);
  const auto& spinInfo = static_cast<const TcxSpinEditViewInfo&>(viewInfo);
  if (spinInfo.ButtonsPosition == sbpHorzLeftRight) {
    button.LeftAlignment = IsSpinDecrement(button.ButtonIndex);
  }
}

// All buttons are placed at the first call, which is for the last of them.
void TcxSpinEditViewData::CalculateButtonBounds(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                                                TRect& contentRect, int visibleIndex) {
  if (visibleIndex != viewInfo.GetButtonCount() - 1) return;
  auto& spinInfo = static_cast<TcxSpinEditViewInfo&>(viewInfo);
  const TcxSpinEditButtonsPosition position = spinInfo.ButtonsPosition;
  const bool fast = spinInfo.HasFastButtons;
  // The view infos of the buttons before this one are filled after it, so a button's visible
  // index comes from the collection: a hidden button has none and takes no room.
  const TcxEditButtons& buttons = *GetProperties()->GetButtons();
  const auto shownIndex = [&](int buttonIndex) {
    if (buttonIndex >= buttons.GetCount() || !buttons.GetItem(buttonIndex)->GetVisible()) return -1;
    int shown = 0;
    for (int index = 0; index < buttonIndex; ++index) shown += buttons.GetItem(index)->GetVisible();
    return shown;
  };
  const auto at = [&](int buttonIndex) -> TcxEditButtonViewInfo* {
    const int shown = shownIndex(buttonIndex);
    return shown < 0 ? nullptr : &viewInfo.GetButton(shown);
  };
  const bool native = viewInfo.NativeStyle;
  const bool customDrawn = viewInfo.HasCustomDrawnButton(0);

  canvas.SetFont(Style->GetDisplayFont());
  const int top = contentRect.Top;
  const int bottom = contentRect.Bottom;
  const int height = contentRect.Height();
  const int firstWidth = CalculateEditButtonWidth(canvas, viewInfo.GetButton(visibleIndex));
  spinInfo.ArrowSize = CalculateArrowSize({firstWidth + 2, height / 2 + 2}, adUp).cy;
  const int arrow = spinInfo.ArrowSize;
  // The themed width follows the font; the others the arrow.
  const int width = native
                        ? (arrow + canvas.TextHeight(L"Zg") +
                           GetEditButtonContentMargins(canvas, viewInfo.GetButton(visibleIndex))) /
                              2
                        : std::max(4 * arrow - 3, 1);
  const int fastWidth = MulDiv(width, 3, 2);
  const int gap = native && !customDrawn ? 1 : 0;
  const int shortBottom = native && IsCompositionEnabled() && !customDrawn ? bottom - 1 : bottom;

  // Only the decrement and increment buttons of a pair keep the gap between them, where the
  // themed separator line goes; every other button adjoins its neighbour or the text.
  int right = contentRect.Right;
  std::vector<int> rightOrder;
  const auto placeRight = [&](int buttonIndex, int buttonWidth, int buttonBottom) {
    TcxEditButtonViewInfo* button = at(buttonIndex);
    if (!button) return;
    button->Bounds = {right - buttonWidth, top, right, buttonBottom};
    right = button->Bounds.Left;
    rightOrder.push_back(shownIndex(buttonIndex));
  };
  if (fast) placeRight(kSpinFastIncrement, fastWidth, shortBottom);
  if (position == sbpVert) {
    TcxEditButtonViewInfo* up = at(kSpinIncrement);
    TcxEditButtonViewInfo* down = at(kSpinDecrement);
    if (up && down) {
      up->Bounds = {right - firstWidth, top, right, top + (height - gap) / 2};
      down->Bounds = {right - firstWidth, up->Bounds.Bottom + gap, right, bottom};
      right -= firstWidth;
      rightOrder.push_back(shownIndex(kSpinIncrement));
      rightOrder.push_back(shownIndex(kSpinDecrement));
    } else {
      // The one left of the pair fills the column.
      placeRight(up ? kSpinIncrement : kSpinDecrement, firstWidth, bottom);
    }
    if (fast) placeRight(kSpinFastDecrement, fastWidth, shortBottom);
  } else {
    placeRight(kSpinIncrement, width, shortBottom);
    if (position == sbpHorzRight) {
      if (at(kSpinIncrement) && at(kSpinDecrement)) right -= gap;
      placeRight(kSpinDecrement, width, bottom);
      if (fast) placeRight(kSpinFastDecrement, fastWidth, shortBottom);
    }
  }
  contentRect.Right = right;

  if (position == sbpHorzLeftRight) {
    int left = contentRect.Left;
    std::vector<int> leftOrder;
    const auto placeLeft = [&](int buttonIndex, int buttonWidth, int buttonBottom) {
      TcxEditButtonViewInfo* button = at(buttonIndex);
      if (!button) return;
      button->Bounds = {left, top, left + buttonWidth, buttonBottom};
      left += buttonWidth;
      leftOrder.push_back(shownIndex(buttonIndex));
    };
    if (fast) placeLeft(kSpinFastDecrement, fastWidth, shortBottom);
    placeLeft(kSpinDecrement, width, bottom);
    contentRect.Left = left;
    if (!leftOrder.empty()) {
      OuterLeftButtonIndex = leftOrder.front();
      InnerLeftButtonIndex = leftOrder.back();
    }
  }
  if (!rightOrder.empty()) {
    OuterRightButtonIndex = rightOrder.front();
    InnerRightButtonIndex = rightOrder.back();
  }
  for (const auto& button : viewInfo.ButtonsInfo) button->VisibleBounds = button->Bounds;
}

bool TcxSpinEditViewData::IsButtonNotStretchable(int visibleIndex) const {
  return GetProperties()->GetSpinButtons()->GetPosition() == sbpVert &&
         visibleIndex == kSpinDecrement;
}

void TcxSpinEditViewData::StretchButtons(TcxCustomEditViewInfo& viewInfo, int buttonsWidth,
                                         int freeWidth) {
  Inherited::StretchButtons(viewInfo, buttonsWidth, freeWidth);
  auto& spinInfo = static_cast<TcxSpinEditViewInfo&>(viewInfo);
  // Both buttons of the pair share the column and the separator line between them.
  const int downShown = viewInfo.FindButton(kSpinDecrement);
  const int upShown = viewInfo.FindButton(kSpinIncrement);
  const bool pair = downShown >= 0 && upShown >= 0;
  if (pair && spinInfo.ButtonsPosition == sbpVert) {
    TcxEditButtonViewInfo& down = viewInfo.GetButton(downShown);
    down.Bounds.Left = viewInfo.GetButton(upShown).Bounds.Left;
    down.Bounds.Right = viewInfo.GetButton(upShown).Bounds.Right;
  }
  for (const auto& button : viewInfo.ButtonsInfo) {
    button->VisibleBounds = button->Bounds.Intersection(viewInfo.Bounds);
  }
  // A lone button of the pair has no line beside it.
  if (!pair) spinInfo.SeparatorFrom = spinInfo.SeparatorTo = {};
  if (!pair || !viewInfo.NativeStyle) return;
  const TcxEditButtonViewInfo& down = viewInfo.GetButton(downShown);
  const TcxEditButtonViewInfo& up = viewInfo.GetButton(upShown);
  if (spinInfo.ButtonsPosition == sbpHorzRight) {
    spinInfo.SeparatorFrom = {down.Bounds.Right, down.Bounds.Top};
    spinInfo.SeparatorTo = {down.Bounds.Right, down.Bounds.Bottom - 1};
  } else if (spinInfo.ButtonsPosition == sbpVert) {
    spinInfo.SeparatorFrom = {up.Bounds.Left, up.Bounds.Bottom};
    spinInfo.SeparatorTo = {up.Bounds.Right - 1, up.Bounds.Bottom};
  }
}

}  // namespace trovana::ui

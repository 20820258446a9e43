// How a tab control answers the mouse and the keyboard.
#include <optional>

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/support/go_dialog.h"

namespace trovana::ui {

namespace {

constexpr int kFirstRepeatDelay = 300;
constexpr int kRepeatInterval = 150;

bool IsArrow(TcxPCNavigatorButton button) { return button == nbTopLeft || button == nbBottomRight; }

}  // namespace

// Hot tracking and the navigator.

void TcxCustomTabControl::UpdateHotTrack(TShiftState shift) {
  if (IsLoading() || IsDestroying() || IsDesigning() || !HandleAllocated() || FGoDialogShown ||
      !FPainter) {
    return;
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  const TPoint point = ScreenToClient(cursor);
  std::optional<TcxPCNavigatorButton> hotButton;
  int hotTab = -1;
  if ((FHotTrack || FPainter->IsHotTrackAlways()) && GetEnabled()) {
    const bool leftDown = shift.Contains(ssLeft);
    const auto button = FPainter->GetNavigatorButtonAt(point.X, point.Y);
    const auto state = button ? GetNavigatorButtonState(*button) : TcxPCButtonState::kDisabled;
    if (!leftDown && button &&
        (state == TcxPCButtonState::kNormal || state == TcxPCButtonState::kHot)) {
      hotButton = button;
    } else if (!(leftDown && FPainter->AllowPressTabs())) {
      hotTab = GetTabIndexAtPoint(point.X, point.Y);
      if (hotTab != -1 && !VisibleTab(hotTab).IsEnabled()) hotTab = -1;
    }
  }
  if (hotButton != FHotButton) {
    if (const auto old = std::exchange(FHotButton, hotButton)) {
      if (GetNavigatorButtonState(*old) == TcxPCButtonState::kHot) {
        FButtonStates[Ord(*old)] = TcxPCButtonState::kNormal;
      }
      FPainter->InvalidateNavigatorButton(*old, TcxPCButtonState::kHot);
    }
    if (hotButton) {
      FButtonStates[Ord(*hotButton)] = TcxPCButtonState::kHot;
      FPainter->InvalidateNavigatorButton(*hotButton, TcxPCButtonState::kNormal);
    }
  }
  FTabs->SetHotTab(hotTab);
}

void TcxCustomTabControl::SetButtonState(TcxPCNavigatorButton button, TcxPCButtonState state) {
  const TcxPCButtonState previous = std::exchange(FButtonStates[Ord(button)], state);
  if (previous != state) FPainter->InvalidateNavigatorButton(button, previous);
}

void TcxCustomTabControl::UpdateNavigatorButtonStates() {
  bool changed = false;
  for (TcxPCNavigatorButton button : {nbTopLeft, nbBottomRight, nbClose}) {
    if (!FNavigatorButtons.Contains(button)) continue;
    const TcxPCButtonState previous = GetNavigatorButtonState(button);
    TcxPCButtonState state = previous;
    if (!IsNavigatorButtonEnabled(button)) {
      state = TcxPCButtonState::kDisabled;
    } else if (previous == TcxPCButtonState::kDisabled) {
      state = TcxPCButtonState::kNormal;
    }
    if (state == previous) continue;
    if (state == TcxPCButtonState::kDisabled) {
      if (FHotButton == button) FHotButton.reset();
      if (FPressedButton == button) FPressedButton.reset();
    }
    SetButtonState(button, state);
    changed = true;
  }
  if (changed) UpdateHotTrack();
}

void TcxCustomTabControl::PressButton(TcxPCNavigatorButton button) {
  if (FPressedButton == button || GetNavigatorButtonState(button) == TcxPCButtonState::kDisabled) {
    return;
  }
  FPressedButton = button;
  SetButtonState(button, TcxPCButtonState::kPressed);
  if (!IsArrow(button)) return;
  const KeepAlive pin(this);
  ScrollTabs(button);
  if (pin.IsFreed() || FPressedButton != button) return;
  if (!FRepeatTimer) {
    FRepeatTimer = New<TcxTimer>(nullptr);
    FRepeatTimer->OnTimer = {this, &Self::RepeatScroll};
  }
  FRepeatTimer->SetEnabled(false);
  FRepeatTimer->SetInterval(kFirstRepeatDelay);
  FRepeatTimer->SetEnabled(true);
}

void TcxCustomTabControl::ReleaseButton(TcxPCNavigatorButton button) {
  if (FPressedButton == button) FPressedButton.reset();
  SetButtonState(button, TcxPCButtonState::kNormal);
}

void TcxCustomTabControl::RepeatScroll(TObject* sender) {
  FRepeatTimer->SetInterval(kRepeatInterval);
  if (FPressedButton) ScrollTabs(*FPressedButton);
  if (!FPressedButton && FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

// The mouse.

void TcxCustomTabControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!pin.IsFreed()) ProcessMouseDown(button, shift, x, y);
}

void TcxCustomTabControl::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (!pin.IsFreed()) ProcessMouseMove(shift, x, y);
}

void TcxCustomTabControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!pin.IsFreed()) ProcessMouseUp(button, shift, x, y);
}

void TcxCustomTabControl::SetPressedTab(int visibleIndex) {
  const int old = std::exchange(FPressedTab, visibleIndex);
  if (old != -1 && old != visibleIndex) FPainter->TabChanged(old, TcxTabChange::kPressed);
  if (visibleIndex != -1) FPainter->TabChanged(visibleIndex, TcxTabChange::kPressed);
}

// The tab under the point that takes a click, or -1.
int TcxCustomTabControl::FindClickableTab(int x, int y) const {
  const int index = GetTabIndexAtPoint(x, y);
  if (index == -1 || (!VisibleTab(index).IsEnabled() && !IsDesigning())) return -1;
  return index;
}

void TcxCustomTabControl::ProcessMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const bool closedGoDialog = std::exchange(FIgnoreNextGoButtonPress, false);
  if (!IsDesigning() && (FHideTabs || button != mbLeft)) return;
  UpdateHotTrack(shift);
  if (const auto navigatorButton = FPainter->GetNavigatorButtonAt(x, y)) {
    if (!(*navigatorButton == nbGoDialog && closedGoDialog)) PressButton(*navigatorButton);
    return;
  }
  const int index = FindClickableTab(x, y);
  if (index == -1) return;
  if (!IsDesigning() && FPainter->AllowPressTabs()) return SetPressedTab(index);
  ClickTab(index, shift.Contains(ssCtrl));
}

void TcxCustomTabControl::ProcessMouseMove(TShiftState shift, int x, int y) {
  if (FHideTabs || FGoDialogShown) return;
  if (FPressedButton && FPainter->GetNavigatorButtonAt(x, y) != FPressedButton) {
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    ReleaseButton(*FPressedButton);
  }
  if (FPressedTab != -1 && GetTabIndexAtPoint(x, y) != FPressedTab) {
    const int old = std::exchange(FPressedTab, -1);
    FPainter->TabChanged(old, TcxTabChange::kPressed);
  }
  UpdateHotTrack(shift);
}

void TcxCustomTabControl::ProcessMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (FHideTabs || button != mbLeft || FGoDialogShown) return;
  if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
  const KeepAlive pin(this);
  if (const auto navigatorButton = FPainter->GetNavigatorButtonAt(x, y)) {
    const TcxPCNavigatorButton pressed = *navigatorButton;
    if (GetNavigatorButtonState(pressed) == TcxPCButtonState::kDisabled) return;
    const bool wasPressed = FPressedButton == pressed;
    if (!IsDesigning() && pressed == nbGoDialog && wasPressed) {
      FGoDialogShown = true;
      return ShowGoDialog();
    }
    const bool close = !IsDesigning() && pressed == nbClose && wasPressed;
    ReleaseButton(pressed);
    UpdateHotTrack(shift);
    if (close) CloseMainTabIfAllowed();
    return;
  }
  const int index = FindClickableTab(x, y);
  if (index != -1 && FPainter->AllowPressTabs() && !IsDesigning() && index == FPressedTab) {
    FPressedTab = -1;
    FPainter->TabChanged(index, TcxTabChange::kPressed);
    ClickTab(index, shift.Contains(ssCtrl));
  }
  // A handler of the change may have freed the control.
  if (!pin.IsFreed()) UpdateHotTrack(shift);
}

void TcxCustomTabControl::ClickTab(int visibleIndex, bool ctrlHeld) {
  TcxTab& tab = VisibleTab(visibleIndex);
  if (FMultiSelect && FPainter->AllowMultiSelectTabs() && ctrlHeld) {
    if (visibleIndex == FMainTab) return SetTabIndex(-1);
    return tab.SetSelected(!tab.GetSelected());
  }
  const KeepAlive pin(this);
  SetTabIndex(tab.GetIndex());
  if (!pin.IsFreed() && IsDesigning()) DesignerModified();
}

// The handler may itself delete the tab it is asked about, or free its page or the control; then
// nothing is closed, for its neighbour is not what the handler allowed to close. It may also choose
// another tab, which is then the one that it allows to close.
void TcxCustomTabControl::CloseMainTabIfAllowed() {
  const KeepAlive pin(this);
  const bool hasMainTab = FTabIndex >= 0 && FTabIndex < FTabs->GetCount();
  const Link<TcxTab> asked = hasMainTab ? FTabs->GetTab(FTabIndex) : nullptr;
  if (!CanCloseTab() || pin.IsFreed()) return;
  if (asked) CloseMainTab();
}

void TcxCustomTabControl::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  if (!IsDestroying()) UpdateHotTrack(FGoDialogShown ? KeyboardStateToShiftState() : TShiftState());
}

bool TcxCustomTabControl::ScrollByWheel(int steps, TPoint mousePos) {
  if (!IsPointOverTabRow(mousePos)) return false;
  ScrollTabsBy(steps);
  return true;
}

bool TcxCustomTabControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  return ScrollByWheel(1, mousePos) || Inherited::DoMouseWheelDown(shift, mousePos);
}

bool TcxCustomTabControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  return ScrollByWheel(-1, mousePos) || Inherited::DoMouseWheelUp(shift, mousePos);
}

// The go dialog.

void TcxCustomTabControl::ShowGoDialog() {
  const KeepAlive pin(this);
  if (FGoDialog) FGoDialog->Popup(HasOption(pcoSort));
  // The menu has closed; a choice has been handled by SelectFromGoDialog already.
  if (!pin.IsFreed() && FGoDialogShown) SelectFromGoDialog(-1);
}

void TcxCustomTabControl::SelectFromGoDialog(int tabIndex) {
  MSG queued{};
  const HWND window = HandleAllocated() ? GetHandle() : nullptr;
  if (window && (PeekMessageW(&queued, window, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_NOREMOVE))) {
    FIgnoreNextGoButtonPress = true;
  }
  FGoDialogShown = false;
  if (FPressedButton == nbGoDialog) FPressedButton.reset();
  FButtonStates[Ord(nbGoDialog)] = TcxPCButtonState::kNormal;
  FPainter->InvalidateNavigatorButton(nbGoDialog, TcxPCButtonState::kPressed);
  const KeepAlive pin(this);
  if (tabIndex != -1) SetTabIndex(tabIndex);
  if (!pin.IsFreed()) UpdateHotTrack();
}

// The keyboard.

bool TcxCustomTabControl::HoldsFocus() const {
  if (Focused()) return true;
  return HandleAllocated() && IsChild(GetHandle(), GetFocus());
}

// From `start` in steps of `step`, the first enabled tab; -1 when there is none.
int TcxCustomTabControl::FindEnabledTab(int start, int step, bool wrap) const {
  const int count = FVisibleTabs.GetCount();
  int index = start;
  do {
    if (VisibleTab(index).IsEnabled()) return index;
    index += step;
    if (index < 0 || index >= count) {
      if (!wrap) return -1;
      index = (index + count) % count;
    }
  } while (index != start);
  return -1;
}

// Where a step from the keyboard focus tab or the main tab leads; -1 beyond the end.
int TcxCustomTabControl::FindNeighborTab(int step, bool wrap) const {
  const int count = FVisibleTabs.GetCount();
  const int from = FKeyboardFocusTab != -1 ? FKeyboardFocusTab : FMainTab;
  int start = from != -1 ? from + step : (step > 0 ? 0 : count - 1);
  if (start < 0 || start >= count) {
    if (!wrap) return -1;
    start = (start + count) % count;
  }
  return FindEnabledTab(start, step, wrap);
}

bool TcxCustomTabControl::HandleNavigationKey(WORD& key, TShiftState shift) {
  const int count = FVisibleTabs.GetCount();
  if (FHideTabs || count == 0 || shift == TShiftState{ssAlt} ||
      shift == TShiftState{ssShift, ssAlt}) {
    return false;
  }
  int step = 0;
  bool wrap = false;
  bool toEnd = false;
  switch (key) {
    case VK_TAB:
      if (!shift.Contains(ssCtrl)) return false;
      step = shift.Contains(ssShift) ? -1 : 1;
      wrap = true;
      break;
    case VK_LEFT:
    case VK_UP:
      step = -1;
      break;
    case VK_RIGHT:
    case VK_DOWN:
      step = 1;
      break;
    case VK_HOME:
      step = -1;
      toEnd = true;
      break;
    case VK_END:
      step = 1;
      toEnd = true;
      break;
    case VK_RETURN:
    case VK_SPACE:
      if (FKeyboardFocusTab == -1) return false;
      SetTabIndex(VisibleTab(FKeyboardFocusTab).GetIndex());
      return true;
    default:
      return false;
  }
  if (IsTabsOrderReversed()) step = -step;
  const int found =
      toEnd ? FindEnabledTab(step > 0 ? count - 1 : 0, -step, false) : FindNeighborTab(step, wrap);
  if (found == -1) return true;
  if (FPainter->AllowPressTabs() && key != VK_TAB) {
    FTabs->SetKeyboardFocusTab(found);
  } else if (found != FMainTab) {
    SetTabIndex(VisibleTab(found).GetIndex());
  }
  return true;
}

bool TcxCustomTabControl::HandleAccelKey(wchar_t character) {
  for (int i = 0; i < FTabs->GetCount(); ++i) {
    const TcxTab& tab = *FTabs->GetTab(i);
    if (IsAccel(character, tab.GetCaption()) && CanSelectTab(i) && Inherited::CanFocus()) {
      SetTabIndex(i);
      return true;
    }
  }
  return false;
}

void TcxCustomTabControl::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (!pin.IsFreed()) HandleNavigationKey(key, shift);
}

void TcxCustomTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY: {
      WORD key = static_cast<WORD>(message.WParam);
      if (HoldsFocus() && HandleNavigationKey(key, KeyboardStateToShiftState())) {
        message.Result = 1;
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      if (HandleAccelKey(static_cast<wchar_t>(message.WParam))) {
        message.Result = 1;
        return;
      }
      break;
    case CM_ENABLEDCHANGED:
    case CM_PARENTCOLORCHANGED:
      Inherited::Dispatch(message);
      Invalidate();
      return;
  }
  // A drawing handler may free the control or its form; the paint, the platform's part of it
  // included, finishes with the whole control first. The owner is held too, as the tabs may belong
  // to its components, such as a page control's pages.
  std::optional<DeferFree> ownerDeferral;
  std::optional<DeferFree> paintDeferral;
  if (message.Msg == WM_PAINT || message.Msg == WM_PRINTCLIENT) {
    ownerDeferral.emplace(GetOwner());
    paintDeferral.emplace(this);
  }
  Inherited::Dispatch(message);
}

}  // namespace trovana::ui

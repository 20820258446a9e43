#include "trovana/ui/editors-extra/groups/button_group.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors/edit/edit_routines.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomButtonGroup)

void TcxCustomButtonGroup::Initialize() {
  Inherited::Initialize();
  SetAutoSize(false);
  SetTabStop(true);
}

void TcxCustomButtonGroup::Destroy() {
  SyncButtonCount(0);
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomButtonGroup::GetPropertiesClass() const {
  return ClassOf<TcxCustomButtonGroupProperties>();
}

int TcxCustomButtonGroup::IndexOfButton(const TWinControl* button) const {
  const auto found = std::ranges::find(FButtons, button);
  return found == FButtons.end() ? -1 : static_cast<int>(found - FButtons.begin());
}

int TcxCustomButtonGroup::GetFocusedButtonIndex() const {
  for (int index = 0; index < GetButtonCount(); ++index) {
    if (FButtons[index]->Focused()) return index;
  }
  return -1;
}

void TcxCustomButtonGroup::AddButton(TWinControl* button, int index) {
  FButtons.insert(FButtons.begin() + std::clamp(index, 0, GetButtonCount()), button);
}

void TcxCustomButtonGroup::RemoveButton(TWinControl* button) { std::erase(FButtons, button); }

void TcxCustomButtonGroup::RouteButtonEvents(TWinControl& button) {
  TWinControl* control = &button;
  button.OnMouseDown = [this, control](TObject*, TMouseButton mouse, TShiftState shift, int x,
                                       int y) {
    InnerControlMouseDown(mouse, shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnMouseMove = [this, control](TObject*, TShiftState shift, int x, int y) {
    MouseMove(shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnMouseUp = [this, control](TObject*, TMouseButton mouse, TShiftState shift, int x,
                                     int y) {
    MouseUp(mouse, shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnDragOver = [this, control](TObject*, TObject* source, int x, int y, TDragState state,
                                      bool& accept) {
    DragOver(source, x + control->GetLeft(), y + control->GetTop(), state, accept);
  };
  button.OnDragDrop = [this, control](TObject*, TObject* source, int x, int y) {
    DragDrop(source, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { KeyDown(key, shift); };
  button.OnKeyPress = [this](TObject*, wchar_t& key) { KeyPress(key); };
  button.OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { KeyUp(key, shift); };
}

void TcxCustomButtonGroup::InitializeButton(TWinControl& button) {
  button.SetParentShowHint(false);
  button.SetParent(this);
  RouteButtonEvents(button);
}

void TcxCustomButtonGroup::SyncButtonCount(int count) {
  const TcxButtonGroupItems* items =
      GetActiveProperties() ? GetActiveProperties()->GetItems() : nullptr;
  if (items && items->GetNotification() && count > 0) {
    const TcxButtonGroupItemNotification change = *items->GetNotification();
    if (change.Change == bgicAdded && GetButtonCount() < count) {
      MakeButton(change.Index);
    } else if (change.Change == bgicDeleted && change.Index >= 0 &&
               change.Index < GetButtonCount() && GetButtonCount() > count) {
      FreeButton(FButtons[change.Index]);
    }
  }
  if (GetButtonCount() == count) return;
  DisableAlign();
  const ScopeExit enable([this] { EnableAlign(); });
  while (GetButtonCount() > count) FreeButton(FButtons.back());
  while (GetButtonCount() < count) MakeButton(GetButtonCount());
}

void TcxCustomButtonGroup::MakeButton(int index) {
  TWinControl* button = CreateButton();
  RemoveButton(button);
  AddButton(button, index);
  InitializeButton(*button);
}

void TcxCustomButtonGroup::FreeButton(TWinControl* button) {
  RemoveButton(button);
  button->Free();
}

void TcxCustomButtonGroup::UpdateButtonsStyle() {
  const TcxContainerStyle& style = *GetActiveStyle();
  for (TWinControl* button : FButtons) {
    button->SetColor(style.GetColor());
    button->GetFont().Assign(&style.GetDisplayFont());
    button->GetFont().SetColor(style.GetTextColor());
  }
}

void TcxCustomButtonGroup::UpdateButtons() {
  if (IsDestroying()) return;
  const TcxButtonGroupItems& items = *GetActiveProperties()->GetItems();
  SyncButtonCount(items.GetCount());
  RefreshContainerAtCursor(false);
  for (int index = 0; index < GetButtonCount(); ++index) {
    FButtons[index]->SetEnabled(GetEnabled() && items.GetItem(index)->GetEnabled());
    FButtons[index]->SetCursor(GetCursor());
  }
  UpdateButtonsStyle();
}

// A button's resize handler may free the button, or the group and the buttons with it; the count
// is read anew for each button.
void TcxCustomButtonGroup::SetButtonsBounds() {
  const KeepAlive pin(this);
  const auto& info = static_cast<const TcxButtonGroupViewInfo&>(*GetViewInfo());
  for (int index = 0;
       !pin.IsFreed() && index < std::min<int>(GetButtonCount(), std::ssize(info.Buttons)); ++index)
    FButtons[index]->SetBoundsRect(info.Buttons[index].Bounds);
}

// The group's resize handler, as an auto-sized group takes its new size, may free the group.
bool TcxCustomButtonGroup::DoRefreshContainer(TPoint point, TcxContainerButton button,
                                              TShiftState shift, bool isMouseEvent) {
  const KeepAlive pin(this);
  const bool result = Inherited::DoRefreshContainer(point, button, shift, isMouseEvent);
  if (!pin.IsFreed() && !IsDestroying()) SetButtonsBounds();
  return result;
}

// The refresh may resize the group, and its resize handler may free it.
void TcxCustomButtonGroup::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (!pin.IsFreed() && !IsLoading() && !IsDestroying()) UpdateButtons();
}

// The refresh may resize the group, or place a button anew, and their resize handlers may free it.
void TcxCustomButtonGroup::ContainerStyleChanged(TObject* style) {
  const KeepAlive pin(this);
  Inherited::ContainerStyleChanged(style);
  if (!pin.IsFreed() && !IsApplyingStyle()) UpdateButtonsStyle();
}

void TcxCustomButtonGroup::EnabledChanged() {
  Inherited::EnabledChanged();
  UpdateButtons();
}

void TcxCustomButtonGroup::CreateHandle() {
  Inherited::CreateHandle();
  UpdateButtons();
  SetButtonsBounds();
}

void TcxCustomButtonGroup::CursorChanged() {
  Inherited::CursorChanged();
  for (TWinControl* button : FButtons) button->SetCursor(GetCursor());
}

void TcxCustomButtonGroup::ActivateByMouse(TShiftState shift, int x, int y,
                                           Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Activate(editData);
  if (pin.IsFreed() || IsDestroying()) return;
  const TPoint point = TPoint(x, y) - GetBoundsRect().TopLeft();
  for (TWinControl* button : FButtons) {
    if (!button->GetBoundsRect().Contains(point) || !button->HandleAllocated()) continue;
    const TPoint centre = button->GetClientRect().Center();
    SendMouseMessage(*button, WM_MOUSEMOVE, {}, centre);
    if (!shift.Contains(ssLeft)) return SendMouseMessage(*button, WM_LBUTTONUP, shift, centre);
    SendMouseMessage(*button, WM_LBUTTONDOWN, shift, centre);
    // A click that is over already has no release to come; this one completes it.
    if (!pin.IsFreed() && !KeyboardStateToShiftState().Contains(ssLeft)) {
      SendMouseMessage(*button, WM_LBUTTONUP, shift - ssLeft, centre);
    }
    return;
  }
}

bool TcxCustomButtonGroup::PaintsButtonsItself(HDC dc) const {
  for (TWinControl* button : FButtons) {
    if (button->HandleAllocated() && ::WindowFromDC(dc) == button->GetHandle()) return true;
  }
  return false;
}

bool TcxCustomButtonGroup::Focused() const {
  if (Inherited::Focused()) return true;
  return !IsInnerControlPressed() && GetFocusedButtonIndex() >= 0;
}

void TcxCustomButtonGroup::GetTabOrderList(std::vector<TWinControl*>& list) {
  Inherited::GetTabOrderList(list);
  for (TWinControl* button : FButtons) std::erase(list, button);
}

// The buttons fill the columns from the top; the keys move without wrapping.
void TcxCustomButtonGroup::DoEditKeyDown(WORD& key, TShiftState shift) {
  const int focused = GetFocusedButtonIndex();
  if (focused < 0) return;
  const int rows = std::max(GetActiveProperties()->GetRowCount(), 1);
  const int count = GetButtonCount();
  int target = -1;
  switch (key) {
    case VK_LEFT:
      if (focused / rows > 0) target = focused - rows;
      break;
    case VK_UP:
      if (focused % rows > 0) target = focused - 1;
      break;
    case VK_RIGHT:
      if (focused + rows < count) target = focused + rows;
      break;
    case VK_DOWN:
      if (focused + 1 < count && (focused + 1) / rows == focused / rows) target = focused + 1;
      break;
  }
  if (target >= 0) {
    if (FButtons[target]->CanFocus()) FButtons[target]->SetFocus();
    key = 0;
  }
  Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomButtonGroup::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == WM_WINDOWPOSCHANGED && !IsDestroying() && NeedsRedrawOnResize() &&
      HandleAllocated()) {
    ::RedrawWindow(GetHandle(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE);
  }
}

}  // namespace trovana::ui

// The focus, the tab order and the way of a key through a windowed control.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"

// Needs the system's main header before it.
#include <imm.h>

namespace trovana {
namespace {

// The dialog code with which a control asks for a key that the form would otherwise take.
LRESULT DialogCodeFor(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
      return DLGC_WANTALLKEYS;
    default:
      return 0;
  }
}

void ActivateInputMethod(std::wstring_view name) {
  std::vector<HKL> layouts(::GetKeyboardLayoutList(0, nullptr));
  ::GetKeyboardLayoutList(CountOf(layouts), layouts.data());
  for (HKL layout : layouts) {
    wchar_t description[MAX_PATH] = L"";
    ::ImmGetDescriptionW(layout, description, MAX_PATH - 1);
    if (SameText(description, name)) ::ActivateKeyboardLayout(layout, 0);
  }
}

}  // namespace

bool TWinControl::CanFocus() const {
  const TWinControl* control = this;
  for (; control->GetParent(); control = control->GetParent()) {
    if (!control->GetVisible() || !control->GetEnabled()) return false;
  }
  // A form's own state does not count: its active control can be chosen before it is shown.
  return Is<TCustomForm>(control) ||
         (control->FParentWindow && control->GetVisible() && control->GetEnabled());
}

bool TWinControl::Focused() const { return FHandle && ::GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) return form->FocusControl(this);
  ::SetFocus(GetHandle());
}

bool TWinControl::AcceptFocus() {
  TCustomForm* form = GetParentForm(this);
  return !form || form->IsDestroying() || form->SetFocusedControl(this);
}

void TWinControl::RemoveFocus(bool removing) {
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, removing);
}

void TWinControl::DoEnter() { OnEnter(this); }

void TWinControl::DoExit() { OnExit(this); }

void TWinControl::ApplyIme() {
  if (!FImeName.empty()) ActivateInputMethod(FImeName);
  if (FImeMode == imDontCare || !FHandle) return;
  ::ImmAssociateContextEx(FHandle, nullptr, FImeMode == imDisable ? 0 : IACE_DEFAULT);
  if (HIMC context = ::ImmGetContext(FHandle)) {
    ::ImmSetOpenStatus(context, FImeMode == imOpen);
    ::ImmReleaseContext(FHandle, context);
  }
}

void TWinControl::SetTabStop(bool value) {
  if (std::exchange(FTabStop, value) == value) return;
  ChangeWindowStyle(WS_TABSTOP, value);
  Perform(CM_TABSTOPCHANGED);
}

int TWinControl::GetTabOrder() const {
  return GetParent() ? IndexOfItem(GetParent()->FTabList, this) : -1;
}

void TWinControl::SetTabOrder(int value) {
  // While a form is read the siblings that come earlier in the order may not exist yet.
  if (GetParent() && GetParent()->FControlState.Contains(csReadingState)) {
    FLoadedTabOrder = value;
  } else {
    ApplyTabOrder(value);
  }
}

void TWinControl::ApplyTabOrder(int value) {
  const int current = GetTabOrder();
  if (current < 0) return;
  std::vector<TWinControl*>& list = GetParent()->FTabList;
  MoveItemTo(list, current, std::clamp(value, 0, CountOf(list) - 1));
}

void TWinControl::ApplyLoadedTabOrders() {
  std::vector<TWinControl*> children = FTabList;
  std::ranges::stable_sort(children, {}, &TWinControl::FLoadedTabOrder);
  for (TWinControl* child : children) {
    const int order = std::exchange(child->FLoadedTabOrder, -1);
    if (order >= 0) child->ApplyTabOrder(order);
  }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (!goForward) std::ranges::reverse(list);
  const int start = IndexOfItem(list, current) + 1;
  for (int step = 0; step < CountOf(list); ++step) {
    TWinControl* control = list[(start + step) % CountOf(list)];
    if (control->CanFocus() && (!checkTabStop || control->FTabStop) &&
        (!checkParent || control->GetParent() == this)) {
      return control;
    }
  }
  return nullptr;
}

void TWinControl::SelectFirst() {
  TCustomForm* form = GetParentForm(this);
  if (!form) return;
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  if (!first) first = FindNextControl(nullptr, true, false, false);
  if (first) form->SetActiveControl(first);
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) {
    next->SetFocus();
  }
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TWinControl::KeyPress(wchar_t& key) { OnKeyPress(this, key); }

void TWinControl::KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }

bool TWinControl::PreviewKey(bool (TWinControl::*handler)(TMessage&), TMessage& message) {
  // The nearest previewing form is enough: it asks those around it in turn.
  TCustomForm* form = GetParentForm(GetParent(), false);
  while (form && !form->GetKeyPreview()) form = GetParentForm(form->GetParent(), false);
  return (form && (form->*handler)(message)) || IsDestroying();
}

bool TWinControl::RaiseKeyEvent(void (TWinControl::*handler)(WORD&, TShiftState),
                                TMessage& message) {
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  WORD key = message.WParamLo();
  (this->*handler)(key, KeyDataToShiftState(message.LParam));
  message.WParam = key;
  return key == 0 || IsDestroying();
}

bool TWinControl::DoKeyDown(TMessage& message) {
  const KeepAlive pin(this);
  return PreviewKey(&Self::DoKeyDown, message) || RaiseKeyEvent(&Self::KeyDown, message);
}

bool TWinControl::DoKeyUp(TMessage& message) {
  const KeepAlive pin(this);
  return PreviewKey(&Self::DoKeyUp, message) || RaiseKeyEvent(&Self::KeyUp, message);
}

bool TWinControl::DoKeyPress(TMessage& message) {
  const KeepAlive pin(this);
  if (PreviewKey(&Self::DoKeyPress, message)) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  auto key = static_cast<wchar_t>(message.WParam);
  KeyPress(key);
  message.WParam = key;
  return key == 0 || IsDestroying();
}

bool TWinControl::IsMenuKey(TMessage& message) {
  for (TWinControl* control = this; control; control = control->GetParent()) {
    TPopupMenu* menu = control->GetPopupMenu();
    if (!menu) continue;
    menu->SetPopupComponent(control);
    if (menu->IsShortCut(message)) return true;
  }
  TCustomForm* form = GetParentForm(this);
  if (form && form->IsShortCut(message)) return true;
  return form != Application().GetMainForm() && Application().IsShortCut(message);
}

bool TWinControl::TakesKeyBeforeDispatch(TMessage& message) {
  if (IsDesigning()) return false;
  switch (message.Msg) {
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      return IsMenuKey(message) || Perform(CM_CHILDKEY, message.WParam, ToLParam(this)) ||
             TakesDialogKey(message);
    case CN_KEYUP:
      return DialogCodeFor(message.WParam) && Perform(CM_WANTSPECIALKEY, message.WParam);
    default:
      return TakesDialogChar(message);
  }
}

bool TWinControl::TakesDialogKey(TMessage& message) {
  if (message.Msg == CN_KEYDOWN) {
    const LRESULT code = DialogCodeFor(message.WParam);
    if (!code || Perform(CM_WANTSPECIALKEY, message.WParam) ||
        (Perform(WM_GETDLGCODE, message.WParam) & code)) {
      return false;
    }
  }
  TCustomForm* form = GetParentForm(this);
  return form && form->Perform(CM_DIALOGKEY, message.WParam, message.LParam);
}

bool TWinControl::TakesDialogChar(TMessage& message) {
  const bool isOwn = message.Msg == CN_CHAR ? (Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) != 0
                                            : message.WParam == VK_SPACE;
  TCustomForm* form = GetParentForm(this);
  return !isOwn && form && form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam);
}

}  // namespace trovana

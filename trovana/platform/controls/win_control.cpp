#include "trovana/platform/controls/win_control.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

// The numbers from here on belong to messages that programs register.
constexpr UINT kFirstRegisteredMessage = 0xC000;

bool IsControlColorMessage(UINT msg) {
  return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
}

// The window that a notification to its parent is about.
HWND NotifyingWindow(const TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return message.LParamAs<HWND>();
    case WM_NOTIFY:
      return message.LParam ? message.LParamAs<NMHDR*>()->hwndFrom : nullptr;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
      // WParam is the child's identifier, and that is its handle.
      return message.WParamAs<HWND>();
    default:
      return IsControlColorMessage(message.Msg) ? message.LParamAs<HWND>() : nullptr;
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TWinControl)

void TWinControl::Publish(PropertyTable<Self>& table) {
  table.Offer("BevelEdges", &Self::GetBevelEdges, &Self::SetBevelEdges).Default(TBevelEdges::All());
  table.Offer("BevelInner", &Self::GetBevelInner, &Self::SetBevelInner).Default(bvRaised);
  table.Offer("BevelOuter", &Self::GetBevelOuter, &Self::SetBevelOuter).Default(bvLowered);
  table.Offer("BevelKind", &Self::GetBevelKind, &Self::SetBevelKind).Default(bkNone);
  table.Offer("BevelWidth", &Self::GetBevelWidth, &Self::SetBevelWidth).Default(1);
  table.Offer("BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth).Default(0);
  table.Offer("Ctl3D", &Self::GetCtl3D, &Self::SetCtl3D).Stored(&Self::IsCtl3DStored);
  table.Offer("DockSite", &Self::GetDockSite, &Self::SetDockSite).Default(false);
  table.Offer("DoubleBuffered", &Self::GetDoubleBuffered, &Self::SetDoubleBuffered).Default(false);
  table.Offer("ImeMode", &Self::GetImeMode, &Self::SetImeMode).Default(imDontCare);
  table.Offer("ImeName", &Self::GetImeName, &Self::SetImeName);
  table.Offer("ParentBackground", &Self::GetParentBackground, &Self::SetParentBackground)
      .Default(false);
  table.Offer("ParentCtl3D", &Self::GetParentCtl3D, &Self::SetParentCtl3D).Default(true);
  table.Offer("TabOrder", &Self::GetTabOrder, &Self::SetTabOrder).Default(-1);
  table.Offer("TabStop", &Self::GetTabStop, &Self::SetTabStop).Default(false);

  table.Offer("OnDockDrop", &Self::OnDockDrop);
  table.Offer("OnDockOver", &Self::OnDockOver);
  table.Offer("OnEnter", &Self::OnEnter);
  table.Offer("OnExit", &Self::OnExit);
  table.Offer("OnGetSiteInfo", &Self::OnGetSiteInfo);
  table.Offer("OnKeyDown", &Self::OnKeyDown);
  table.Offer("OnKeyPress", &Self::OnKeyPress);
  table.Offer("OnKeyUp", &Self::OnKeyUp);
  table.Offer("OnUnDock", &Self::OnUnDock);
}

void TWinControl::Create(TComponent* owner) {
  FBrush = New<TBrush>();
  FBrush->SetColor(GetColor());
  FThunk.Bind({this, &Self::MainWndProc});
  Inherited::Create(owner);
}

void TWinControl::Destroy() {
  Destroying();
  for (TControl* client : std::exchange(FDockClients, {})) client->FHostDockSite = nullptr;
  if (GetParent()) RemoveFocus(true);
  for (const Link<TControl>& child : LinkChildren()) {
    if (!child) continue;
    if (child->GetOwner()) {
      child->Destroying();
    } else if (auto* survivor = dynamic_cast<TWinControl*>(child.get())) {
      survivor->DestroyHandle();
    }
  }
  if (FHandle) DestroyWindowHandle();
  FreeChildren();
  Inherited::Destroy();
  FThunk.Reset();
}

void TWinControl::FreeChildren() {
  FTabList.clear();
  while (!FControls.empty()) {
    TControl* child = FControls.back();
    FControls.pop_back();
    child->FParent = nullptr;
    if (child->GetOwner()) child->Free();
  }
}

TControl* TWinControl::GetControl(int index) const { return ItemAt(FControls, index); }

std::vector<Link<TControl>> TWinControl::LinkChildren() const {
  return {FControls.begin(), FControls.end()};
}

int TWinControl::WindowlessCount() const {
  const auto windowed = std::ranges::partition_point(
      FControls, [](const TControl* child) { return !Is<TWinControl>(child); });
  return static_cast<int>(windowed - FControls.begin());
}

void TWinControl::InsertControl(TControl* control) {
  if (control->FParent) control->FParent->RemoveControl(control);
  const KeepAlive pin(control);
  const KeepAlive self(this);
  auto* windowed = dynamic_cast<TWinControl*>(control);
  // It may have had a window of its own, as a form or under a foreign parent window.
  if (windowed) windowed->DestroyHandle();
  Perform(CM_CONTROLLISTCHANGING, ToWParam(control), true);
  InsertItem(FControls, windowed ? GetControlCount() : WindowlessCount(), control);
  if (windowed) FTabList.push_back(windowed);
  control->FParent = this;
  control->UpdateAnchorOrigin();
  control->FollowParentInAll();
  Perform(CM_CONTROLLISTCHANGE, ToWParam(control), true);
  if (pin.IsFreed()) return;
  AlignControl(control);
  if (windowed) {
    windowed->UpdateControlState();
  } else {
    control->Invalidate();
  }
  // Handlers raised as the new window is made, such as an embedded form's OnShow, may free either.
  if (pin.IsFreed() || self.IsFreed()) return;
  Perform(CM_CONTROLCHANGE, ToWParam(control), true);
}

void TWinControl::RemoveControl(TControl* control) {
  if (control->FParent != this) return;
  const KeepAlive pin(this);
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    const KeepAlive child(windowed);
    windowed->RemoveFocus(true);
    // The focus leaves the control and its parents, whose OnExit may free either; the Free of
    // either has taken the control out already.
    if (pin.IsFreed() || child.IsFreed()) return;
    windowed->DestroyHandle();
    std::erase(FTabList, windowed);
  } else {
    control->InvalidateControl(control->IsShownOnParent(), false);
  }
  std::erase(FControls, control);
  control->FParent = nullptr;
  if (IsDestroying()) return;
  Perform(CM_CONTROLLISTCHANGE, ToWParam(control), false);
  Perform(CM_CONTROLLISTCHANGING, ToWParam(control), false);
  Perform(CM_CONTROLCHANGE, ToWParam(control), false);
  Realign();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  while (control && control != this) control = control->GetParent();
  return control != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint position, bool allowDisabled,
                                    bool allowWinControls) const {
  for (int index = allowWinControls ? GetControlCount() : WindowlessCount(); --index >= 0;) {
    TControl* child = FControls[index];
    const TRect bounds = child->GetBoundsRect();
    if (bounds.Contains(position) && child->IsShownOnParent() &&
        (allowDisabled || child->GetEnabled()) &&
        child->Perform(CM_HITTEST, 0, PointToLParam(position - bounds.TopLeft()))) {
      return child;
    }
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
  for (const Link<TControl>& child : LinkChildren()) {
    if (!child || child->FParent != this) continue;
    const KeepAlive pin(child);
    child->WindowProc(message);
    if (message.Result) return;
  }
}

void TWinControl::NotifyControls(UINT msg) {
  TMessage message{msg};
  Broadcast(message);
}

void TWinControl::ShowControl(TControl*) {
  if (GetParent()) GetParent()->ShowControl(this);
}

void TWinControl::MoveChild(TControl* control, int position) {
  auto* windowed = dynamic_cast<TWinControl*>(control);
  const int boundary = WindowlessCount();
  position = windowed ? std::clamp(position, boundary, GetControlCount() - 1)
                      : std::clamp(position, 0, boundary - 1);
  MoveItemTo(FControls, IndexOfItem(FControls, control), position);
  if (windowed) {
    windowed->RestackWindow();
  } else {
    control->InvalidateControl(control->IsShownOnParent(), true);
  }
}

void TWinControl::SetZOrder(bool topMost) {
  if (GetParent()) return Inherited::SetZOrder(topMost);
  if (!FHandle) return;
  ::SetWindowPos(FHandle, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | (topMost && FShowing ? 0 : SWP_NOACTIVATE));
}

void TWinControl::SetCtl3D(bool value) {
  if (std::exchange(FCtl3D, value) == value) return;
  FParentCtl3D = false;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  SetInherited(FParentCtl3D, value, CM_PARENTCTL3DCHANGED);
}

void TWinControl::FollowParentCtl3D() {
  if (!FParentCtl3D || !GetParent() || FCtl3D == GetParent()->FCtl3D) return;
  FCtl3D = !FCtl3D;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::HandleEnabledChanged() {
  if (!GetEnabled() && GetParent()) RemoveFocus(false);
  if (FHandle && !IsDesigning()) ::EnableWindow(FHandle, GetEnabled());
  Invalidate();
}

void TWinControl::HandleFontChanged(TMessage& message) {
  Inherited::Dispatch(message);
  if (FHandle) Perform(WM_SETFONT, ToWParam(GetFont().GetHandle()));
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::WndProc(TMessage& message) {
  const KeepAlive pin(this);
  switch (message.Msg) {
    case WM_SETFOCUS:
      if (!AcceptFocus()) return;
      break;
    case WM_KILLFOCUS:
      // The window has not yet been told that it got the focus.
      if (GetControlState().Contains(csFocusing)) return;
      break;
    case WM_MOUSELEAVE:
      HandlePointerGone();
      break;
    case WM_MOUSEMOVE:
      TrackPointer(message.Pos());
      break;
  }
  if (pin.IsFreed() || IsControlMouseMsg(message)) return;
  Inherited::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      return HandlePaint(message);
    case WM_PRINTCLIENT:
      return HandlePrintClient(message);
    case WM_ERASEBKGND:
      return HandleEraseBackground(message);
    case WM_NCPAINT:
      return HandleNonClientPaint(message);
    case WM_NCCALCSIZE:
      DefaultHandler(message);
      if (auto* client = message.LParamAs<RECT*>()) *client = TRect(*client).Inset(BorderInsets());
      return;
    case WM_NCHITTEST:
      return HandleHitTest(message);
    case WM_WINDOWPOSCHANGING:
      return HandlePosChanging(message);
    case WM_WINDOWPOSCHANGED:
      return HandlePosChanged(message);
    case WM_SIZE:
      return HandleSize(message);
    case WM_DESTROY:
    case WM_NCDESTROY:
      return HandleWindowGone(message);
    case WM_SETCURSOR:
      if (HandleSetCursor(message)) return;
      break;
    case WM_CONTEXTMENU:
      if (ForwardContextMenu(message)) return;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (DoKeyDown(message)) return;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (DoKeyUp(message)) return;
      break;
    case WM_CHAR:
      if (DoKeyPress(message)) return;
      break;
    case CN_KEYDOWN:
    case CN_KEYUP:
    case CN_CHAR:
    case CN_SYSKEYDOWN:
    case CN_SYSCHAR:
      message.Result = TakesKeyBeforeDispatch(message);
      return;
    case WM_SYSCOLORCHANGE:
      if (!GetParent()) Perform(CM_SYSCOLORCHANGE);
      break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
    case CM_SYSCOLORCHANGE:
    case CM_WININICHANGE:
      return Broadcast(message);
    case CM_CHILDKEY:
    case CM_CONTROLLISTCHANGE:
    case CM_CONTROLLISTCHANGING:
      if (!GetParent()) return;
      message.Result = GetParent()->Perform(message.Msg, message.WParam, message.LParam);
      return;
    case CM_ENTER:
      ApplyIme();
      return DoEnter();
    case CM_EXIT:
      return DoExit();
    case CM_VISIBLECHANGED:
      if (!GetVisible() && GetParent()) RemoveFocus(false);
      return UpdateControlState();
    case CM_SHOWINGCHANGED:
      return HandleShowingChanged();
    case CM_ENABLEDCHANGED:
      return HandleEnabledChanged();
    case CM_COLORCHANGED:
      FBrush->SetColor(GetColor());
      Inherited::Dispatch(message);
      return NotifyControls(CM_PARENTCOLORCHANGED);
    case CM_FONTCHANGED:
      return HandleFontChanged(message);
    case CM_CURSORCHANGED:
      return RefreshCursor();
    case CM_SHOWHINTCHANGED:
      return NotifyControls(CM_PARENTSHOWHINTCHANGED);
    case CM_BIDIMODECHANGED:
      RecreateWnd();
      return NotifyControls(CM_PARENTBIDIMODECHANGED);
    case CM_CTL3DCHANGED:
      Invalidate();
      return NotifyControls(CM_PARENTCTL3DCHANGED);
    case CM_PARENTCTL3DCHANGED:
      return FollowParentCtl3D();
    case CM_BORDERCHANGED:
      return HandleBorderChanged();
    case CM_INVALIDATE:
      return HandleInvalidate();
    case CM_RECREATEWND:
      return HandleRecreate();
    default:
      if (ReflectToChild(message)) return;
  }
  Inherited::Dispatch(message);
}

bool TWinControl::ReflectToChild(TMessage& message) {
  HWND window = NotifyingWindow(message);
  if (!window) return false;
  // A control also answers for the colours of the system windows inside it.
  TWinControl* child =
      IsControlColorMessage(message.Msg) ? FindOwningControl(window) : FindControl(window);
  if (!child || child == this) return false;
  message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  return true;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!FHandle) return Inherited::DefaultHandler(message);
  if (IsControlColorMessage(message.Msg - CN_BASE)) return AnswerControlColor(message);
  if (message.Msg >= CM_BASE && message.Msg < kFirstRegisteredMessage) return;
  // The default procedure keeps nothing of the window's, so most messages take the short way.
  if (FDefWndProc == ::DefWindowProcW) return CallWindowProcedure(FDefWndProc, FHandle, message);
  CallNativeProcedure(message);
}

std::vector<TComponent*> TWinControl::GetChildren(TComponent* root) {
  std::vector<TComponent*> children;
  for (TControl* child : FControls) {
    if (child->GetOwner() == root) children.push_back(child);
  }
  return children;
}

void TWinControl::SetChildOrder(TComponent* child, int order) {
  auto* control = dynamic_cast<TControl*>(child);
  if (control && control->FParent == this) MoveChild(control, order);
}

void TWinControl::ReadState(TReader& reader) {
  {
    const AlignLock lock(*this);
    Inherited::ReadState(reader);
  }
  ApplyLoadedTabOrders();
  UpdateControlState();
}

}  // namespace trovana

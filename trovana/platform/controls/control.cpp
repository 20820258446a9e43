#include "trovana/platform/controls/control.h"

#include "trovana/platform/controls/actions/control_action_link.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TControl)

void TControl::Publish(PropertyTable<Self>& table) {
  table.Add("Left", &Self::GetLeft, &Self::SetLeft);
  table.Add("Top", &Self::GetTop, &Self::SetTop);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth);
  table.Add("Height", &Self::GetHeight, &Self::SetHeight);
  table.Add("Cursor", &Self::GetCursor, &Self::SetCursor).Default(crDefault);
  table.Add("Hint", &Self::GetHint, &Self::SetHint);

  table.Offer("Action", &Self::GetAction, &Self::SetAction);
  table.Offer("Align", &Self::GetAlign, &Self::SetAlign).Default(alNone);
  table.Offer("Anchors", &Self::GetAnchors, &Self::SetAnchors).Default({akLeft, akTop});
  table.Offer("AutoSize", &Self::GetAutoSize, &Self::SetAutoSize).Default(false);
  table.Offer("BiDiMode", &Self::GetBiDiMode, &Self::SetBiDiMode).Stored(&Self::IsBiDiModeStored);
  table.Offer("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Offer("ClientHeight", &Self::GetClientHeight, &Self::SetClientHeight).Stored(false);
  table.Offer("ClientWidth", &Self::GetClientWidth, &Self::SetClientWidth).Stored(false);
  table.Offer("Color", &Self::GetColor, &Self::SetColor).Stored(&Self::IsColorStored);
  table.Offer("Constraints", &Self::GetConstraints, &Self::SetConstraints);
  table.Offer("DragCursor", &Self::GetDragCursor, &Self::SetDragCursor).Default(crDrag);
  table.Offer("DragKind", &Self::GetDragKind, &Self::SetDragKind).Default(dkDrag);
  table.Offer("DragMode", &Self::GetDragMode, &Self::SetDragMode).Default(dmManual);
  table.Offer("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Offer("Font", &Self::GetFont, &Self::SetFont).Stored(&Self::IsFontStored);
  table.Offer("ParentBiDiMode", &Self::GetParentBiDiMode, &Self::SetParentBiDiMode).Default(true);
  table.Offer("ParentColor", &Self::GetParentColor, &Self::SetParentColor).Default(true);
  table.Offer("ParentFont", &Self::GetParentFont, &Self::SetParentFont).Default(true);
  table.Offer("ParentShowHint", &Self::GetParentShowHint, &Self::SetParentShowHint).Default(true);
  table.Offer("PopupMenu", &Self::GetPopupMenu, &Self::SetPopupMenu);
  table.Offer("ShowHint", &Self::GetShowHint, &Self::SetShowHint).Stored(&Self::IsShowHintStored);
  table.Offer("Text", &Self::GetText, &Self::SetText);
  table.Offer("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);

  table.Offer("OnClick", &Self::OnClick);
  table.Offer("OnContextPopup", &Self::OnContextPopup);
  table.Offer("OnDblClick", &Self::OnDblClick);
  table.Offer("OnDragDrop", &Self::OnDragDrop);
  table.Offer("OnDragOver", &Self::OnDragOver);
  table.Offer("OnEndDock", &Self::OnEndDock);
  table.Offer("OnEndDrag", &Self::OnEndDrag);
  table.Offer("OnMouseDown", &Self::OnMouseDown);
  table.Offer("OnMouseEnter", &Self::OnMouseEnter);
  table.Offer("OnMouseLeave", &Self::OnMouseLeave);
  table.Offer("OnMouseMove", &Self::OnMouseMove);
  table.Offer("OnMouseUp", &Self::OnMouseUp);
  table.Offer("OnMouseWheel", &Self::OnMouseWheel);
  table.Offer("OnMouseWheelDown", &Self::OnMouseWheelDown);
  table.Offer("OnMouseWheelUp", &Self::OnMouseWheelUp);
  table.Offer("OnResize", &Self::OnResize);
  table.Offer("OnStartDock", &Self::OnStartDock);
  table.Offer("OnStartDrag", &Self::OnStartDrag);
}

void TControl::Create(TComponent* owner) {
  // The owner announces its new component, so the control must be usable by then.
  WindowProc = {this, &Self::WndProc};
  FFont = New<TFont>();
  FFont->OnChange = {this, &Self::FontChangedHere};
  FConstraints = New<TSizeConstraints>();
  FConstraints->OnChange = {this, &Self::ConstraintsChanged};
  Inherited::Create(owner);
}

void TControl::Destroy() {
  Destroying();
  if (Dragging()) CancelDrag();
  if (FParent && GetMouseCapture()) SetMouseCapture(false);
  ReleaseAction();
  LeaveDockSite();
  SetParent(nullptr);
  if (FParent) FParent->RemoveControl(this);  // An override may have declined.
  Inherited::Destroy();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  const auto* self = dynamic_cast<TWinControl*>(this);
  if (self && self->ContainsControl(parent)) {
    throw EInvalidOperation(L"A control cannot have itself as its parent");
  }
  if (FParent) {
    // Leaving the old parent may raise OnExit handlers, which may free this or the new parent.
    const KeepAlive pin(this);
    const Link<TWinControl> target(parent);
    FParent->RemoveControl(this);
    if (pin.IsFreed() || (parent && !target)) return;
  }
  if (parent) parent->InsertControl(this);
}

void TControl::SetZOrder(bool topMost) {
  if (FParent) FParent->MoveChild(this, topMost ? FParent->GetControlCount() : 0);
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  const KeepAlive pin(this);
  VisibleChanging();
  FVisible = value;
  Perform(CM_VISIBLECHANGED, value);
  RequestAlign();
}

// The parents that bring the control into view may raise handlers, and those may free it.
void TControl::Show() {
  const KeepAlive pin(this);
  if (FParent) FParent->ShowControl(this);
  if (!pin.IsFreed()) SetVisible(true);
}

void TControl::SetEnabled(bool value) {
  if (std::exchange(FEnabled, value) != value) Perform(CM_ENABLEDCHANGED);
}

std::wstring TControl::GetText() const {
  auto* self = const_cast<TControl*>(this);
  std::wstring text(std::max<LRESULT>(self->Perform(WM_GETTEXTLENGTH), 0), L'\0');
  if (!text.empty()) {
    const LRESULT copied = self->Perform(WM_GETTEXT, text.size() + 1, ToLParam(text.data()));
    text.resize(std::clamp<LRESULT>(copied, 0, std::ssize(text)));
  }
  return text;
}

void TControl::SetText(std::wstring_view value) {
  if (value == GetText()) return;
  const KeepAlive pin(this);
  const std::wstring text(value);
  Perform(WM_SETTEXT, 0, ToLParam(text.c_str()));
  if (!pin.IsFreed()) Perform(CM_TEXTCHANGED);
}

void TControl::HandleText(TMessage& message) {
  auto* buffer = message.LParamAs<wchar_t*>();
  if (message.Msg == WM_GETTEXTLENGTH) {
    message.Result = std::ssize(FText);
  } else if (message.Msg == WM_SETTEXT) {
    FText = buffer ? buffer : L"";
    message.Result = TRUE;
  } else if (message.WParam > 0) {
    message.Result = static_cast<LRESULT>(FText.copy(buffer, message.WParam - 1));
    buffer[message.Result] = L'\0';
  }
}

void TControl::SetColor(TColor value) {
  if (std::exchange(FColor, value) == value) return;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetCursor(TCursor value) {
  if (std::exchange(FCursor, value) != value) Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool value) {
  if (std::exchange(FShowHint, value) == value) return;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode value) {
  if (std::exchange(FBiDiMode, value) == value) return;
  FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED);
}

void TControl::FontChangedHere(TObject*) {
  FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentColor(bool value) {
  SetInherited(FParentColor, value, CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) { SetInherited(FParentFont, value, CM_PARENTFONTCHANGED); }

void TControl::SetParentShowHint(bool value) {
  SetInherited(FParentShowHint, value, CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
  SetInherited(FParentBiDiMode, value, CM_PARENTBIDIMODECHANGED);
}

void TControl::SetInherited(bool& flag, bool value, UINT msg) {
  if (std::exchange(flag, value) != value && FParent) Perform(msg);
}

void TControl::FollowParentInAll() {
  for (UINT msg : {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED,
                   CM_PARENTBIDIMODECHANGED, CM_PARENTCTL3DCHANGED}) {
    Perform(msg);
  }
}

void TControl::FollowParent(UINT msg) {
  if (!FParent) return;
  const auto follow = [this](bool follows, auto& value, const auto& parents, UINT changed) {
    if (follows && std::exchange(value, parents) != parents) Perform(changed);
  };
  switch (msg) {
    case CM_PARENTCOLORCHANGED:
      return follow(FParentColor, FColor, FParent->FColor, CM_COLORCHANGED);
    case CM_PARENTSHOWHINTCHANGED:
      return follow(FParentShowHint, FShowHint, FParent->FShowHint, CM_SHOWHINTCHANGED);
    case CM_PARENTBIDIMODECHANGED:
      return follow(FParentBiDiMode, FBiDiMode, FParent->FBiDiMode, CM_BIDIMODECHANGED);
    case CM_PARENTFONTCHANGED:
      if (!FParentFont || FFont->Equals(FParent->GetFont())) return;
      {
        const ScopedValue silence(FFont->OnChange, nullptr);
        SetFont(FParent->GetFont());
      }
      Perform(CM_FONTCHANGED);
  }
}

bool TControl::UseRightToLeftScrollBar() const {
  return FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign;
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
  if (UseRightToLeftAlignment() && !(flags & DT_CENTER)) flags ^= DT_RIGHT;
  return flags | DrawTextBiDiModeFlagsReadingOnly();
}

UINT TControl::DrawTextBiDiModeFlagsReadingOnly() const {
  return UseRightToLeftReading() ? DT_RTLREADING : 0;
}

void TControl::SetPopupMenu(TPopupMenu* value) { SetReference(FPopupMenu, value); }

bool TControl::IsShownOnParent() const {
  return FVisible || (IsDesigning() && !FControlStyle.Contains(csNoDesignVisible));
}

void TControl::InvalidateControl(bool visible, bool opaque) {
  if (!visible || !FParent || !FParent->HandleAllocated()) return;
  const bool erase = !opaque && !FParent->FControlStyle.Contains(csOpaque);
  ::InvalidateRect(FParent->FHandle, GetBoundsRect().Native(), erase);
  // The control also shows through the windows that take their background from the parent.
  for (TControl* sibling : std::span(FParent->FControls).subspan(FParent->WindowlessCount())) {
    if (sibling->FControlStyle.Contains(csParentBackground) &&
        sibling->GetBoundsRect().Intersects(GetBoundsRect())) {
      sibling->Invalidate();
    }
  }
}

void TControl::Invalidate() {
  InvalidateControl(IsShownOnParent(), FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

HDC TControl::GetDeviceContext(HWND& window) {
  if (!FParent) throw EInvalidOperation(L"Control '" + GetName() + L"' has no parent window");
  HDC dc = FParent->GetDeviceContext(window);
  ::SetViewportOrgEx(dc, FLeft, FTop, nullptr);
  ::IntersectClipRect(dc, 0, 0, FWidth, FHeight);
  return dc;
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  const KeepAlive pin(this);
  TMessage message{msg, wParam, lParam};
  WindowProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  const KeepAlive pin(this);
  if (IsMouseMessage(message.Msg) && !PreprocessMouseMessage(message)) return;
  Dispatch(message);
  if (message.Msg == WM_SETTEXT || message.Msg == CM_VISIBLECHANGED) NotifyDockSite(message);
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return HandleLeftButtonDown(message);
    case WM_LBUTTONUP:
      return HandleLeftButtonUp(message);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      DefaultHandler(message);
      return RaiseMouseDown(message, mbRight);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      DefaultHandler(message);
      return RaiseMouseDown(message, mbMiddle);
    case WM_RBUTTONUP:
      // The default handling opens the context menu, which belongs after the event.
      RaiseMouseUp(message, mbRight);
      return DefaultHandler(message);
    case WM_MBUTTONUP:
      DefaultHandler(message);
      return RaiseMouseUp(message, mbMiddle);
    case WM_MOUSEMOVE:
      DefaultHandler(message);
      if (FControlStyle.Contains(csNoStdEvents) || IsDestroying()) return;
      return MouseMove(KeysToShiftState(message.WParam), message.Pos().X, message.Pos().Y);
    case WM_MOUSEWHEEL:
    case CM_MOUSEWHEEL:
      return HandleMouseWheel(message);
    case WM_CONTEXTMENU:
      return HandleContextMenu(message);
    case WM_CANCELMODE:
      return HandleCancelMode(message);
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      return HandleMouseCrossing(message);
    case CM_HITTEST:
      message.Result = HTCLIENT;
      return;
    case CM_VISIBLECHANGED:
      return InvalidateControl(true, FVisible && FControlStyle.Contains(csOpaque));
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED:
      return Invalidate();
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED:
    case CM_PARENTSHOWHINTCHANGED:
    case CM_PARENTBIDIMODECHANGED:
      return FollowParent(message.Msg);
    case CM_DRAG:
      return HandleDrag(message);
    case CM_FLOAT:
      return Dock(nullptr, message.LParamAs<TDragDockObject*>()->DockRect);
    default:
      DefaultHandler(message);
  }
}

void TControl::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_GETTEXT || message.Msg == WM_GETTEXTLENGTH || message.Msg == WM_SETTEXT) {
    HandleText(message);
  }
}

void TControl::SetName(std::wstring_view value) {
  const bool namesText = FControlStyle.Contains(csSetCaption) && IsDesigning() && !IsLoading() &&
                         GetName() == GetText();
  Inherited::SetName(value);
  if (namesText) SetText(value);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* control = dynamic_cast<TWinControl*>(parent)) SetParent(control);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FPopupMenu) FPopupMenu = nullptr;
  if (component == GetAction()) ReleaseAction();
}

void TControl::ReadState(TReader& reader) {
  FControlState.Include(csReadingState);
  const ScopeExit done([this] { FControlState.Exclude(csReadingState); });
  Inherited::ReadState(reader);
}

void TControl::Loaded() {
  Inherited::Loaded();
  if (TBasicAction* action = GetAction()) ActionChange(action, true);
  if (FAutoSize) AdjustSize();
}

TCustomForm* GetParentForm(const TControl* control, bool topForm) {
  while (control && control->GetParent() && (topForm || !Is<TCustomForm>(control))) {
    control = control->GetParent();
  }
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

std::wstring GetShortHint(std::wstring_view hint) {
  return std::wstring(hint.substr(0, hint.find(L'|')));
}

std::wstring GetLongHint(std::wstring_view hint) {
  const size_t bar = hint.find(L'|');
  return std::wstring(bar == hint.npos ? hint : hint.substr(bar + 1));
}

}  // namespace trovana

// TcxCustomButton's messages, mouse, keys and menus.
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/popup_menus.h"

namespace trovana::ui {
namespace {

constexpr TPoint kInvokedByKeyboard(-1, -1);

// Between the button and a menu that opens above it.
constexpr int kMenuGap = 2;

}  // namespace

void TcxCustomButton::WndProc(TMessage& message) {
  if (FOptions->IsSpeedButtonMode() && !IsDesigning()) {
    if (message.Msg == WM_KEYUP && message.WParam == VK_SPACE) SetDown(!GetDown());
    // The system's button would take the focus.
    if (message.Msg == WM_LBUTTONDBLCLK && !GetCanBeFocused()) return DblClick();
    if (message.Msg == WM_LBUTTONDOWN && !GetCanBeFocused()) {
      return MouseDown(mbLeft, KeysToShiftState(message.WParam), message.Pos().X, message.Pos().Y);
    }
  }
  if (message.Msg == WM_LBUTTONDBLCLK) message.Msg = WM_LBUTTONDOWN;
  Inherited::WndProc(message);
}

void TcxCustomButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      message.Result = TRUE;
      return;
    case CN_DRAWITEM:
      message.Result = TRUE;
      return DrawItem(*message.LParamAs<DRAWITEMSTRUCT*>());
    case CN_MEASUREITEM:
      message.LParamAs<MEASUREITEMSTRUCT*>()->itemWidth = GetWidth();
      message.LParamAs<MEASUREITEMSTRUCT*>()->itemHeight = GetHeight();
      message.Result = TRUE;
      return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      if (IsDesigning() || !cxIsPopupMenuShortCut(FPopupMenu, message)) break;
      message.Result = TRUE;
      return;
    case CM_BUTTONPRESSED:
      return HandleButtonPressed(message);
    case CXM_DROPDOWNMENUREQUEST:
      return ShowDropDownMenu();
    case CXM_DROPDOWNMENUCLOSED:
      return DropDownMenuClosed();
  }
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  switch (message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      return SetMouseInside(message.Msg == CM_MOUSEENTER);
    case WM_CAPTURECHANGED:
      return HandleCaptureLost();
    case CM_ENABLEDCHANGED:
      if (!GetEnabled()) SetMouseInside(false);
      return Invalidate();
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
      if (GetAutoSize()) AdjustSize();
      return Invalidate();
  }
}

void TcxCustomButton::HandleButtonPressed(const TMessage& message) {
  const auto* sender = dynamic_cast<TcxCustomButton*>(message.LParamAs<TControl*>());
  if (sender && sender != this && sender->GetGroupIndex() == GetGroupIndex()) {
    FOptions->FollowGroup(*sender->FOptions);
  }
}

void TcxCustomButton::SetMouseInside(bool inside) {
  if (IsDesigning()) return;
  if (inside) {
    cxStartMouseTracking(this, GetClientRect(), this);
  } else {
    cxStopMouseTracking(this);
  }
  SetAndRepaint(FMouseInside, inside);
}

void TcxCustomButton::HandleCaptureLost() {
  if (::WindowFromPoint(cxCursorPosition()) == GetWindowHandle()) return;
  FLeftButtonHeld = false;
  SetMouseInside(false);
}

void TcxCustomButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!GetCanBeFocused()) SetMouseCapture(true);
  Inherited::MouseDown(button, shift, x, y);
  if (IsDestroying() || button != mbLeft) return;
  FLeftButtonHeld = true;
  if (FKind == cxbkDropDown || GetArrowPartBounds().Contains(TPoint(x, y))) RequestDropDownMenu();
  Invalidate();
}

void TcxCustomButton::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (!IsDestroying()) SetMouseInside(GetClientRect().Contains(TPoint(x, y)));
}

void TcxCustomButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicks = button == mbLeft && !GetCanBeFocused() && FLeftButtonHeld &&
                      GetClientRect().Contains(TPoint(x, y));
  if (!GetCanBeFocused()) SetMouseCapture(false);
  if (clicks) SetDown(!GetDown());
  Inherited::MouseUp(button, shift, x, y);
  if (IsDestroying()) return;
  SetAndRepaint(FLeftButtonHeld, false);
  if (clicks && FKind != cxbkDropDown) Click();
}

void TcxCustomButton::Click() {
  if (FLeftButtonHeld && GetCanBeFocused()) SetDown(!GetDown());
  if (FKind != cxbkDropDown) return Inherited::Click();
  if (!FLeftButtonHeld) RequestDropDownMenu();  // A press has asked for the menu already.
}

void TcxCustomButton::DblClick() {
  if (!GetCanBeFocused()) SetMouseCapture(true);
  SetAndRepaint(FLeftButtonHeld, true);
  if (GetGroupIndex() != 0) Inherited::DblClick();
}

void TcxCustomButton::KeyDown(WORD& key, TShiftState shift) {
  const bool drops = (key == VK_UP || key == VK_DOWN) && shift.ContainsAny({ssAlt, ssShift});
  if (FKind != cxbkDropDownButton || !drops) return Inherited::KeyDown(key, shift);
  key = 0;
  RequestDropDownMenu();
}

void TcxCustomButton::DoContextPopup(TPoint mousePos, bool& handled) {
  Inherited::DoContextPopup(mousePos, handled);
  if (handled || IsDestroying() || IsDesigning()) return;
  const TPoint point = mousePos == kInvokedByKeyboard ? TPoint() : mousePos;
  handled = GetClientRect().Contains(point) && ShowPopupMenu(FPopupMenu, ClientToScreen(point));
}

bool TcxCustomButton::ShowPopupMenu(TComponent* menu, TPoint screenPoint) {
  return cxShowPopupMenu(this, menu, screenPoint.X, screenPoint.Y);
}

bool TcxCustomButton::DoDropDownMenuPopup(TPopupMenu*& menu) {
  bool handled = false;
  OnDropDownMenuPopup(this, menu, handled);
  return handled;
}

TRect TcxCustomButton::GetArrowPartBounds() const {
  if (FKind != cxbkDropDownButton) return {};
  const TRect client = GetClientRect();
  return {client.Right - kArrowPartWidth, client.Top, client.Right, client.Bottom};
}

void TcxCustomButton::RequestDropDownMenu() {
  if (!FMenuShown) ::PostMessageW(GetHandle(), CXM_DROPDOWNMENUREQUEST, 0, 0);
}

TPoint TcxCustomButton::GetDropDownPoint(const TPopupMenu& menu) const {
  TPoint point = ClientToScreen({0, GetHeight()});
  if (FPopupAlignment != paLeft)
    point.X += FPopupAlignment == paRight ? GetWidth() : GetWidth() / 2;
  const int height = cxEstimatePopupMenuHeight(&menu);
  if (point.Y + height > cxWorkAreaAtPoint(point).Bottom)
    point.Y -= height + GetHeight() + kMenuGap;
  return point;
}

void TcxCustomButton::ShowDropDownMenu() {
  TPopupMenu* chosen = FDropDownMenu;
  if (FKind == cxbkStandard || DoDropDownMenuPopup(chosen) || !chosen || IsDestroying()) return;
  FMenuShown = true;
  Repaint();

  const Link menu(chosen);
  const ScopeExit finish([&, ownAlignment = menu->GetAlignment()] {
    if (menu) menu->SetAlignment(ownAlignment);
    if (HandleAllocated()) ::PostMessageW(GetHandle(), CXM_DROPDOWNMENUCLOSED, 0, 0);
  });
  const TPoint point = GetDropDownPoint(*menu);
  const TRect area = cxWorkAreaAtPoint(point);
  menu->SetAlignment(FPopupAlignment);
  if (point.X <= area.Left) menu->SetAlignment(paRight);
  if (point.X >= area.Right) menu->SetAlignment(paLeft);
  menu->SetPopupComponent(this);
  menu->Popup(point.X, point.Y);
}

void TcxCustomButton::DropDownMenuClosed() {
  FLeftButtonHeld = false;
  SetAndRepaint(FMenuShown, false);
}

}  // namespace trovana::ui

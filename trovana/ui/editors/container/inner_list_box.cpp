#include "trovana/ui/editors/container/inner_list_box.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/support/native_scroll_bars.h"
#include "trovana/ui/foundation/controls/scroll_bar.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {
namespace {

bool MayChangeScrollBars(UINT msg) {
  constexpr UINT kMessages[] = {
      WM_SETREDRAW,    WM_NCCALCSIZE,    WM_WINDOWPOSCHANGED, WM_HSCROLL,
      WM_VSCROLL,      LB_ADDSTRING,     LB_INSERTSTRING,     LB_DELETESTRING,
      LB_RESETCONTENT, LB_SETCOUNT,      LB_SETCURSEL,        LB_SETHORIZONTALEXTENT,
      LB_SETTOPINDEX,  LB_SETCARETINDEX, WM_MOUSEWHEEL,       CM_WININICHANGE};
  return HasItem(kMessages, msg);
}

void DropLastCharacter(std::wstring& text) {
  if (text.empty()) return;
  const bool isPair = text.size() > 1 && IS_SURROGATE_PAIR(text[text.size() - 2], text.back());
  text.resize(text.size() - (isPair ? 2 : 1));
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomInnerListBox)

void TcxCustomInnerListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  FCanvas.SetCanvas(&Inherited::GetCanvas());
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FLookAndFeel->OnChanged = {this, &Self::LookAndFeelChanged};
  CreateScrollBars();
  SetBorderStyle(bsNone);
  SetControlStyle(GetControlStyle() - csOpaque + csDoubleClicks);
  SetParentColor(false);
  SetParentFont(true);
}

void TcxCustomInnerListBox::Destroy() {
  FContainer = nullptr;
  for (auto& bar : FScrollBars) bar.reset();
  if (FLookAndFeel) FLookAndFeel->OnChanged = nullptr;
  Inherited::Destroy();
}

void TcxCustomInnerListBox::DestroyWindowHandle() {
  FRedrawLocked = false;
  Inherited::DestroyWindowHandle();
}

void TcxCustomInnerListBox::SetContainer(TcxContainer* container) { FContainer = container; }

bool TcxCustomInnerListBox::HasLiveContainer() const {
  return FContainer && !FContainer->IsDestroying() && !IsDestroying();
}

void TcxCustomInnerListBox::LookAndFeelChanged(TcxLookAndFeel*, TcxLookAndFeelValues) {
  if (HandleAllocated()) Invalidate();
}

void TcxCustomInnerListBox::CreateScrollBars() {
  for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
    auto& bar = FScrollBars[Ord(kind)] = New<TcxScrollBar>(nullptr);
    bar->SetKind(kind);
    bar->SetVisible(false);
    bar->SetCtl3D(false);
    bar->GetLookAndFeel()->SetMasterLookAndFeel(GetLookAndFeel());
    bar->OnScroll = {this, kind == sbVertical ? &Self::VScrollBarScroll : &Self::HScrollBarScroll};
  }
}

void TcxCustomInnerListBox::UpdateScrollBars() {
  if (IsDestroying() || FUpdatingScrollBars || FRedrawLocked || !UsesOwnScrollBars()) return;
  const ScopedValue updating(FUpdatingScrollBars, true);
  for (const auto& bar : FScrollBars) {
    PlaceScrollBar(*bar);
    if (bar->GetVisible()) MirrorScrollRange(GetHandle(), *bar);
  }
  // The system paints its own corner when the bars first show and when the list box is resized;
  // either moves the grip, and only once the bars are placed is its new place known.
  const TRect grip = GetSizeGripRect();
  if (std::exchange(FSizeGripBounds, grip) != grip) RepaintSizeGrip(*this, grip);
}

void TcxCustomInnerListBox::PlaceScrollBar(TcxScrollBar& scrollBar) {
  TWinControl* parent = GetParent();
  const auto info = QueryScrollBarInfo(GetWindowHandle(), scrollBar.GetKind());
  TRect bounds;
  if (parent && GetVisible() && info && IsNativeScrollBarShown(*info)) {
    scrollBar.SetEnabled(IsNativeScrollBarAvailable(*info) && parent->GetEnabled());
    bounds = MapNativeScrollBarBounds(info->rcScrollBar, *parent, GetBoundsRect().Size());
  }
  scrollBar.SetBoundsRect(bounds);
  if (!bounds.IsEmpty() && (!scrollBar.GetVisible() || scrollBar.GetParent() != parent)) {
    scrollBar.SetParent(parent);
    scrollBar.BringToFront();
  }
  scrollBar.SetVisible(!bounds.IsEmpty());
}

void TcxCustomInnerListBox::HScrollBarScroll(TObject*, TScrollCode code, int& position) {
  ::CallWindowProcW(GetDefWndProc(), GetHandle(), WM_HSCROLL, MAKEWPARAM(Ord(code), position),
                    ToLParam(GetHScrollBar()->GetWindowHandle()));
  position = ::GetScrollPos(GetHandle(), SB_HORZ);
}

void TcxCustomInnerListBox::VScrollBarScroll(TObject*, TScrollCode code, int& position) {
  // A scroll message has only 16 bits for the position.
  if (code == scLineUp || code == scLineDown || code == scPosition || code == scTrack) {
    SetTopIndex(position);
  } else {
    ::CallWindowProcW(GetDefWndProc(), GetHandle(), WM_VSCROLL, Ord(code),
                      ToLParam(GetVScrollBar()->GetWindowHandle()));
  }
  position = ::GetScrollPos(GetHandle(), SB_VERT);
}

TRect TcxCustomInnerListBox::GetSizeGripRect() const {
  return ui::GetSizeGripRect(*this, GetHScrollBar(), GetVScrollBar());
}

void TcxCustomInnerListBox::DrawSizeGrip(HDC dc) const {
  const TColor color = FContainer ? FContainer->LookAndFeelPainter().SizeGripColor() : clBtnFace;
  FillSolidRect(dc, GetSizeGripRect(), color);
}

void TcxCustomInnerListBox::WndProc(TMessage& message) {
  if (HasLiveContainer() && FContainer->HandleInnerControlMessage(message)) return;
  if (message.Msg == WM_LBUTTONDOWN) return HandleLeftButtonDown(message);
  Inherited::WndProc(message);
  if (MayChangeScrollBars(message.Msg)) UpdateScrollBars();
}

// The container is what gets dragged, and a press on a selection of several keeps that selection.
void TcxCustomInnerListBox::HandleLeftButtonDown(TMessage& message) {
  if (!FContainer || GetDragMode() != dmAutomatic || FContainer->IsDesigning()) {
    return Inherited::WndProc(message);
  }
  SetDragMode(dmManual);
  const ScopeExit restore([this] { SetDragMode(dmAutomatic); });
  const TShiftState keys = KeysToShiftState(message.WParam) * TShiftState{ssCtrl, ssShift};
  const int index = ItemAtPos(message.Pos(), true);
  if (GetMultiSelect() && keys != ssShift && index >= 0 && GetSelected(index)) {
    return FContainer->BeginDrag(false);
  }
  Inherited::WndProc(message);
  if (HasLiveContainer() && (!GetMultiSelect() || keys.IsEmpty())) FContainer->BeginDrag(false);
}

void TcxCustomInnerListBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_PRINTCLIENT) return DefaultHandler(message);
  if (message.Msg == WM_PRINT && UsesOwnScrollBars() && (message.LParam & PRF_NONCLIENT)) {
    message.LParam &= ~PRF_NONCLIENT;
    DrawSizeGrip(message.WParamAs<HDC>());
  }
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  switch (message.Msg) {
    case WM_GETDLGCODE:
      if (FContainer) message.Result |= DLGC_WANTCHARS;
      if (FContainer && !GetCurrentShiftState().Contains(ssCtrl)) message.Result |= DLGC_WANTTAB;
      break;
    case WM_KILLFOCUS:
      if (HasLiveContainer()) FContainer->FocusChanged();
      break;
    case WM_SETFOCUS:
      if (HasLiveContainer() && message.WParamAs<HWND>() != FContainer->GetWindowHandle()) {
        FContainer->FocusChanged();
      }
      break;
    case WM_NCPAINT:
      if (!GetSizeGripRect().IsEmpty()) DrawSizeGrip(WindowDC(GetHandle()));
      break;
    case WM_SETREDRAW:
      FRedrawLocked = !message.WParam;
      break;
    case CM_MOUSEENTER:
      return MouseEnter(message.LParam ? message.LParamAs<TControl*>() : this);
    case CM_MOUSELEAVE:
      return MouseLeave(message.LParam ? message.LParamAs<TControl*>() : this);
  }
}

void TcxCustomInnerListBox::DefaultHandler(TMessage& message) {
  if (!FContainer || !FContainer->TryInnerControlDefaultHandler(message)) {
    Inherited::DefaultHandler(message);
  }
}

void TcxCustomInnerListBox::Click() {
  const KeepAlive pin(this);
  Inherited::Click();
  if (IsDestroying()) return;
  GetVScrollBar()->SetPosition(GetTopIndex());
  if (FContainer) FContainer->Click();
}

void TcxCustomInnerListBox::DblClick() {
  Inherited::DblClick();
  if (FContainer) FContainer->DblClick();
}

void TcxCustomInnerListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  if (FContainer) FContainer->InnerControlMouseDown(button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerListBox::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (FContainer) FContainer->MouseMove(shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (FContainer) FContainer->MouseUp(button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerListBox::MouseLeave(TControl* control) {
  if (FContainer) FContainer->RefreshContainerAtCursor(true);
}

bool TcxCustomInnerListBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  return (FContainer && FContainer->DoMouseWheel(shift, wheelDelta, mousePos)) ||
         Inherited::DoMouseWheel(shift, wheelDelta, mousePos);
}

void TcxCustomInnerListBox::DragOver(TObject* source, int x, int y, TDragState state,
                                     bool& accept) {
  if (!FContainer) return Inherited::DragOver(source, x, y, state, accept);
  FContainer->DragOver(source, x + GetLeft(), y + GetTop(), state, accept);
}

void TcxCustomInnerListBox::DragDrop(TObject* source, int x, int y) {
  if (!FContainer) return Inherited::DragDrop(source, x, y);
  FContainer->DragDrop(source, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerListBox::KeyDown(WORD& key, TShiftState shift) {
  if (FContainer) FContainer->KeyDown(key, shift);
  if (key != 0 && !IsDestroying()) Inherited::KeyDown(key, shift);
}

void TcxCustomInnerListBox::KeyUp(WORD& key, TShiftState shift) {
  if (key == VK_TAB) key = 0;
  if (key != 0 && FContainer) FContainer->KeyUp(key, shift);
  if (key != 0 && !IsDestroying()) Inherited::KeyUp(key, shift);
}

void TcxCustomInnerListBox::KeyPress(wchar_t& key) {
  if (key == VK_TAB) key = 0;
  if (key != 0 && FContainer) FContainer->KeyPress(key);
  if (key == VK_RETURN) key = 0;
  if (key != 0 && !IsDestroying()) OnKeyPress(this, key);
  if (key != 0 && !IsDestroying()) DoAutoComplete(key);
}

void TcxCustomInnerListBox::DoAutoComplete(wchar_t& key) {
  if (!GetAutoComplete()) return;
  const DWORD now = ::GetTickCount();
  if (now - std::exchange(FPreviousKeyTime, now) >= GetAutoCompleteDelay()) FSearchText.clear();
  if (key == VK_BACK) {
    DropLastCharacter(FSearchText);
  } else {
    FSearchText += key;
  }
  if (key != VK_BACK && key != VK_RETURN && key != VK_ESCAPE) key = 0;

  const int index = FSearchText.empty() ? 0 : FindListItemByPrefix(FSearchText);
  if (index < 0 || index >= GetCount()) return;
  if (GetMultiSelect() && !FSearchText.empty()) {
    ClearSelection();
    SetSelected(index, true);
  }
  SetItemIndex(index);
  Click();
}

int TcxCustomInnerListBox::FindListItemByPrefix(const std::wstring& text) {
  if (IsVirtual()) return OnDataFind ? OnDataFind(this, text) : -1;
  return SendForInt(LB_FINDSTRING, static_cast<WPARAM>(-1), ToLParam(text.c_str()));
}

}  // namespace trovana::ui

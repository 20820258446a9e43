#include "trovana/ui/editors/text/edit_list_box.h"

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui {
namespace {

constexpr int kTextIndent = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditListBox)

void TcxCustomEditListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBorderStyle(bsNone);
}

TcxCustomTextEdit* TcxCustomEditListBox::GetEdit() const {
  return dynamic_cast<TcxCustomTextEdit*>(GetOwner());
}

bool TcxCustomEditListBox::IsVisible() const {
  return HandleAllocated() && ::IsWindowVisible(GetWindowHandle());
}

void TcxCustomEditListBox::SetItemCount(int count) {
  TStrings& items = GetItems();
  int present = items.GetCount();
  if (present == count) return;
  const UpdateLock lock(items);
  for (; present < count; ++present) items.Add({});
  for (; present > std::max(count, 0); --present) items.Delete(present - 1);
}

std::wstring TcxCustomEditListBox::GetItemText(int index) const { return GetItems().Get(index); }

int TcxCustomEditListBox::GetItemHeight(int) const { return cxFontTextHeight(GetFont(), L"Wg"); }

int TcxCustomEditListBox::GetHeight(int rowCount) const { return rowCount * GetItemHeight(-1); }

int TcxCustomEditListBox::GetItemWidth(int index) const {
  return cxFontTextWidth(GetFont(), GetItemText(index));
}

void TcxCustomEditListBox::SetScrollWidth(int value) {
  Inherited::SetScrollWidth(0);
  Inherited::SetScrollWidth(value);
}

void TcxCustomEditListBox::SetItemIndex(int value) {
  Inherited::SetItemIndex(value);
  Change();
}

void TcxCustomEditListBox::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  // The list is to look focused although the keys go to the editor.
  if (message.Msg == CM_SHOWINGCHANGED && GetShowing() && HandleAllocated()) {
    ::CallWindowProcW(GetDefWndProc(), GetWindowHandle(), WM_SETFOCUS, 0, 0);
  }
}

void TcxCustomEditListBox::Click() {
  Inherited::Click();
  if (!IsDestroying()) Change();
}

void TcxCustomEditListBox::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (!HotTrack || IsDestroying() || ::GetCapture() == GetWindowHandle()) return;
  const int index = ItemAtPos({x, y}, true);
  if (index != -1 && index != GetItemIndex()) SetItemIndex(index);
}

bool TcxCustomEditListBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (Inherited::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // The system's setting for a page at a time is a huge number of lines.
  const unsigned lines = std::min<unsigned>(Mouse().GetWheelScrollLines(), GetCount());
  for (unsigned line = 0; line < lines; ++line) {
    Send(WM_VSCROLL, wheelDelta > 0 ? SB_LINEUP : SB_LINEDOWN);
  }
  return true;
}

void TcxCustomEditListBox::Change() {
  UpdateScrollBars();
  OnSelectionChanged(this);
}

bool TcxCustomEditListBox::CanDrawFocusRect() const {
  const TcxCustomTextEdit* edit = GetEdit();
  return edit && IsListLike(edit->GetActiveProperties()->GetInputMode());
}

void TcxCustomEditListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (DoDrawItem(index, rect, state)) return;
  GetCanvas().FillRect(rect);
  if (index < 0 || index >= GetCount()) return;
  TRect textRect = rect;
  if (UseRightToLeftAlignment()) {
    textRect.Right -= kTextIndent;
  } else {
    textRect.Left += kTextIndent;
  }
  const std::wstring text = GetItemText(index);
  cxDrawText(GetCanvas().GetHandle(), text, textRect,
             DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
}

}  // namespace trovana::ui

#include "trovana/ui/grid/customization/popup_list_box.h"

#include <algorithm>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridPopupListBox)

void TcxGridPopupListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  FPopup = dynamic_cast<TcxCustomGridPopup*>(owner);
  InitStyle();
  if (FPopup) SetParent(FPopup);
}

void TcxGridPopupListBox::Destroy() {
  FCheckedList.clear();
  Inherited::Destroy();
}

void TcxGridPopupListBox::InitStyle() {
  if (FPopup && FPopup->GetGridView()) {
    GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(FPopup->GetGridView()->GetLookAndFeel());
  }
  SetListStyle(lbOwnerDrawFixed);
  for (TcxContainerStyle* style : {GetStyle(), GetStyleFocused(), GetStyleHot()}) {
    style->SetBorderStyle(cbsNone);
  }
  GetStyle()->SetHotTrack(false);
  GetStyle()->SetTransparentBorder(false);
  SetParentFont(true);
}

bool TcxGridPopupListBox::IsChecked(int index) const {
  return std::find(FCheckedList.begin(), FCheckedList.end(), index) != FCheckedList.end();
}

void TcxGridPopupListBox::SetChecked(int index, bool value) {
  auto found = std::find(FCheckedList.begin(), FCheckedList.end(), index);
  if ((found != FCheckedList.end()) == value) return;
  if (value) {
    FCheckedList.push_back(index);
  } else {
    FCheckedList.erase(found);
  }
  InvalidateEntry(index);
}

void TcxGridPopupListBox::SetCheckedIndexes(const std::vector<int>& indexes) {
  FCheckedList = indexes;
  Invalidate();
}

bool TcxGridPopupListBox::CanCheck(int index) {
  return index != -1 && ShowsCheck(index) && IsCheckable(index);
}

int TcxGridPopupListBox::GetCheckWidth() const {
  return GetStyle()->GetLookAndFeel()->GetPainter().CheckButtonSize().cx + 4;
}

int TcxGridPopupListBox::GetCheckHeight() const {
  return GetStyle()->GetLookAndFeel()->GetPainter().CheckButtonSize().cy + 4;
}

void TcxGridPopupListBox::SetPressedIndex(int index) {
  if (FPressedIndex == index) return;
  InvalidateEntry(std::exchange(FPressedIndex, index));
  InvalidateEntry(FPressedIndex);
}

void TcxGridPopupListBox::SetMultiSelect(bool value) {
  if (FMultiSelect == value) return;
  FMultiSelect = value;
  FCheckedList.clear();
}

void TcxGridPopupListBox::InvalidateEntry(int index) {
  if (index < 0 || index >= GetCount() || !GetInnerListBox()->HandleAllocated()) return;
  RECT rect = ItemRect(index).Moved(-GetInnerListBox()->GetLeft(), -GetInnerListBox()->GetTop());
  ::InvalidateRect(GetInnerListBox()->GetHandle(), &rect, false);
}

int TcxGridPopupListBox::GetItemHeightForFont() {
  TcxCanvas& canvas = GetWorkCanvas();
  canvas.SetFont(GetFont());
  int height = canvas.TextHeight(L"Qq") + 2 * FTextOffsetVert;
  if (FMultiSelect) height = std::max(height, GetCheckHeight());
  return height;
}

int TcxGridPopupListBox::GetVisibleCount(int count) {
  return FMaxVisibleCount > 0 && count >= FMaxVisibleCount ? FMaxVisibleCount : count;
}

void TcxGridPopupListBox::AdjustSize(const std::vector<std::wstring>* texts) {
  const std::vector<std::wstring> own = texts ? std::vector<std::wstring>() : GetItems().GetLines();
  const std::vector<std::wstring>& entries = texts ? *texts : own;
  const int count = static_cast<int>(entries.size());
  const int itemHeight = GetItemHeightForFont();
  SetItemHeight(itemHeight);
  const int visibleCount = GetVisibleCount(count);

  TcxCanvas& canvas = GetWorkCanvas();
  canvas.SetFont(GetFont());
  int width = 0;
  for (const std::wstring& text : entries) width = std::max(width, canvas.TextWidth(text));
  width += FTextOffsetLeft + FTextOffsetRight;
  if (FMultiSelect) width += GetCheckWidth();
  if (FMaxWidth > 0) width = std::min(width, FMaxWidth);
  if (visibleCount < count) width += ::GetSystemMetrics(SM_CXVSCROLL);
  FMinWidth = FPopup ? FPopup->GetMinWidth() : 0;
  width = std::max(width, FMinWidth);
  SetClientSize({width, visibleCount * itemHeight});
}

bool TcxGridPopupListBox::DoDrawItem(TcxCanvas& canvas, int index, TOwnerDrawState state,
                                     const TRect& rect) {
  if (Inherited::DoDrawItem(canvas, index, state, rect)) return true;
  DrawListItem(canvas, index, state, rect);
  return true;
}

void TcxGridPopupListBox::DrawListItem(TcxCanvas& canvas, int index, TOwnerDrawState state,
                                       TRect rect) {
  const TRect entry = rect;
  // Whatever the list drew there before goes: the check column takes the entry's background.
  canvas.FillRect(entry);
  TRect checkRect;
  if (ShowsCheck(index)) {
    checkRect = rect;
    rect.Left += GetCheckWidth();
    checkRect.Right = rect.Left;
    if (IsCheckable(index) && IsChecked(index)) {
      canvas.SetBrushColor(clHighlight);
      canvas.GetFont().SetColor(clHighlightText);
    }
  }
  DrawItemText(canvas, index, state, rect);
  if (CanCheck(index)) DrawCheck(canvas, index, state, checkRect);
  if (state.Contains(odFocused)) canvas.DrawFocusRect(entry);
}

void TcxGridPopupListBox::DrawCheck(TcxCanvas& canvas, int index, TOwnerDrawState state,
                                    const TRect& rect) {
  const TcxCustomLookAndFeelPainter& painter = GetStyle()->GetLookAndFeel()->GetPainter();
  const TSize size = painter.CheckButtonSize();
  const TPoint center = rect.Center();
  const TRect box(center.X - size.cx / 2, center.Y - size.cy / 2, center.X - size.cx / 2 + size.cx,
                  center.Y - size.cy / 2 + size.cy);
  TcxButtonState buttonState = cxbsNormal;
  if (state.Contains(odSelected) && state.Contains(odFocused)) {
    buttonState = index == FPressedIndex ? cxbsPressed : cxbsHot;
  }
  painter.DrawCheck(canvas, box, buttonState, IsChecked(index) ? cbsChecked : cbsUnchecked);
}

void TcxGridPopupListBox::DrawItemText(TcxCanvas& canvas, int index, TOwnerDrawState state,
                                       TRect rect) {
  canvas.FillRect(rect);
  rect.Left += FTextOffsetLeft;
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(GetItems().Get(index), rect, {cxAlignLeft, cxAlignVCenter, cxSingleLine});
  canvas.GetBrush().SetStyle(bsSolid);
}

void TcxGridPopupListBox::DoAction(int index) {
  if (index == -1) return;
  // An entry ticks only where it shows a check box.
  if (CanCheck(index)) {
    ToggleCheck(index);
  } else if (FPopup) {
    FPopup->ClosePopup();
  }
  OnAction(this, index);
}

void TcxGridPopupListBox::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  const int index = ItemAtPos({x, y}, true);
  if (index != -1 && index != GetItemIndex()) SetItemIndex(index);
  if (index != FPressedIndex) SetPressedIndex(-1);
}

void TcxGridPopupListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  SetPressedIndex(ItemAtPos({x, y}, true));
}

// A checkable entry acts only when released where it was pressed.
void TcxGridPopupListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  const int index = ItemAtPos({x, y}, true);
  const int pressed = FPressedIndex;
  SetPressedIndex(-1);
  if (index != -1 && (!CanCheck(index) || index == pressed)) DoAction(index);
}

void TcxGridPopupListBox::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  SetItemIndex(-1);
  SetPressedIndex(-1);
}

void TcxGridPopupListBox::KeyDown(WORD& key, TShiftState shift) {
  const WORD pressed = key;
  Inherited::KeyDown(key, shift);
  switch (pressed) {
    case VK_RETURN:
    case VK_SPACE:
      DoAction(GetItemIndex());
      break;
    case VK_ESCAPE:
      if (FPopup) FPopup->ClosePopup();
      break;
  }
}

}  // namespace trovana::ui

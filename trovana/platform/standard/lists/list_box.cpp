#include "trovana/platform/standard/lists/list_box.h"

#include <commctrl.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/lists/list_box_items.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(121, 97);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomListBox)

void TCustomListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

Owned<TWindowItems> TCustomListBox::CreateItems() { return New<TListBoxItems>(this); }

TListBoxItems& TCustomListBox::GetListItems() const {
  return static_cast<TListBoxItems&>(GetWindowItems());
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  const bool makesVirtual = value == lbVirtual || value == lbVirtualOwnerDraw;
  if (makesVirtual != IsVirtual()) {
    Clear();
    SetSorted(false);
  }
  SetAndRecreate(FStyle, value);
}

void TCustomListBox::SetSorted(bool value) { Inherited::SetSorted(value && !IsVirtual()); }

void TCustomListBox::SetCount(int value) {
  if (!IsVirtual()) throw EListError(L"Only a virtual list box can be given a count");
  GetListItems().SetVirtualCount(value);
}

bool TCustomListBox::GetSelected(int index) const { return GetListItems().GetSelected(index); }

void TCustomListBox::SetSelected(int index, bool value) {
  GetListItems().SetSelected(index, value);
}

int TCustomListBox::GetSelCount() const {
  if (!FMultiSelect) return GetItemIndex() >= 0 ? 1 : 0;
  int selected = 0;
  for (int index = GetCount() - 1; index >= 0; --index) selected += GetSelected(index);
  return selected;
}

void TCustomListBox::ClearSelection() {
  if (!FMultiSelect) return SetItemIndex(-1);
  for (int index = GetCount() - 1; index >= 0; --index) {
    if (GetSelected(index)) SetSelected(index, false);
  }
}

int TCustomListBox::GetTopIndex() const {
  return HandleAllocated() ? SendForInt(LB_GETTOPINDEX) : FSavedTopIndex;
}

void TCustomListBox::SetTopIndex(int value) {
  FSavedTopIndex = std::max(value, 0);
  Tell(LB_SETTOPINDEX, FSavedTopIndex);
}

void TCustomListBox::SetScrollWidth(int value) {
  FScrollWidth = std::max(value, 0);
  Tell(LB_SETHORIZONTALEXTENT, FScrollWidth);
}

int TCustomListBox::ItemAtPos(TPoint position, bool existing) const {
  const TRect client = GetClientRect();
  if (!client.Contains(position)) return -1;
  const int count = GetCount();
  for (int index = GetTopIndex(); index < count; ++index) {
    const TRect rect = ItemRect(index);
    if (rect.Contains(position)) return index;
    if (rect.Top >= client.Bottom || rect.Left >= client.Right) break;
  }
  return existing ? -1 : count;
}

TRect TCustomListBox::ItemRect(int index) const {
  const int count = GetCount();
  if (index < 0 || index > count) return {};
  if (count == 0) return {0, 0, GetClientWidth(), GetItemHeight()};
  TRect rect;
  Send(LB_GETITEMRECT, std::min(index, count - 1), ToLParam(rect.Native()));
  return index == count ? rect.Moved(0, rect.Height()) : rect;
}

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // The window of a plain virtual list is owner-drawn too, but that is not the handler's business.
  const ScopedValue handler(OnDrawItem, FStyle == lbVirtual ? TDrawItemEvent() : OnDrawItem, this);
  Inherited::DrawItem(index, rect, state);
}

void TCustomListBox::KeyPress(wchar_t& key) {
  Inherited::KeyPress(key);
  const bool togglesLine = key == L' ' && FMultiSelect;
  if (!FAutoComplete || IsDestroying() || togglesLine || (key < L' ' && key != VK_BACK)) return;
  TypeAhead(std::exchange(key, 0));
}

void TCustomListBox::TypeAhead(wchar_t key) {
  const DWORD now = ::GetTickCount();
  if (now - std::exchange(FLastTypedAt, now) >= FAutoCompleteDelay) FTyped.clear();
  if (key != VK_BACK) {
    FTyped += key;
  } else if (!FTyped.empty()) {
    FTyped.pop_back();
  }
  const int index = FTyped.empty() ? -1 : FindTyped();
  if (index < 0 || (index == GetItemIndex() && GetSelected(index))) return;
  if (FMultiSelect && FExtendedSelect) {
    ClearSelection();
    SetSelected(index, true);
  }
  SetItemIndex(index);
  Click();
}

// A single letter moves on to the next line that starts with it; a longer text may stay on its
// line.
int TCustomListBox::FindTyped() const {
  if (IsVirtual() && OnDataFind) {
    const int index = GetItems().IndexOf(FTyped);
    return index < GetCount() ? index : -1;
  }
  const int count = GetCount();
  const int first = FTyped.size() == 1 ? GetItemIndex() + 1 : std::max(GetItemIndex(), 0);
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (LocaleStartsText(GetItems().Get(index), FTyped)) return index;
  }
  return -1;
}

void TCustomListBox::UpdateColumnWidth() {
  if (FColumns > 0) Tell(LB_SETCOLUMNWIDTH, std::max(GetClientWidth() / FColumns, 1));
}

void TCustomListBox::UpdateItemHeight() {
  if (FStyle != lbStandard && FStyle != lbOwnerDrawVariable) {
    Tell(LB_SETITEMHEIGHT, 0, GetItemHeight());
  }
}

void TCustomListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.WParamHi() == LBN_SELCHANGE) Click();
      if (message.WParamHi() == LBN_DBLCLK) DblClick();
      break;
    case WM_SIZE:
      Inherited::Dispatch(message);
      UpdateColumnWidth();
      break;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      UpdateItemHeight();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  static constexpr DWORD kStyles[] = {
      LBS_HASSTRINGS, LBS_HASSTRINGS | LBS_OWNERDRAWFIXED, LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE,
      LBS_NODATA | LBS_OWNERDRAWFIXED, LBS_NODATA | LBS_OWNERDRAWFIXED};
  Inherited::CreateParams(params);
  CreateSubClass(params, WC_LISTBOXW);
  params.Style |= WS_HSCROLL | WS_VSCROLL | LBS_NOTIFY | kStyles[Ord(FStyle)];
  if (GetSorted()) params.Style |= LBS_SORT;
  if (FMultiSelect) params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (!FIntegralHeight) params.Style |= LBS_NOINTEGRALHEIGHT;
  if (FColumns > 0) params.Style |= LBS_MULTICOLUMN;
  if (FTabWidth > 0) params.Style |= LBS_USETABSTOPS;
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomListBox::CreateWnd() {
  const TRect bounds = GetBoundsRect();
  Inherited::CreateWnd();
  // The system grows a new list box by its border.
  ::SetWindowPos(GetHandle(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  if (FTabWidth > 0) Send(LB_SETTABSTOPS, 1, ToLParam(&FTabWidth));
  Send(LB_SETHORIZONTALEXTENT, FScrollWidth);
  UpdateColumnWidth();
  UpdateItemHeight();
  GetWindowItems().MoveIntoWindow();
  if (FSavedTopIndex > 0) Send(LB_SETTOPINDEX, FSavedTopIndex);
}

void TCustomListBox::DestroyWnd() {
  FSavedTopIndex = GetTopIndex();
  Inherited::DestroyWnd();
}

TROVANA_DEFINE_CLASS(TListBox)

void TListBox::Publish(PropertyTable<Self>& table) {
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(lbStandard);
  table.Add("AutoComplete", &Self::GetAutoComplete, &Self::SetAutoComplete).Default(true);
  table.Add("AutoCompleteDelay", &Self::GetAutoCompleteDelay, &Self::SetAutoCompleteDelay)
      .Default(kDefaultAutoCompleteDelay);
  table.Expose("BorderStyle");
  table.Add("Columns", &Self::GetColumns, &Self::SetColumns).Default(0);
  table.Add("ExtendedSelect", &Self::GetExtendedSelect, &Self::SetExtendedSelect).Default(true);
  table.Add("IntegralHeight", &Self::GetIntegralHeight, &Self::SetIntegralHeight).Default(false);
  table.Add("MultiSelect", &Self::GetMultiSelect, &Self::SetMultiSelect).Default(false);
  table.Add("ScrollWidth", &Self::GetScrollWidth, &Self::SetScrollWidth).Default(0);
  table.Add("TabWidth", &Self::GetTabWidth, &Self::SetTabWidth).Default(0);
  table.Include(PublishListProperties);
  table.Add("OnData", &Self::OnData);
  table.Add("OnDataFind", &Self::OnDataFind);
  table.Add("OnDataObject", &Self::OnDataObject);
}

}  // namespace trovana

#include "trovana/platform/standard/views/list_view.h"

#include <commctrl.h>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/header_control.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(250, 150);

}  // namespace

TROVANA_DEFINE_CLASS(TListItem)
TROVANA_DEFINE_CLASS(TListItems)

void TListItem::Publish(PropertyTable<Self>& table) {
  table.Add("SubItems", &Self::GetSubItems, &Self::SetSubItems);
}

void TListItem::Create(TCollection* collection) {
  FSubItems = New<TStringList>();
  FSubItems->OnChange = {this, &Self::SubItemsChanged};
  Inherited::Create(collection);
}

void TListItem::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TListItem*>(source)) SetSubItems(*other->FSubItems);
}

TListItem* TListItems::Add(std::wstring_view text, const std::vector<std::wstring>& subItems) {
  const UpdateLock lock(*this);
  auto* item = As<TListItem>(Inherited::Add());
  item->SetText(text);
  item->GetSubItems().SetLines(subItems);
  return item;
}

TROVANA_DEFINE_CLASS(TListView)

void TListView::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"BorderStyle", "OnDblClick"});
  table.Add("Columns", &Self::GetColumns, &Self::SetColumns);
  table.Add("Items", &Self::GetItems, &Self::SetItems);
  table.Add("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Default(-1);
  table.Add("LargeImages", &Self::GetLargeImages, &Self::SetLargeImages);
  table.Add("RowSelect", &Self::GetRowSelect, &Self::SetRowSelect).Default(false);
  table.Add("SmallImages", &Self::GetSmallImages, &Self::SetSmallImages);
  table.Add("ViewStyle", &Self::GetViewStyle, &Self::SetViewStyle).Default(vsIcon);
  table.Add("OnChange", &Self::OnChange);
  table.Add("OnColumnClick", &Self::OnColumnClick);
}

void TListView::Create(TComponent* owner) {
  FItems = New<TListItems>(this);
  FItems->OnUpdate = {this, &Self::ShowItems};
  FColumns = New<TSections>(this);
  FColumns->OnUpdate = {this, &Self::ShowColumns};
  Inherited::Create(owner);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TListView::SetItemIndex(int value) {
  FSelected = HasIndex(FItems->GetItems(), value) ? FItems->GetItem(value) : nullptr;
  ShowItems(nullptr);
  if (FSelected) Tell(LVM_ENSUREVISIBLE, value);
}

// The window holds only the number of items and asks for their texts.
void TListView::ShowItems(TCollectionItem* changed) {
  if (!HandleAllocated()) return;
  Invalidate();
  if (changed) return;
  const ScopedValue updating(FUpdatingWindow, true);
  Send(LVM_SETITEMCOUNT, FItems->GetCount(), LVSICF_NOSCROLL);
  LVITEMW item{.stateMask = LVIS_SELECTED | LVIS_FOCUSED};
  Send(LVM_SETITEMSTATE, -1, ToLParam(&item));
  item.state = item.stateMask;
  if (GetItemIndex() >= 0) Send(LVM_SETITEMSTATE, GetItemIndex(), ToLParam(&item));
}

void TListView::ShowColumns(TCollectionItem* changed) {
  if (!HandleAllocated() || FUpdatingWindow) return;
  const ScopedValue updating(FUpdatingWindow, true);
  while (!changed && Send(LVM_DELETECOLUMN, 0)) continue;
  for (int index = 0; index < FColumns->GetCount(); ++index) {
    const TSection* section = FColumns->GetItem(index);
    if (changed && changed != section) continue;
    std::wstring text = section->GetText();
    LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                     .fmt = ColumnFormatOf(*section, GetSmallImages()),
                     .cx = section->GetWidth(),
                     .pszText = text.data(),
                     .iImage = section->GetImageIndex()};
    if (column.fmt & LVCFMT_IMAGE) column.mask |= LVCF_IMAGE;
    Send(changed ? LVM_SETCOLUMNW : LVM_INSERTCOLUMNW, index, ToLParam(&column));
  }
}

void TListView::ReadColumnWidths() {
  if (FUpdatingWindow || FViewStyle != vsReport || FColumns->GetUpdateCount() > 0) return;
  const ScopedValue updating(FUpdatingWindow, true);
  for (int index = 0; index < FColumns->GetCount(); ++index) {
    FColumns->GetItem(index)->SetWidth(SendForInt(LVM_GETCOLUMNWIDTH, index));
  }
}

void TListView::ReadSelection() {
  if (FUpdatingWindow) return;
  const int index = SendForInt(LVM_GETNEXTITEM, -1, LVNI_SELECTED);
  TListItem* item = HasIndex(FItems->GetItems(), index) ? FItems->GetItem(index) : nullptr;
  if (item == FSelected) return;
  FSelected = item;
  OnChange(this);
}

void TListView::AnswerText(TMessage& message) {
  LVITEMW& request = message.LParamAs<NMLVDISPINFOW*>()->item;
  if (!HasIndex(FItems->GetItems(), request.iItem)) return;
  const TListItem& item = *FItems->GetItem(request.iItem);
  if (request.iSubItem == 0) request.iImage = item.GetImageIndex();
  if (!(request.mask & LVIF_TEXT) || request.iSubItem > item.GetSubItems().GetCount()) return;
  const std::wstring text =
      request.iSubItem == 0 ? item.GetText() : item.GetSubItems().Get(request.iSubItem - 1);
  ::lstrcpynW(request.pszText, text.c_str(), request.cchTextMax);
}

void TListView::HandleNotify(TMessage& message) {
  switch (static_cast<int>(message.LParamAs<NMHDR*>()->code)) {
    case static_cast<int>(LVN_GETDISPINFOW):
      return AnswerText(message);
    case static_cast<int>(LVN_ITEMCHANGED):
      return ReadSelection();
    case static_cast<int>(LVN_ODFINDITEMW):
      message.Result = FindTyped(message);
      return;
    case static_cast<int>(LVN_COLUMNCLICK):
      return OnColumnClick(this, FColumns->GetItem(message.LParamAs<NMLISTVIEW*>()->iSubItem));
    case static_cast<int>(NM_CLICK):
      return Click();
    case static_cast<int>(NM_DBLCLK):
      return DblClick();
    default:
      return;
  }
}

int TListView::FindTyped(const TMessage& message) const {
  const auto& request = *message.LParamAs<NMLVFINDITEMW*>();
  if (!(request.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL))) return -1;
  const int count = FItems->GetCount();
  for (int step = 0; step < count; ++step) {
    const int index = (std::max(request.iStart, 0) + step) % count;
    if (LocaleStartsText(FItems->GetItem(index)->GetText(), request.lvfi.psz)) return index;
  }
  return -1;
}

void TListView::Dispatch(TMessage& message) {
  if (message.Msg == CN_NOTIFY) return HandleNotify(message);
  Inherited::Dispatch(message);
  if (message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED) ApplyColors();
  if (message.Msg == WM_NOTIFY && message.LParamAs<NMHDR*>()->code == HDN_ITEMCHANGEDW) {
    ReadColumnWidths();
  }
}

void TListView::ApplyColors() {
  Tell(LVM_SETBKCOLOR, 0, ColorToRGB(GetColor()));
  Tell(LVM_SETTEXTBKCOLOR, 0, ColorToRGB(GetColor()));
  Tell(LVM_SETTEXTCOLOR, 0, ColorToRGB(GetFont().GetColor()));
}

void TListView::ApplyImages() {
  Send(LVM_SETIMAGELIST, LVSIL_SMALL, ImagesParam(FSmallImages));
  Send(LVM_SETIMAGELIST, LVSIL_NORMAL, ImagesParam(FLargeImages));
  ShowColumns(nullptr);
}

void TListView::CreateParams(TCreateParams& params) {
  static constexpr DWORD kViews[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, WC_LISTVIEWW, ICC_LISTVIEW_CLASSES);
  params.Style |= WS_CLIPCHILDREN | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                  LVS_SHAREIMAGELISTS | kViews[Ord(FViewStyle)];
}

void TListView::CreateWnd() {
  Inherited::CreateWnd();
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, FRowSelect ? LVS_EX_FULLROWSELECT : 0);
  ApplyColors();
  ApplyImages();
  SetItemIndex(GetItemIndex());
}

}  // namespace trovana

#include "trovana/ui/grid/records/items/item_options.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableItemCustomOptions)

TcxCustomGridTableView* TcxCustomGridTableItemCustomOptions::GetGridView() const {
  return FItem->GetGridView();
}

TPersistent* TcxCustomGridTableItemCustomOptions::GetOwner() const { return FItem; }

void TcxCustomGridTableItemCustomOptions::Assign(const TPersistent* source) {
  if (dynamic_cast<const TcxCustomGridTableItemCustomOptions*>(source)) return;
  Inherited::Assign(source);
}

void TcxCustomGridTableItemCustomOptions::Changed(TcxGridChangeScope scope) {
  FItem->Changed(scope);
}

TROVANA_DEFINE_CLASS(TcxCustomGridTableItemOptions)

void TcxCustomGridTableItemOptions::Publish(PropertyTable<Self>& table) {
  table.Add("Editing", &Self::GetEditing, &Self::SetEditing).Default(true);
  table.Add("Filtering", &Self::GetFiltering, &Self::SetFiltering).Default(true);
  table
      .Add("FilteringFilteredItemsList", &Self::GetFilteringFilteredItemsList,
           &Self::SetFilteringFilteredItemsList)
      .Default(true);
  table
      .Add("FilteringMRUItemsList", &Self::GetFilteringMRUItemsList,
           &Self::SetFilteringMRUItemsList)
      .Default(true);
  table.Add("FilteringPopup", &Self::GetFilteringPopup, &Self::SetFilteringPopup).Default(true);
  table
      .Add("FilteringPopupMultiSelect", &Self::GetFilteringPopupMultiSelect,
           &Self::SetFilteringPopupMultiSelect)
      .Default(true);
  table.Add("Focusing", &Self::GetFocusing, &Self::SetFocusing).Default(true);
  table.Offer("Grouping", &Self::GetGrouping, &Self::SetGrouping).Default(true);
  table
      .Add("IgnoreTimeForFiltering", &Self::GetIgnoreTimeForFiltering,
           &Self::SetIgnoreTimeForFiltering)
      .Default(true);
  table.Add("IncSearch", &Self::GetIncSearch, &Self::SetIncSearch).Default(true);
  table.Offer("Moving", &Self::GetMoving, &Self::SetMoving).Default(true);
  table.Offer("ShowCaption", &Self::GetShowCaption, &Self::SetShowCaption).Default(true);
  table.Add("ShowEditButtons", &Self::GetShowEditButtons, &Self::SetShowEditButtons)
      .Default(isebDefault);
  table.Offer("SortByDisplayText", &Self::GetSortByDisplayText, &Self::SetSortByDisplayText)
      .Default(isbtDefault);
  table.Offer("Sorting", &Self::GetSorting, &Self::SetSorting).Default(true);
}

void TcxCustomGridTableItemOptions::SetEditing(bool value) {
  if (value == FEditing) return;
  FEditing = value;
  if (!value && GetItem()->IsEditing()) GetItem()->SetEditing(false);
  Changed(gcsLayout);
}

void TcxCustomGridTableItemOptions::SetFiltering(bool value) {
  if (value == FFiltering) return;
  FFiltering = value;
  if (TcxCustomGridTableView* view = GetGridView()) view->RefreshFilterableItemsList();
  Changed(gcsLayout);
}

void TcxCustomGridTableItemOptions::SetFocusing(bool value) {
  if (value == FFocusing) return;
  FFocusing = value;
  if (!value && GetItem()->IsFocused()) GetItem()->SetFocused(false);
  Changed(gcsProperty);
}

void TcxCustomGridTableItemOptions::SetIgnoreTimeForFiltering(bool value) {
  if (value == FIgnoreTimeForFiltering) return;
  FIgnoreTimeForFiltering = value;
  if (TcxCustomDataController* dataController = GetItem()->GetDataController()) {
    dataController->Refresh();
  }
}

void TcxCustomGridTableItemOptions::SetIncSearch(bool value) {
  if (value == FIncSearch) return;
  FIncSearch = value;
  if (!value && GetItem()->IsIncSearching()) {
    GetItem()->GetController()->CancelIncSearching();
  }
  Changed(gcsProperty);
}

void TcxCustomGridTableItemOptions::SetShowCaption(bool value) {
  if (value == FShowCaption) return;
  BeforeShowCaptionChange();
  FShowCaption = value;
  Changed(gcsSize);
}

void TcxCustomGridTableItemOptions::SetSortByDisplayText(TcxGridItemSortByDisplayText value) {
  if (value == FSortByDisplayText) return;
  FSortByDisplayText = value;
  if (TcxCustomDataController* dataController = GetItem()->GetDataController()) {
    dataController->Refresh();
  }
}

void TcxCustomGridTableItemOptions::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableItemOptions*>(source)) {
    SetEditing(other->GetEditing());
    SetFiltering(other->GetFiltering());
    SetFilteringFilteredItemsList(other->GetFilteringFilteredItemsList());
    SetFilteringMRUItemsList(other->GetFilteringMRUItemsList());
    SetFilteringPopup(other->GetFilteringPopup());
    SetFilteringPopupMultiSelect(other->GetFilteringPopupMultiSelect());
    SetFocusing(other->GetFocusing());
    SetGrouping(other->GetGrouping());
    SetIgnoreTimeForFiltering(other->GetIgnoreTimeForFiltering());
    SetIncSearch(other->GetIncSearch());
    SetMoving(other->GetMoving());
    SetShowCaption(other->GetShowCaption());
    SetShowEditButtons(other->GetShowEditButtons());
    SetSortByDisplayText(other->GetSortByDisplayText());
    SetSorting(other->GetSorting());
  }
  Inherited::Assign(source);
}

TROVANA_DEFINE_CLASS(TcxCustomGridTableItemStyles)

void TcxCustomGridTableItemStyles::Publish(PropertyTable<Self>& table) {
  table.Add("Content", &Self::GetContent, &Self::SetContent);
  table.Add("OnGetContentStyle", &Self::OnGetContentStyle);
}

TcxCustomGridTableItem* TcxCustomGridTableItemStyles::GetItem() const {
  return static_cast<TcxCustomGridTableItem*>(GetOwner());
}

TcxCustomGridView* TcxCustomGridTableItemStyles::GetGridView() const {
  return GetItem()->GetGridView();
}

void TcxCustomGridTableItemStyles::HandlerChanged() { GetItem()->Changed(gcsProperty); }

void TcxCustomGridTableItemStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const TcxCustomGridTableItemStyles*>(source);
  if (!other) return;
  SetContent(other->GetContent());
  OnGetContentStyle = other->OnGetContentStyle;
}

TcxPaintParams TcxCustomGridTableItemStyles::GetContentParams(TcxCustomGridRecord* record) {
  TcxStyle* style = nullptr;
  TcxCustomGridTableItem* item = GetItem();
  if (record) OnGetContentStyle(item->GetGridView(), record, item, style);
  return GetViewParams(kContent, record, style);
}

TcxPaintParams TcxCustomGridTableItemStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxCustomGridTableItem* item = GetItem();
  TcxCustomGridTableView* view = item->GetGridView();
  if (index != kContent || !view) return Inherited::GetDefaultViewParams(index, data);
  return view->GetStyles()->GetRecordContentParams(dynamic_cast<TcxCustomGridRecord*>(data), item);
}

}  // namespace trovana::ui

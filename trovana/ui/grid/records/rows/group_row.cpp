#include "trovana/ui/grid/records/rows/group_row.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kCaptionSeparator = L" : ";

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridGroupRow)

TcxCustomGridTableItem* TcxGridGroupRow::GetGroupedItem() const {
  TcxGridTableView* view = GetGridView();
  if (GetLevel() >= view->GetGroupedItemCount()) return nullptr;
  return view->GetGroupedItem(GetLevel());
}

bool TcxGridGroupRow::GroupsByDateRanges() const {
  const TcxCustomGridTableItem* item = GetGroupedItem();
  return item && GetViewData()->IsDateRangeItem(*item, TcxGridDataOperation::kGrouping);
}

bool TcxGridGroupRow::IsParent() const { return GetLevel() < GetGridView()->GetGroupedItemCount(); }

bool TcxGridGroupRow::GetExpandable() const {
  return !GetDataController()->GetOptions().Contains(dcoGroupsAlwaysExpanded);
}

std::wstring TcxGridGroupRow::GetDisplayText(int itemIndex) const {
  const TcxCustomGridTableItem* item = GetGroupedItem();
  if (!item || !GroupsByDateRanges()) return Inherited::GetDisplayText(itemIndex);
  return GetViewData()->GetDateRangeDisplayText(GetRecordIndex(), item->GetIndex(),
                                                TcxGridDataOperation::kGrouping);
}

std::wstring TcxGridGroupRow::GetDisplayCaption() const {
  const TcxCustomGridTableItem* item = GetGroupedItem();
  if (!item) return {};
  std::wstring caption = item->GetFilterCaption();
  if (!caption.empty()) caption += kCaptionSeparator;
  return caption + GetDisplayText(item->GetIndex());
}

std::wstring TcxGridGroupRow::GetDisplayTextWithSummary() const {
  std::wstring text = GetDisplayCaption();
  const std::wstring summary = GetDataController()->GetSummary().GetGroupSummaryText(GetIndex());
  if (!summary.empty()) text += L' ' + summary;
  return text;
}

Variant TcxGridGroupRow::GetGroupValue() const {
  const TcxCustomGridTableItem* item = GetGroupedItem();
  if (!item) return Variant::Null();
  const Variant value = GetValue(item->GetIndex());
  if (!GroupsByDateRanges()) return value;
  return GetViewData()->GetDateRangeValue(*item, value, TcxGridDataOperation::kGrouping);
}

TcxDataGroupSummaryItems* TcxGridGroupRow::GetGroupSummaryItems() const {
  return GetDataController()->GetSummary().GetGroupSummaryItemsForLevel(GetLevel());
}

bool TcxGridGroupRow::GetGroupSummaryInfo(TcxDataGroupSummaryItems*& items, Variant& values) const {
  return GetDataController()->GetSummary().GetGroupSummaryInfo(GetIndex(), items, values);
}

// Expanding rebuilds the rows, which frees this one: the row index is taken first.
void TcxGridGroupRow::DoExpand(bool recurse) {
  if (!recurse && GetExpanded()) return;
  const int rowIndex = GetIndex();
  GetDataController()->GetGroups().ChangeExpanding(rowIndex, true, recurse);
}

void TcxGridGroupRow::DoCollapse(bool recurse) {
  if (!recurse && !GetExpanded()) return;
  const int rowIndex = GetIndex();
  GetDataController()->GetGroups().ChangeExpanding(rowIndex, false, recurse);
}

ClassRef<TcxCustomGridRecordViewInfo> TcxGridGroupRow::GetViewInfoClass() const {
  return ClassOf<TcxGridGroupRowViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCacheItem> TcxGridGroupRow::GetViewInfoCacheItemClass() const {
  return ClassOf<TcxGridTableViewInfoCacheItem>();
}

}  // namespace trovana::ui

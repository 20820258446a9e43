#include "trovana/ui/grid/records/data/sorting_by_summary_engine.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/rows/quick_sort.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

Variant SummaryValueOf(const TcxDataGroupInfo& group, int index) {
  const Variant& values = group.SummaryValues;
  return values.IsArray() && index < values.Count() ? values[index] : Variant::Null();
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridSortingBySummaryEngine)

void TcxGridSortingBySummaryEngine::Sort() {
  TcxDataGroups& groups = GetDataControllerInfo().GetDataGroups();
  if (groups.GetCount() == 0) return;

  TcxDataGroupNode root;
  int index = 0;
  BuildTree(root, 0, index);
  BuildInfos();
  SortNode(root, 0);

  index = 0;
  for (const auto& child : root.Children) WriteNode(*child, index);
  groups.RecalculateRowIndexes();
}

void TcxGridSortingBySummaryEngine::BuildTree(TcxDataGroupNode& node, int level, int& index) {
  const TcxDataGroups& groups = GetDataControllerInfo().GetDataGroups();
  while (index < groups.GetCount() && groups.GetItem(index)->Level == level) {
    BuildTree(node.AddChild(groups.GetItem(index++)), level + 1, index);
  }
}

void TcxGridSortingBySummaryEngine::BuildInfos() {
  const TcxCustomDataController& controller = GetDataController();
  const int sortedItemIndex = controller.GetSortingBySummaryItemIndex();
  FInfos.clear();
  for (const TcxSortingFieldInfo& grouping : GetDataControllerInfo().GetGroupingFieldList()) {
    const auto* items = controller.GetSummary().GetGroupSummaryItemsForLevel(CountOf(FInfos));
    const TcxDataSummaryItem* item = items ? items->GetSortingSummaryItem() : nullptr;
    TcxSortingBySummaryInfo& info = FInfos.emplace_back();
    if (!item) continue;
    info.SummaryItemIndex = item->GetIndex();
    info.SortOrder =
        sortedItemIndex == -1 ? grouping.SortOrder : controller.GetItemSortOrder(sortedItemIndex);
  }
}

void TcxGridSortingBySummaryEngine::SortNode(TcxDataGroupNode& node, int level) {
  if (!HasIndex(FInfos, level)) return;
  if (FInfos[level].SummaryItemIndex != -1) {
    QuickSortPointerList(node.Children, 0, CountOf(node.Children) - 1,
                         [this](const auto& node1, const auto& node2) {
                           return CompareGroups(*node1->GroupInfo, *node2->GroupInfo);
                         });
  }
  for (const auto& child : node.Children) SortNode(*child, level + 1);
}

int TcxGridSortingBySummaryEngine::CompareGroups(const TcxDataGroupInfo& group1,
                                                 const TcxDataGroupInfo& group2) {
  const TcxSortingBySummaryInfo& info = FInfos[group1.Level];
  const int order = VarCompareWithArrays(SummaryValueOf(group1, info.SummaryItemIndex),
                                         SummaryValueOf(group2, info.SummaryItemIndex));
  if (order != 0) return info.SortOrder == soDescending ? -order : order;

  TcxCustomDataControllerInfo& rows = GetDataControllerInfo();
  const auto firstRecord = [&rows](const TcxDataGroupInfo& group) {
    return rows.GetRecordIndexAt(rows.GetDataGroups().GetFirstRecordListIndex(group));
  };
  return rows.CompareRecordsByTotalSortIndex(firstRecord(group1), firstRecord(group2),
                                             group1.Level);
}

void TcxGridSortingBySummaryEngine::WriteNode(const TcxDataGroupNode& node, int& index) {
  TcxDataGroups& groups = GetDataControllerInfo().GetDataGroups();
  TcxDataGroupInfo& group = *node.GroupInfo;
  groups.SetItem(index++, &group);
  if (groups.IsDeepest(group)) return;
  group.FirstIndex = index;
  for (const auto& child : node.Children) WriteNode(*child, index);
  group.LastIndex = index - 1;
}

}  // namespace trovana::ui

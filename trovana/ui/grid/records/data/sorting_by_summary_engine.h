#pragma once

#include <memory>
#include <vector>

#include "trovana/ui/data/controller/data_types.h"
#include "trovana/ui/data/summary/sorting_by_summary_engine.h"

namespace trovana::ui {

struct TcxDataGroupInfo;

// A group with the groups of the next level that lie in it; the root has no group.
struct TcxDataGroupNode {
  TcxDataGroupNode& AddChild(TcxDataGroupInfo* groupInfo) {
    Children.push_back(std::make_shared<TcxDataGroupNode>(TcxDataGroupNode{groupInfo, {}}));
    return *Children.back();
  }

  TcxDataGroupInfo* GroupInfo = nullptr;
  // Shared, because the sort copies its pivot.
  std::vector<std::shared_ptr<TcxDataGroupNode>> Children;
};

// Which summary orders the groups of one level, if any (-1), and in which direction.
struct TcxSortingBySummaryInfo {
  TcxDataSortOrder SortOrder = soNone;
  int SummaryItemIndex = -1;
};

// Orders sibling groups by the value of their level's sorting summary.
class TcxGridSortingBySummaryEngine : public TcxSortingBySummaryEngine {
  TROVANA_CLASS(TcxGridSortingBySummaryEngine, TcxSortingBySummaryEngine)

 public:
  void Sort() override;

 private:
  void BuildTree(TcxDataGroupNode& node, int level, int& index);
  void BuildInfos();
  void SortNode(TcxDataGroupNode& node, int level);
  int CompareGroups(const TcxDataGroupInfo& group1, const TcxDataGroupInfo& group2);
  void WriteNode(const TcxDataGroupNode& node, int& index);

  std::vector<TcxSortingBySummaryInfo> FInfos;
};

}  // namespace trovana::ui

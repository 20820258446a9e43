// How the row list filters, sorts and groups the records.
#include <algorithm>
#include <limits>
#include <numeric>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/rows/quick_sort.h"
#include "trovana/ui/data/rows/sort_keys.h"

namespace trovana::ui {
namespace {

// Decides, for a scope, how the listed fields compare, so that no comparison has to ask; the
// controller hears of the scope, to decide what its own comparisons need.
class ComparisonModes {
 public:
  ComparisonModes(TcxCustomDataController& controller, const TcxSortingFieldList& fields)
      : FController(&controller), FFields(fields) {
    std::vector<TcxFieldComparisonMode> modes;
    for (const TcxSortingFieldInfo& entry : fields)
      modes.push_back(ModeOf(controller, *entry.Field));
    controller.BeginComparisonPass(fields);
    for (int i = 0; i < fields.GetCount(); ++i) {
      fields.GetSortInfo(i).Field->SetComparisonMode(modes[i]);
    }
  }
  ComparisonModes(const ComparisonModes&) = delete;
  ComparisonModes& operator=(const ComparisonModes&) = delete;
  // A handler of a comparison may have freed the controller, and the fields with it.
  ~ComparisonModes() {
    if (!FController) return;
    for (const TcxSortingFieldInfo& entry : FFields) {
      entry.Field->SetComparisonMode(TcxFieldComparisonMode::kUndecided);
    }
    FController->EndComparisonPass();
  }

 private:
  static TcxFieldComparisonMode ModeOf(const TcxCustomDataController& controller,
                                       const TcxCustomDataField& field) {
    using enum TcxFieldComparisonMode;
    if (!controller.IsCompareByText(field)) return kByValue;
    return controller.IsSortByDisplayText(field) ? kByDisplayText : kAsText;
  }

  Link<TcxCustomDataController> FController;
  const TcxSortingFieldList& FFields;
};

struct KeyedRecord {
  uint64_t Key;
  int RecordIndex;

  auto operator<=>(const KeyedRecord&) const = default;  // NOLINT(modernize-use-nullptr)
};

// The edited record, if it is one that keeps its place among the others.
int GetPinnedRecord(const TcxCustomDataProvider& provider) {
  const bool pinned = provider.GetNextNeighbour() != kNoRecordIndex ||
                      provider.GetPrevNeighbour() != kNoRecordIndex;
  return pinned ? provider.GetEditingRecordIndex() : kNoRecordIndex;
}

}  // namespace

void TcxCustomDataControllerInfo::RebuildRecordList() {
  FListedRecordCount = FController.GetRecordCount();
  // A list still in storage order is the storage's indexes already, so that only its end changes:
  // a change to one record costs the same for any number of records.
  const int kept =
      FRecordListInStorageOrder ? std::min(GetRecordListCount(), FListedRecordCount) : 0;
  FRecordList.resize(FListedRecordCount);
  std::iota(FRecordList.begin() + kept, FRecordList.end(), kept);
  FRecordListInStorageOrder = true;
  FPositions.clear();
}

void TcxCustomDataControllerInfo::FilterRecordList() {
  const TcxDataFilterCriteria& criteria = FController.GetFilter();
  const bool byHandler = FController.HasFilterRecordHandler() && !FController.IsGridMode();
  const bool byText = FController.IsIncrementalFilter();
  const bool byCriteria = criteria.IsFiltering();
  if (!byHandler && !byText && !byCriteria) return;

  const int editedRecord = FController.GetProvider().GetEditingRecordIndex();
  std::vector<int> kept;
  for (int record = FListedRecordCount - 1; record >= 0; --record) {
    if (record == editedRecord) {
      kept.push_back(record);
      continue;
    }
    const bool handlerAccepts = !byHandler || FController.DoFilterRecord(record);
    // The handler may have freed the controller, and the filter with it.
    if (FController.FDestroying) return;
    if (handlerAccepts && (!byText || FController.DoIncrementalFilterRecord(record)) &&
        (!byCriteria || criteria.DoFilterRecord(record))) {
      kept.push_back(record);
    }
  }
  if (CountOf(kept) == FListedRecordCount) return;

  FRecordList.assign(kept.rbegin(), kept.rend());
  FRecordListInStorageOrder = false;
  FPositions.clear();
  FSelection->DropFilteredOut();
  if (std::exchange(FController.FCheckFocusAfterFilter, false)) {
    FController.FMarkers.FilterChanged = true;
  }
}

void TcxCustomDataControllerInfo::SortRecordList() {
  FTotalSorting.ClearEntries();
  FTotalSorting.AppendMissing(FGrouping);
  FTotalSorting.AppendMissing(FSorting);
  if (FController.IsGridMode() || FRecordList.empty()) return;
  // Rows that go with their owner are read in no order: as its items go, nothing is sorted anew.
  if (FController.IsOwnerDestroying()) return;

  const ComparisonModes modes(FController, FTotalSorting);
  FRecordListInStorageOrder = false;
  ScopeExit forgetPositions([this] { FPositions.clear(); });
  TcxCustomDataProvider& provider = FController.GetProvider();
  if (FController.IsProviderMode() && provider.IsSourceSorting()) {
    provider.SortBySource(FRecordList);
  } else if (!SortByKeys()) {
    SortPositions(0, GetRecordListCount() - 1);
  }
}

void TcxCustomDataControllerInfo::SortPositions(int first, int last) {
  QuickSortPointerList(FRecordList, first, last,
                       [this](int a, int b) { return CompareRecordsForSorting(a, b); });
}

// Orders the records by numbers taken from the first sorted field, which is much faster than
// comparing them. The real comparison then orders the records with equal numbers and checks every
// step from one number to the next, so a descendant that compares differently merely makes this
// answer false.
//
// Keys read as display texts raise the owner's handlers, which may free the sorted field, or the
// controller and its fields with it: no further key is read then, and nothing is read ahead.
bool TcxCustomDataControllerInfo::SortByKeys() {
  TSortKeyReader keyOf = [](int) { return 0; };
  if (FTotalSorting.GetCount() > 0) {
    keyOf = MakeSortKeyReader(FController, FTotalSorting.GetSortInfo(0));
  }
  if (!keyOf) return false;

  const TcxCustomDataField* sortedField =
      FTotalSorting.GetCount() > 0 ? FTotalSorting.GetSortInfo(0).Field : nullptr;
  const Link<const TcxCustomDataField> field(sortedField);
  const auto fieldFreed = [&] { return sortedField && !field; };
  const int pinned = GetPinnedRecord(FController.GetProvider());
  const int next = FController.GetProvider().GetNextNeighbour();
  const uint64_t pinnedKey =
      next != kNoRecordIndex ? keyOf(next) : std::numeric_limits<uint64_t>::max();
  if (fieldFreed()) return true;
  std::vector<KeyedRecord> keyed;
  keyed.reserve(FRecordList.size());
  for (int record : FRecordList) {
    keyed.push_back({record == pinned ? pinnedKey : keyOf(record), record});
    if (fieldFreed()) return true;
  }
  if (!std::is_sorted(keyed.begin(), keyed.end())) std::sort(keyed.begin(), keyed.end());
  std::ranges::transform(keyed, FRecordList.begin(), &KeyedRecord::RecordIndex);

  const auto followsInOrder = [&](int position) {
    ReadAhead(position, field);
    return CompareRecordsForSorting(FRecordList[position - 1], FRecordList[position]) <= 0;
  };
  for (int first = 0, end = 0; first < CountOf(keyed); first = end) {
    bool ordered = true;
    for (end = first + 1; end < CountOf(keyed) && keyed[end].Key == keyed[first].Key; ++end) {
      ordered = ordered && followsInOrder(end);
    }
    if (!ordered) SortPositions(first, end - 1);
    if (first > 0 && !followsInOrder(first)) return false;
  }
  return true;
}

// Once a handler of the comparison has freed the controller, or a field that the records are
// sorted by, the rest of the sort compares nothing.
int TcxCustomDataControllerInfo::CompareRecordsForSorting(int recordIndex1, int recordIndex2) {
  if (recordIndex1 == recordIndex2 || IsRebuildCutShort()) return 0;
  const TcxCustomDataProvider& provider = FController.GetProvider();
  const int pinned = GetPinnedRecord(provider);
  const int next = provider.GetNextNeighbour();
  if (recordIndex1 == pinned) {
    if (next == kNoRecordIndex) return 1;
    if (next == recordIndex2) return -1;
    recordIndex1 = next;
  } else if (recordIndex2 == pinned) {
    if (next == kNoRecordIndex) return -1;
    if (next == recordIndex1) return 1;
    recordIndex2 = next;
  }
  for (const TcxSortingFieldInfo& entry : FTotalSorting) {
    const int compare =
        FController.CompareRecordsBySortInfo(recordIndex1, recordIndex2, entry, dcpSorting);
    if (compare != 0 || IsRebuildCutShort()) return compare;
  }
  return FController.CompareRecordIndexes(recordIndex1, recordIndex2);
}

int TcxCustomDataControllerInfo::GetGroupingRecord(int recordIndex) const {
  const TcxCustomDataProvider& provider = FController.GetProvider();
  if (recordIndex != provider.GetEditingRecordIndex()) return recordIndex;
  if (provider.GetSavedRecordIndex() != 0) return provider.GetSavedRecordIndex();
  if (provider.GetNextNeighbour() != kNoRecordIndex) return provider.GetNextNeighbour();
  if (provider.GetPrevNeighbour() != kNoRecordIndex) return provider.GetPrevNeighbour();
  return recordIndex;
}

int TcxCustomDataControllerInfo::CompareRecordsByTotalSortIndex(int recordIndex1, int recordIndex2,
                                                                int sortIndex) {
  if (IsRebuildCutShort()) return 0;
  if (FController.GetProvider().GetEditingRecordIndex() != kNoRecordIndex) {
    recordIndex1 = GetGroupingRecord(recordIndex1);
    recordIndex2 = GetGroupingRecord(recordIndex2);
  }
  if (recordIndex1 == recordIndex2) return 0;
  return FController.CompareRecordsBySortInfo(recordIndex1, recordIndex2,
                                              FTotalSorting.GetSortInfo(sortIndex), dcpGrouping);
}

void TcxCustomDataControllerInfo::BuildGroups() {
  // Built aside, so that a failing comparison leaves no half-made tree.
  TcxDataGroups groups;
  for (const TcxSortingFieldInfo& entry : FGrouping) groups.AddLevelField(entry.Field);
  if (groups.GetLevelCount() > 0) SplitIntoGroups(groups);
  // A handler of the comparisons may have freed the controller, or a grouped field.
  if (IsRebuildCutShort()) return;
  // Read after the pass, as values rather than the display texts that the pass may compare.
  for (int i = 0; i < groups.GetCount(); ++i) {
    TcxDataGroupInfo& group = *groups.GetItem(i);
    const int record = GetGroupingRecord(FRecordList[groups.GetFirstRecordListIndex(group)]);
    group.Value = FController.GetComparisonValue(record, *groups.GetLevelField(group.Level));
  }
  groups.RecalculateRowIndexes();
  FGroups = std::move(groups);
  FGroupValuesStale = false;
}

void TcxCustomDataControllerInfo::SplitIntoGroups(TcxDataGroups& groups) {
  struct OpenGroup {
    TcxDataGroupInfo* Group = nullptr;
    int FirstRecord = -1;
  };
  const int levelCount = groups.GetLevelCount();
  std::vector<OpenGroup> open(levelCount);
  const ComparisonModes modes(FController, FTotalSorting);
  for (int position = 0; position < GetRecordListCount(); ++position) {
    if (IsRebuildCutShort()) return;
    const int record = FRecordList[position];
    ReadAhead(position, groups.GetLevelField(0));
    int level = 0;
    while (position > 0 && level < levelCount &&
           CompareRecordsByTotalSortIndex(open[level].FirstRecord, record, level) == 0) {
      ++level;
    }
    for (; level < levelCount; ++level) {
      TcxDataGroupInfo* group = groups.AddGroup();
      group->Level = level;
      group->FirstIndex = groups.IsDeepest(*group) ? position : groups.GetCount();
      open[level] = {group, record};
      for (int above = 0; above < level; ++above) {
        open[above].Group->LastIndex = groups.GetCount() - 1;
      }
    }
    open.back().Group->LastIndex = position;
  }
}

}  // namespace trovana::ui

// Runs random operations on a controller and on a naive model, and compares their rows.
#include <array>
#include <optional>
#include <random>

#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/rows/controller_info.h"

namespace trovana::ui {
namespace {

constexpr int kItemCount = 3;

// A cell is Null or a small number; the name item holds it as a text with a long common start.
using Cell = std::optional<int>;
using Record = std::array<Cell, kItemCount>;

Variant ValueOf(int item, Cell cell) {
  if (!cell) return Variant::Null();
  return item == kName ? Variant(L"record " + IntToStr(*cell)) : Variant(*cell - 2);
}

struct Model {
  struct Row {
    int Level;
    int RecordIndex;
    int SizeSum;

    bool operator==(const Row&) const = default;
  };

  // The rows with every group expanded.
  std::vector<Row> Rows() const {
    const std::vector<int> order = Order();
    std::vector<Row> rows;
    const int levelCount = CountOf(Grouped);
    for (int i = 0; i < CountOf(order); ++i) {
      for (int level = i == 0 ? 0 : CommonLevels(order[i - 1], order[i]); level < levelCount;
           ++level) {
        int sum = 0;
        for (int other : order) {
          const Cell size = Records[other][kSize];
          if (size && CommonLevels(order[i], other) > level)
            sum += ValueOf(kSize, size).ToInteger();
        }
        rows.push_back({level, order[i], sum});
      }
      rows.push_back({levelCount, order[i], 0});
    }
    return rows;
  }

  std::vector<int> Order() const {
    std::vector<int> order;
    for (int i = 0; i < CountOf(Records); ++i) {
      if (!Excluded || Records[i][Excluded->first] != Excluded->second) order.push_back(i);
    }
    std::vector<int> items = Grouped;
    items.insert(items.end(), Sorted.begin(), Sorted.end());
    std::ranges::stable_sort(order, [&](int a, int b) {
      for (int item : items) {
        const Cell x = Records[a][item];
        const Cell y = Records[b][item];
        if (x != y) return Orders[item] == soDescending ? y < x : x < y;
      }
      return false;
    });
    return order;
  }

  int CommonLevels(int a, int b) const {
    int level = 0;
    while (level < CountOf(Grouped) && Records[a][Grouped[level]] == Records[b][Grouped[level]]) {
      ++level;
    }
    return level;
  }

  std::vector<Record> Records;
  std::vector<int> Grouped;
  std::vector<int> Sorted;
  std::array<TcxDataSortOrder, kItemCount> Orders = {};
  std::optional<std::pair<int, Cell>> Excluded;
};

class ModelTest : public testing::TestWithParam<int> {
 protected:
  ModelTest() {
    FData->AddSampleColumns();
    FData->SetMultiSelect(true);
    FData->GetSummary().GetDefaultGroupSummaryItems().SetKindForItem(kSize, spGroup, skSum);
  }

  int Below(int limit) { return static_cast<int>(FRandom() % limit); }
  Cell AnyCell() { return Below(6) == 0 ? Cell() : Below(4); }

  void Change() {
    const int item = Below(kItemCount);
    const int count = CountOf(FModel.Records);
    switch (Below(count == 0 ? 1 : 8)) {
      case 0:
      case 1:
        return Insert(Below(count + 1));
      case 2:
        return Delete(Below(count));
      case 3:
      case 4:
        return Write(Below(count), item);
      case 5:
        return Sort(item, static_cast<TcxDataSortOrder>(Below(kEnumCount<TcxDataSortOrder>)));
      case 6:
        return Group(item, Below(kItemCount + 2) - 2);
      default:
        return Exclude(item, AnyCell());
    }
  }

  void Insert(int record) {
    FData->InsertRecord(record);
    InsertItem(FModel.Records, record, Record());
    for (int item = 0; item < kItemCount; ++item) Write(record, item);
  }

  void Delete(int record) {
    FData->DeleteRecord(record);
    TakeItem(FModel.Records, record);
  }

  void Write(int record, int item) {
    FData->SetValue(record, item, ValueOf(item, FModel.Records[record][item] = AnyCell()));
  }

  void Sort(int item, TcxDataSortOrder order) {
    FData->SetItemSortOrder(item, order);
    FModel.Orders[item] = order;
    if (!HasItem(FModel.Sorted, item)) FModel.Sorted.push_back(item);
    if (order == soNone) std::erase(FModel.Sorted, item);
  }

  void Group(int item, int level) {
    FData->GetGroups().ChangeItemGroupIndex(item, level);
    std::erase(FModel.Grouped, item);
    if (level >= 0) InsertItem(FModel.Grouped, std::min(level, CountOf(FModel.Grouped)), item);
  }

  void Exclude(int item, Cell cell) {
    FData->Filter(item, okNotEqual, ValueOf(item, cell));
    FModel.Excluded = {item, cell};
  }

  // What a user does between changes: none of it shows in the model unless an edit is posted.
  void Browse() {
    if (FData->GetRowCount() == 0) return;
    FData->ChangeRowSelection(Below(FData->GetRowCount()), Below(3) != 0);
    FData->ChangeFocusedRow(Below(FData->GetRowCount()));
    if (Below(2) == 0) Edit();
    if (FData->GetRowCount() == 0) return;
    FData->GetGroups().ChangeExpanding(Below(FData->GetRowCount()), Below(2), Below(2));
  }

  void Edit() {
    const bool inserts = Below(4) == 0;
    const std::vector<int> order = ShownRecords();
    if (inserts) FData->Insert();
    const int record = FData->GetFocusedRecordIndex();
    const int item = Below(kItemCount);
    const Cell cell = AnyCell();
    FData->SetEditValue(item, ValueOf(item, cell), evsValue);
    if (inserts) return FData->Cancel();
    ASSERT_EQ(ShownRecords(), order);
    if (Below(2) == 0) return FData->Cancel();
    FData->Post();
    FModel.Records[record][item] = cell;
  }

  std::vector<int> ShownRecords() const {
    std::vector<int> records;
    const TcxCustomDataControllerInfo& rows = FData->GetDataControllerInfo();
    for (int i = 0; i < rows.GetRecordListCount(); ++i) records.push_back(rows.GetRecordIndexAt(i));
    return records;
  }

  void CheckSelection() {
    int previous = -1;
    for (const TcxDataSelectionItem& item :
         FData->GetDataControllerInfo().GetSelection().GetItems()) {
      ASSERT_LT(std::exchange(previous, item.RowIndex), item.RowIndex);
      const TcxDataRowInfo row = FData->GetRowInfo(item.RowIndex);
      ASSERT_EQ(item.IsGroup(), row.Level < CountOf(FModel.Grouped));
      ASSERT_EQ(item.RecordIndex, item.IsGroup()
                                      ? FData->GetGroups().GetGroupIndexOfRow(item.RowIndex)
                                      : row.RecordIndex);
    }
    ASSERT_LT(FData->GetFocusedRowIndex(), FData->GetRowCount());
  }

  // Takes the controller's word for which groups are expanded.
  void CheckRows() {
    int rowIndex = 0;
    int visibleDepth = 0;
    for (const Model::Row& expected : FModel.Rows()) {
      if (expected.Level > visibleDepth) continue;
      ASSERT_LT(rowIndex, FData->GetRowCount());
      const TcxDataRowInfo row = FData->GetRowInfo(rowIndex);
      Model::Row actual = {row.Level, row.RecordIndex, 0};
      TcxDataGroupSummaryItems* items = nullptr;
      Variant sums;
      if (row.Level < CountOf(FModel.Grouped)) {
        ASSERT_TRUE(FData->GetSummary().GetGroupSummaryInfo(rowIndex, items, sums));
        actual.SizeSum = sums[0].ToInteger();
      }
      ASSERT_EQ(actual, expected) << "row " << rowIndex;
      visibleDepth = row.Level + row.Expanded;
      ++rowIndex;
    }
    ASSERT_EQ(rowIndex, FData->GetRowCount());
  }

  std::mt19937 FRandom{static_cast<uint32_t>(GetParam())};
  Owned<SampleController> FData = New<SampleController>(nullptr);
  Model FModel;
};

TEST_P(ModelTest, RowsMatchANaiveModel) {
  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    if (Below(4) == 0) {
      UpdateLock lock(*FData);
      for (int count = Below(6); count > 0; --count) Change();
    } else if (Below(2) == 0) {
      Change();
    } else {
      Browse();
    }
    CheckRows();
    CheckSelection();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, testing::Range(1, 9));

}  // namespace
}  // namespace trovana::ui

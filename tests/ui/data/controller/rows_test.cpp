#include <functional>
#include <numeric>

#include "tests/support/object_pages.h"
#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/ui/data/rows/quick_sort.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

using RowsTest = ControllerTest;

// Orders sizes by their distance from 30, which no key taken from the values foretells.
class MiddleFirstController : public SampleController {
  TROVANA_CLASS(MiddleFirstController, SampleController)

 public:
  int CompareByField(int record1, int record2, const TcxCustomDataField& field,
                     TcxDataComparePurpose) override {
    const auto distance = [&](int record) {
      return std::abs(GetFieldValue(record, field).ToInteger() - 30);
    };
    return distance(record1) - distance(record2);
  }
};

TROVANA_DEFINE_CLASS(MiddleFirstController)

// Owns a controller of sorted records, and takes its first item away as it goes, as a view does.
class TControllerOwner : public TComponent {
  TROVANA_CLASS(TControllerOwner, TComponent)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    Data = New<SampleController>(this);
    Data->AddSampleColumns();
    Data->AddRecords({{L"b", 1, 20}, {L"a", 2, 30}, {L"c", 3, 10}});
    Data->SetItemSortOrder(kName, soAscending);
    Data->SetItemSortOrder(kSize, soAscending);
  }
  void Destroy() override {
    Destroying();
    if (Data) Data->RemoveColumn(kName);
    Data.reset();
    Inherited::Destroy();
  }

  Owned<SampleController> Data;
};

TROVANA_DEFINE_CLASS(TControllerOwner)

TEST_F(RowsTest, SortingPrioritiesCanBeRearranged) {
  Data->SetItemSortOrder(kShelf, soDescending);
  EXPECT_EQ(Data->Rows(), "eel dog cat ant bee");
  Data->SetItemSortOrder(kName, soAscending);
  EXPECT_EQ(Data->Rows(), "eel cat dog ant bee");
  Data->SetItemSortingIndex(kName, 0);
  EXPECT_EQ(Data->Rows(), "ant bee cat dog eel");
  Data->SetItemSortingIndex(kName, -1);
  EXPECT_EQ(Data->GetItemSortingIndex(kName), -1);
  EXPECT_EQ(Data->Rows(), "eel dog cat ant bee");
  Data->SetItemSortingIndex(kName, 0);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Data->ClearSorting(true);
  EXPECT_EQ(Data->Rows(), "+3 +2 +1");
  Data->ClearSorting(false);
  EXPECT_EQ(Data->Rows(), "+1 +2 +3");
  EXPECT_EQ(Data->GetItemSortOrder(kShelf), soAscending);
}

TEST_F(RowsTest, OptionsSteerTheOrderOfTexts) {
  Data->SetRecordCount(0);
  Data->AddRecords({{L"b"}, {L"\u00e9"}, {L"B"}, {L"f"}, {L"a"}, {Variant::Null()}});
  Data->SetItemSortOrder(kName, soAscending);
  const struct {
    TcxDataControllerOptions Options;
    const char* Rows;
  } cases[] = {
      {{}, "_ B a b f \u00e9"},
      {dcoCaseInsensitive, "_ a b B f \u00e9"},
      {{dcoAnsiSort, dcoCaseInsensitive}, "_ a b B \u00e9 f"},
  };
  for (const auto& [options, rows] : cases) {
    Data->SetOptions(options);
    EXPECT_EQ(Data->Rows(), rows);
  }
}

TEST_F(RowsTest, HandlersAndOverridesDecideTheOrder) {
  Data->OnCompare = [](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
    compare = a.ToString().back() - b.ToString().back();
  };
  Data->SetItemSortOrder(kName, soAscending);
  EXPECT_EQ(Data->Rows(), "bee dog eel ant cat");

  Data = New<MiddleFirstController>(nullptr);
  Data->AddSampleColumns();
  Data->AddRecords({{L"a", 0, 10}, {L"b", 0, 25}, {L"c", 0, 30}, {L"d", 0, 40}});
  Data->SetItemSortOrder(kSize, soAscending);
  EXPECT_EQ(Data->Rows(), "c b d a");
}

TEST(QuickSortTest, SurvivesAComparisonThatIsNoOrder) {
  std::vector<int> original(100);
  std::iota(original.begin(), original.end(), 0);
  for (int answer : {-1, 0, 1}) {
    std::vector<int> list = original;
    QuickSortPointerList(list, 0, 99, [=](int, int) { return answer; });
    EXPECT_TRUE(std::ranges::is_permutation(list, original));
  }
}

TEST_F(RowsTest, RowsThatGoWithTheirOwnerAreNotSortedAgain) {
  int comparisons = 0;
  const auto countComparisons = [&comparisons](SampleController& data) {
    data.OnCompare = [&comparisons](auto*, int, int, int, const Variant& a, const Variant& b,
                                    int& compare) {
      ++comparisons;
      compare = VarCompareWithArrays(a, b);
    };
  };
  Owned<TControllerOwner> staying = New<TControllerOwner>(nullptr);
  countComparisons(*staying->Data);
  staying->Data->RemoveColumn(kName);
  EXPECT_GT(comparisons, 0);
  EXPECT_EQ(staying->Data->Rows(), "3 1 2") << "by size alone";

  Owned<TControllerOwner> going = New<TControllerOwner>(nullptr);
  countComparisons(*going->Data);
  comparisons = 0;
  going.reset();
  EXPECT_EQ(comparisons, 0);
}

TEST_F(RowsTest, GroupsFormATree) {
  Data->AddRecords({{L"ant", 1, 10}, {L"fox", 1, 10}});
  for (int item : {kShelf, kSize, kName}) Groups.ChangeItemGroupIndex(item, 9);
  Groups.ChangeExpanding(0, true, false);
  EXPECT_EQ(Data->Rows(), "-1 +10 +20 +2 +3");
  Groups.ChangeExpanding(1, true, true);
  Groups.ChangeExpanding(9, true, true);
  EXPECT_EQ(Data->Rows(), "-1 -10 -ant ant ant -fox fox +20 +2 -3 -50 -eel eel");

  EXPECT_EQ(Groups.GetChildCount(-1), 3);
  const int tens = Groups.GetChildGroupIndex(0, 0);
  EXPECT_EQ(Groups.GetChildCount(tens), 2);
  EXPECT_EQ(Groups.GetChildRecord(Groups.GetChildGroupIndex(tens, 0), 1), 5);
  std::vector<int> records;
  Groups.CollectRecordIndexesOfRow(records, 0);
  EXPECT_THAT(records, testing::ElementsAre(1, 5, 6, 3));
  EXPECT_TRUE(Groups.IsRowInGroup(12, 9));
  EXPECT_FALSE(Groups.IsRowInGroup(7, 1));
  EXPECT_EQ(Data->GetRowIndexByRecordIndex(0, false), -1);
  EXPECT_EQ(Data->GetRowIndexByRecordIndex(0, true), 12);
}

TEST_F(RowsTest, ExpansionAndSelectionSurviveRebuilds) {
  for (int itemSortedByText : {-1, int{kShelf}}) {
    Data->ItemSortedByText = itemSortedByText;
    Data->SetMultiSelect(true);
    Groups.ChangeItemGroupIndex(kShelf, 0);
    Groups.ChangeExpanding(1, true, false);
    Data->SelectRows(4, 3);
    ASSERT_EQ(Data->Rows(), "+1 -2 dog *cat *+3");

    Data->SetItemSortOrder(kShelf, soDescending);
    Data->SetItemSortOrder(kName, soAscending);
    EXPECT_EQ(Data->Rows(), "*+3 -2 *cat dog +1");
    Data->AddRecords({{L"fox", 7, 1}});
    EXPECT_EQ(Data->Rows(), "+7 *+3 -2 *cat dog +1");
    Data->Filter(kName, okNotEqual, L"dog");
    EXPECT_EQ(Data->Rows(), "+7 *+3 -2 *cat +1");
    Data->Filter(kName, okNotEqual, L"cat");
    EXPECT_EQ(Data->Rows(), "+7 *+3 -2 dog +1");

    Data->GetFilter().Clear();
    Data->ChangeFocusedRow(-1);
    Data->SetRecordCount(5);
    Data->ClearSorting(false);
    Groups.ClearGrouping();
    EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
  }
}

TEST_F(RowsTest, AGroupStaysOpenWhenTheRecordsThatFoundedItChange) {
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Groups.FullExpand();
  Groups.ChangeExpanding(6, false, false);
  Data->SetValue(0, kShelf, 1);
  EXPECT_EQ(Data->Rows(), "-1 dog ant bee -2 cat +3");
  Data->DeleteRecord(0);
  EXPECT_EQ(Data->Rows(), "-1 ant bee -2 cat +3");

  Groups.ChangeItemGroupIndex(kName, 0);
  Groups.FullExpand();
  Data->ChangeValueTypeClass(kName, ValueTypeOf<TcxIntegerValueType>());
  EXPECT_EQ(Data->Rows(), "+");
}

TEST_F(RowsTest, ASelectedGroupStaysWhenThereAreMoreGroupsThanRecords) {
  Data->SetMultiSelect(true);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Groups.ChangeItemGroupIndex(kSize, 1);
  Data->ChangeRowSelection(2, true);
  Data->DeleteRecord(4);
  EXPECT_EQ(Data->Rows(), "+1 +2 *+3");
}

TEST_F(RowsTest, OptionsSteerExpansion) {
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Data->SetOptions(dcoGroupsAlwaysExpanded);
  Groups.FullCollapse();
  EXPECT_EQ(Data->Rows(), "-1 ant bee -2 dog cat -3 eel");
  Data->SetOptions({});
  EXPECT_EQ(Data->Rows(), "+1 +2 +3");
}

TEST_F(RowsTest, FocusFollowsItsRecord) {
  Data->ChangeFocusedRow(10);
  EXPECT_EQ(Data->FocusedRow(), "cat");
  LogDeliveries();
  Data->SetItemSortOrder(kName, soAscending);
  EXPECT_EQ(TakeLog(), "layout; row 4>2; focus 4>4; selection 2");

  Data->ChangeFocusedRecordIndex(0);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  EXPECT_EQ(Data->Rows(), "+1 -2 cat dog +3");
  EXPECT_EQ(Data->FocusedRow(), "dog");
  Groups.ChangeExpanding(1, false, false);
  EXPECT_EQ(Data->FocusedRow(), "+2");
  Groups.ChangeExpanding(0, true, false);
  EXPECT_EQ(Data->FocusedRow(), "+2");
  Data->Filter(kShelf, okNotEqual, 2);
  EXPECT_EQ(Data->FocusedRow(), "-1");
}

TEST_F(RowsTest, FocusStaysOnADataRowWhoseGroupRowTakesItsPlace) {
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Data->ChangeFocusedRecordIndex(2);
  Data->AddRecords({{L"fox", 0, 0}});
  EXPECT_EQ(Data->FocusedRow(), "eel");
}

TEST_F(RowsTest, FocusStaysOnItsDataRowWhenAGroupingLevelGoes) {
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Groups.ChangeItemGroupIndex(kSize, 1);
  Groups.FullExpand();
  Data->ChangeFocusedRecordIndex(1);
  ASSERT_EQ(Data->FocusedRow(), "ant");
  Groups.ChangeItemGroupIndex(kSize, -1);
  EXPECT_EQ(Data->FocusedRow(), "ant");
  Groups.ChangeExpanding(0, false, false);
  EXPECT_EQ(Data->FocusedRow(), "+1");
}

TEST_F(RowsTest, SortingCanFocusTheTopRow) {
  Data->SetOptions(dcoFocusTopRowAfterSorting);
  Data->SetMultiSelect(true);
  Data->ChangeFocusedRow(2);
  Data->SelectAll();
  Data->SetItemSortOrder(kSize, soAscending);
  EXPECT_EQ(Data->Rows(), "ant bee cat dog eel");
  EXPECT_EQ(Data->FocusedRow(), "ant");
}

// Unsorted and unfiltered rows are the records in storage order, however the records were
// sorted, filtered, added or removed before.
TEST_F(RowsTest, UnorderedRowsFollowTheStorageThroughEveryChange) {
  const auto named = [this](int record, const wchar_t* name) {
    Data->SetValue(record, kName, Variant(name));
  };
  const struct {
    const char* Change;
    std::function<void()> Make;
    const char* Rows;
  } steps[] = {
      {"append", [&] { named(Data->AppendRecord(), L"fox"); }, "dog ant eel bee cat fox"},
      {"sort", [&] { Data->SetItemSortOrder(kName, soDescending); }, "fox eel dog cat bee ant"},
      {"append sorted", [&] { named(Data->AppendRecord(), L"gnu"); },
       "gnu fox eel dog cat bee ant"},
      {"unsort", [&] { Data->ClearSorting(false); }, "dog ant eel bee cat fox gnu"},
      {"insert", [&] { named(Data->InsertRecord(1), L"hen"); }, "dog hen ant eel bee cat fox gnu"},
      {"filter", [&] { Data->Filter(kShelf, okEqual, 1); }, "ant bee"},
      {"edit filtered", [&] { Data->SetValue(0, kShelf, Variant(1)); }, "dog ant bee"},
      {"unfilter", [&] { Data->GetFilter().SetActive(false); }, "dog hen ant eel bee cat fox gnu"},
      {"filter all", [&] { Data->Filter(kName, okNotEqual, Variant(L"yak")); },
       "dog hen ant eel bee cat fox gnu"},
      {"delete", [&] { Data->DeleteRecord(0); }, "hen ant eel bee cat fox gnu"},
      {"shrink", [&] { Data->SetRecordCount(3); }, "hen ant eel"},
      {"group", [&] { Groups.ChangeItemGroupIndex(kShelf, 0); }, "+ +1 +3"},
      {"ungroup", [&] { Groups.ClearGrouping(); }, "hen ant eel"},
      {"grow",
       [&] {
         Data->SetRecordCount(4);
         named(3, L"ibis");
       },
       "hen ant eel ibis"},
  };
  for (const auto& [change, make, rows] : steps) {
    make();
    EXPECT_EQ(Data->Rows(), rows) << change;
  }
}

TEST_F(RowsTest, SelectionReportsTheRowsOnlyWhileItIsSingle) {
  Data->ChangeFocusedRow(3);
  EXPECT_EQ(Data->GetSelectedRowIndex(0), 3);
  EXPECT_EQ(Data->GetSelectedRowIndex(1), -1);
  LogDeliveries();
  Data->SetFocusedSelected(false);
  EXPECT_EQ(Data->GetSelectedCount(), 0);
  EXPECT_FALSE(Data->IsRowSelected(3));
  EXPECT_EQ(TakeLog(), "selection 3");
  Data->SetMultiSelect(true);
  EXPECT_EQ(TakeLog(), "selection 3");
  Data->SetSelectionAnchor(1);
  Data->SelectFromAnchor(1, false);
  EXPECT_EQ(TakeLog(), "selection 3 1");
  Data->SelectFromAnchor(3, false);
  EXPECT_EQ(TakeLog(), "selection");
  EXPECT_EQ(Data->Rows(), "dog *ant *eel *bee cat");
  Data->ChangeRowSelection(1, false);
  EXPECT_FALSE(Data->IsSelectionAnchorSet());

  std::vector<int> visited;
  Data->ForEachRow(
      true, [&](int, const TcxDataRowInfo& row) { return visited.emplace_back(row.RecordIndex); });
  EXPECT_THAT(visited, testing::ElementsAre(2, 3));
}

// Handlers that rebuilding the rows raises free the controller, at each of their calls in turn:
// the comparisons, for one, sort the records and then split them into groups. The rebuilding goes
// no further. Objects live on pages of their own, so that a use of the freed controller faults.
TEST_F(RowsTest, AHandlerMayFreeTheControllerAsTheRowsAreRebuilt) {
  int calls = 0;
  int freeAt = 0;
  const auto count = [&] {
    if (++calls == freeAt) Data.reset();
  };
  const auto compareAndCount = [&] {
    Data->OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
      compare = VarCompareWithArrays(a, b);
      count();
    };
  };
  const struct {
    const char* name;
    std::function<void()> install;
  } handlers[] = {
      {"OnFilterRecord", [&] { Data->SetOnFilterRecord([&](auto&&...) { count(); }); }},
      {"OnCompare", compareAndCount},
      {"OnAfterSummary", [&] { Data->GetSummary().OnAfterSummary = [&](auto*) { count(); }; }},
  };
  const test::ObjectPages pages;
  // Answers how often the handler was called as a record's name changed.
  const auto rebuild = [&](const std::function<void()>& install, int callToFree, bool grouped) {
    Data = New<SampleController>(Owner.get());
    Data->AddSampleColumns();
    Data->AddRecords({{L"dog", 2, 40}, {L"ant", 1, 10}, {L"eel", 3, 50}, {L"bee", 1, 20}});
    if (grouped) {
      Data->GetGroups().ChangeItemGroupIndex(kShelf, 0);
      Data->GetGroups().ChangeItemGroupIndex(kSize, 1);
    }
    Data->SetItemSortOrder(kName, soAscending);
    Data->Filter(kSize, okGreater, 0);
    Data->GetSummary().GetFooterSummaryItems().AddFor(Data->GetItem(kSize), spFooter, L"", skSum);
    freeAt = 0;
    install();
    calls = 0;
    freeAt = callToFree;
    Data->SetValue(0, kName, L"owl");
    return calls;
  };
  for (const auto& [name, install] : handlers) {
    for (const bool byGroups : {false, true}) {
      SCOPED_TRACE(std::string(name) + (byGroups ? ", grouped" : ""));
      const int callCount = rebuild(install, 0, byGroups);
      ASSERT_GT(callCount, 0);
      for (int call = 1; call <= callCount; ++call) {
        rebuild(install, call, byGroups);
        EXPECT_FALSE(Data) << "at call " << call;
      }
    }
  }
}

}  // namespace
}  // namespace trovana::ui

#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/foundation/styles/style_repository.h"
#include "trovana/ui/grid/navigator/navigator_source.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using TableViewTest = RecordViewTest;

TEST_F(TableViewTest, TheLastIDIsGivenOutAgainAndGapsStay) {
  auto& first = AddItem();
  auto& second = AddItem();
  auto& third = AddItem();
  EXPECT_EQ(first.GetID(), 0);
  EXPECT_EQ(third.GetID(), 2);

  third.Free();
  EXPECT_EQ(AddItem().GetID(), 2);
  second.Free();
  EXPECT_EQ(AddItem().GetID(), 3);
  EXPECT_EQ(View().FindItemByID(1), nullptr);
  EXPECT_EQ(View().GetItemCount(), 3);
}

TEST_F(TableViewTest, AnItemThatTheViewHasAlreadyIsRefusedWithoutATrace) {
  auto& item = AddItem();
  EXPECT_ANY_THROW(item.SetParentComponent(&View()));
  EXPECT_EQ(View().GetItemCount(), 1);
  EXPECT_EQ(item.GetIndex(), 0);
  EXPECT_EQ(item.GetID(), 0);
  EXPECT_EQ(View().GetVisibleItemCount(), 1);
  EXPECT_EQ(AddItem().GetID(), 1);
}

TEST_F(TableViewTest, MovingAnItemClampsItsIndexAndKeepsTheDataInStep) {
  std::vector<TcxCustomGridTableItem*> items;
  for (int i = 0; i < 10; ++i) items.push_back(&AddItem());
  AppendRecord({L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"});
  items[0]->SetIndex(99);
  EXPECT_EQ(items[0]->GetIndex(), 9);
  EXPECT_EQ(items[1]->GetIndex(), 0);
  EXPECT_EQ(View().GetVisibleItem(9), items[0]);
  EXPECT_EQ(Data().GetItem(9), items[0]);
  EXPECT_EQ(Data().GetDisplayText(0, 9), L"0");

  items[5]->SetIndex(-3);
  EXPECT_EQ(items[5]->GetIndex(), 0);
  items[5]->SetIndex(0);
  EXPECT_EQ(View().GetItem(0), items[5]);
}

TEST_F(TableViewTest, HiddenItemsLeaveTheVisibleListAndTheFocus) {
  auto& first = AddItem();
  auto& second = AddItem();
  EXPECT_EQ(View().GetVisibleItemCount(), 2);
  EXPECT_EQ(first.GetVisibleIndex(), 0);

  first.SetVisible(false);
  EXPECT_EQ(View().GetVisibleItemCount(), 1);
  EXPECT_EQ(first.GetVisibleIndex(), -1);
  EXPECT_EQ(second.GetVisibleIndex(), 0);
  EXPECT_TRUE(second.IsFirstVisible());
  EXPECT_TRUE(second.IsLastVisible());
  EXPECT_FALSE(second.CanBeMoved());

  first.SetVisible(true);
  EXPECT_EQ(first.GetVisibleIndex(), 0);
  EXPECT_EQ(second.GetVisibleIndex(), 1);
}

TEST_F(TableViewTest, SortPositionsGivenOutOfOrderAreTakenInOrder) {
  auto& name = AddItem();
  auto& size = AddItem();
  AppendRecord({L"b", L"1"});
  AppendRecord({L"a", L"2"});
  AppendRecord({L"a", L"1"});
  View().BeginAssignItems();
  size.SetSortIndex(1);
  size.SetSortOrder(soAscending);
  name.SetSortIndex(0);
  name.SetSortOrder(soAscending);
  View().EndAssignItems();
  ASSERT_EQ(View().GetSortedItemCount(), 2);
  EXPECT_EQ(View().GetSortedItem(0), &name);
  EXPECT_EQ(View().GetSortedItem(1), &size);
}

// Were the records sorted anew as each sorted item went, freeing a view of many records would
// take as long as sorting them once for each.
TEST_F(TableViewTest, ClearingTheItemsSortsNothingAnew) {
  std::vector<TcxCustomGridTableItem*> items;
  for (int i = 0; i < 3; ++i) items.push_back(&AddItem());
  for (const wchar_t* text : {L"c", L"a", L"b", L"a"}) AppendRecord({text, text, text});
  for (TcxCustomGridTableItem* item : items) item->SetSortOrder(soAscending);
  int comparisons = 0;
  Data().OnCompare = [&](TcxCustomDataController*, int, int, int, const Variant& value1,
                         const Variant& value2, int& compare) {
    ++comparisons;
    compare = value1.ToString().compare(value2.ToString());
  };
  Data().Refresh();
  ASSERT_GT(comparisons, 0);

  comparisons = 0;
  View().ClearItems();
  EXPECT_EQ(View().GetItemCount(), 0);
  EXPECT_EQ(comparisons, 0);
}

TEST_F(TableViewTest, RecordsAreMadeOnceAndFreedByAChangeOfTheRows) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  TcxCustomGridTableViewData& data = *View().GetViewData();
  ASSERT_EQ(data.GetRecordCount(), 2);
  EXPECT_EQ(data.RecordAt(-1), nullptr);
  EXPECT_EQ(data.RecordAt(2), nullptr);
  TcxCustomGridRecord* record = data.RecordAt(1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(data.RecordAt(1), record);
  EXPECT_EQ(record->GetDisplayText(0), L"b");
  EXPECT_EQ(data.GetRecordByRecordIndex(1), record);

  const Link<TcxCustomGridRecord> held(record);
  AppendRecord({L"c"});
  EXPECT_EQ(data.GetRecordCount(), 3);
  EXPECT_FALSE(held);
  EXPECT_EQ(data.RecordAt(2)->GetDisplayText(0), L"c");
}

TEST_F(TableViewTest, ARecordIsSelectedByTheControllerOnlyWithMultiSelect) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  TcxCustomGridRecord* record = View().GetViewData()->RecordAt(1);
  record->SetSelected(true);
  EXPECT_FALSE(Data().IsRowSelected(1));

  View().GetOptionsSelection()->SetMultiSelect(true);
  EXPECT_TRUE(Data().GetMultiSelect());
  View().GetViewData()->RecordAt(1)->SetSelected(true);
  EXPECT_TRUE(Data().IsRowSelected(1));
  Data().SetMultiSelect(false);
  EXPECT_FALSE(View().GetOptionsSelection()->GetMultiSelect());
}

TEST_F(TableViewTest, HideSelectionPaintsNothingSelectedWithoutTheFocus) {
  AddItem();
  AppendRecord({L"a"});
  Data().ChangeFocusedRow(0);
  TcxCustomGridRecord* record = View().GetViewData()->RecordAt(0);
  ASSERT_TRUE(record->GetSelected());
  const bool focused = View().IsControlFocused();
  View().GetOptionsSelection()->SetHideSelection(false);
  EXPECT_TRUE(View().DrawSelection());
  View().GetOptionsSelection()->SetHideSelection(true);
  EXPECT_EQ(View().DrawSelection(), focused);
}

TEST_F(TableViewTest, EventsWithoutHandlersGiveTheirDefaults) {
  AddItem();
  AppendRecord({L"a"});
  EXPECT_FALSE(View().DoCellDblClick(nullptr, mbLeft, {ssDouble}));
  EXPECT_FALSE(View().DoCellClick(nullptr, mbLeft, {}));
  EXPECT_TRUE(View().DoEditing(View().GetItem(0)));
  EXPECT_TRUE(View().DoCanSelectRecord(0));
  EXPECT_FALSE(View().DoFilterDialogShow(View().GetItem(0)));
  EXPECT_EQ(View().DoGetDragDropText(View().GetViewData()->RecordAt(0), View().GetItem(0)), L"a");
  EXPECT_EQ(View().DoGetDragDropText(nullptr, View().GetItem(0)), L"");
}

struct TDoubleClickTarget : TObject {
  TROVANA_CLASS(TDoubleClickTarget, TObject)

 public:
  void CellDblClick(TcxCustomGridTableView*, TcxGridTableDataCellViewInfo*, TMouseButton,
                    TShiftState, bool& handled) {
    ++Calls;
    handled = true;
  }
  int Calls = 0;
};
TROVANA_DEFINE_CLASS(TDoubleClickTarget)

TEST_F(TableViewTest, AHandlerOfAnotherObjectReplacesTheOldOne) {
  const Owned<TDoubleClickTarget> first = New<TDoubleClickTarget>();
  const Owned<TDoubleClickTarget> second = New<TDoubleClickTarget>();
  View().OnCellDblClick = {first.get(), &TDoubleClickTarget::CellDblClick};
  View().ForgetChanges();
  View().OnCellDblClick = {first.get(), &TDoubleClickTarget::CellDblClick};
  EXPECT_EQ(View().ChangesOf(gcsProperty), 0);

  View().OnCellDblClick = {second.get(), &TDoubleClickTarget::CellDblClick};
  EXPECT_EQ(View().ChangesOf(gcsProperty), 1);
  EXPECT_TRUE(View().DoCellDblClick(nullptr, mbLeft, {ssDouble}));
  EXPECT_EQ(first->Calls, 0);
  EXPECT_EQ(second->Calls, 1);
}

TEST_F(TableViewTest, NextOnTheLastRecordNeverAppends) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  View().GetOptionsData()->SetAppending(true);
  View().ExecuteButtonAction(nbiLast);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
  View().ExecuteButtonAction(nbiNext);
  EXPECT_EQ(Data().GetRecordCount(), 2);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 1);
  EXPECT_TRUE(View().IsAtLastRecord());
  View().ExecuteButtonAction(nbiFirst);
  EXPECT_TRUE(View().IsAtFirstRecord());
}

TEST_F(TableViewTest, AFocusedRecordChangeIsReportedWithTheRecordsOnceTheLockEnds) {
  AddItem();
  for (const wchar_t* text : {L"a", L"b", L"c"}) AppendRecord({text});
  std::vector<std::pair<int, int>> reported;
  View().OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxCustomGridRecord* prev,
                                      TcxCustomGridRecord* record, bool) {
    reported.emplace_back(prev ? prev->GetIndex() : -1, record ? record->GetIndex() : -1);
  };
  Data().ChangeFocusedRow(1);
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{-1, 1}}));

  View().BeginUpdate();
  Data().ChangeFocusedRow(2);
  EXPECT_EQ(reported.size(), 1u);
  View().EndUpdate();
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported.back(), std::make_pair(1, 2));
}

TEST_F(TableViewTest, ASelectionChangeIsReportedAtOnce) {
  AddItem();
  for (const wchar_t* text : {L"a", L"b", L"c"}) AppendRecord({text});
  View().GetOptionsSelection()->SetMultiSelect(true);
  int changes = 0;
  View().OnSelectionChanged = [&](TcxCustomGridTableView* sender) {
    EXPECT_EQ(sender, &View());
    ++changes;
  };
  Data().ChangeRowSelection(2, true);
  EXPECT_EQ(changes, 1);
  Data().SelectAll();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Data().GetSelectedCount(), 3);
}

TEST_F(TableViewTest, TheNavigatorsButtonsEditTheRecords) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  View().GetOptionsData()->SetDeletingConfirmation(false);
  Data().ChangeFocusedRow(0);

  View().ExecuteButtonAction(nbiDelete);
  ASSERT_EQ(Data().GetRecordCount(), 1);
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"b");

  View().ExecuteButtonAction(nbiAppend);
  EXPECT_TRUE(View().IsEditingRecord());
  View().ExecuteButtonAction(nbiCancel);
  EXPECT_FALSE(View().IsEditingRecord());
  EXPECT_EQ(Data().GetRecordCount(), 1);

  View().ExecuteButtonAction(nbiSaveBookmark);
  EXPECT_TRUE(View().HasBookmark());
  View().DropBookmark();
  EXPECT_FALSE(View().HasBookmark());
  View().ExecuteButtonAction(-1);
  View().ExecuteButtonAction(16);
  EXPECT_EQ(Data().GetRecordCount(), 1);
}

TEST_F(TableViewTest, RemovingAnItemTakesItsConditionsAndItsPlace) {
  auto& kept = AddItem();
  auto& removed = AddItem();
  AppendRecord({L"a", L"x"});
  removed.GetDataBinding()->AddFilterCondition(nullptr, okEqual, Variant(L"x"));
  ASSERT_TRUE(removed.IsFiltered());
  removed.Free();
  EXPECT_EQ(View().GetItemCount(), 1);
  EXPECT_EQ(View().GetVisibleItemCount(), 1);
  EXPECT_EQ(Data().GetItemCount(), 1);
  EXPECT_EQ(kept.GetIndex(), 0);
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"a");
  EXPECT_EQ(Data().GetFilter().GetRootList()->GetCount(), 0);
}

TEST_F(TableViewTest, ARecordInACollapsedGroupHasNoRecordObject) {
  auto& kind = AddItem();
  AddItem();
  AppendRecord({L"video", L"a.avi"});
  AppendRecord({L"video", L"b.avi"});
  AppendRecord({L"picture", L"c.png"});
  kind.SetGroupIndex(0);
  TcxCustomGridTableViewData& data = *View().GetViewData();
  ASSERT_EQ(data.GetRecordCount(), 2);  // Two collapsed groups.
  EXPECT_EQ(data.GetRecordByRecordIndex(0), nullptr);
  EXPECT_EQ(View().GetGroupedItemCount(), 1);
  EXPECT_EQ(View().GetGroupedItem(0), &kind);

  Data().GetGroups().FullExpand();
  TcxCustomGridRecord* record = data.GetRecordByRecordIndex(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetRecordIndex(), 0);
  EXPECT_EQ(record->GetLevel(), 1);
  EXPECT_NE(record->GetParentRecord(), nullptr);
  EXPECT_EQ(record->GetParentRecord()->GetLevel(), 0);
}

// The job list's selection colour.
constexpr TColor kSelectionColor = RGBColor(0xEF, 0xEF, 0xEF);

TEST_F(TableViewTest, SelectedCellsUseTheInactiveStyleUntilTheGridHasTheFocus) {
  AddItem();
  AppendRecord({L"a"});
  View().GetOptionsSelection()->SetCellSelect(false);
  View().GetOptionsSelection()->SetInvertSelect(false);
  Data().ChangeFocusedRow(0);
  auto* styles = NewIn<TcxStyleRepository>(&Form());
  TcxStyle* selection = styles->CreateStyle();
  selection->SetColor(kSelectionColor);
  View().GetStyles()->SetSelection(selection);
  TcxCustomGridRecord* record = View().GetViewData()->RecordAt(0);
  TcxCustomGridTableItem* item = View().GetItem(0);

  Form().SetFocus();
  test::Pump();
  ASSERT_FALSE(View().IsControlFocused());
  View().GetOptionsSelection()->SetHideSelection(true);
  EXPECT_FALSE(View().DrawCellSelected(record, item));
  View().GetOptionsSelection()->SetHideSelection(false);
  ASSERT_TRUE(View().DrawCellSelected(record, item));
  EXPECT_EQ(View().GetStyles()->GetDataCellParams(record, item, false, nullptr, false).Color,
            clBtnFace);

  View().GetSite()->SetFocus();
  test::Pump();
  ASSERT_TRUE(View().IsControlFocused());
  EXPECT_EQ(View().GetStyles()->GetDataCellParams(record, item, false, nullptr, false).Color,
            kSelectionColor);
  // A special row is never painted as selected.
  EXPECT_NE(View().GetStyles()->GetDataCellParams(record, item, true, nullptr, false).Color,
            kSelectionColor);
}

TEST_F(TableViewTest, ContentStylesFollowTheRecordsParity) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  auto* styles = NewIn<TcxStyleRepository>(&Form());
  TcxStyle* even = styles->CreateStyle();
  even->SetColor(clYellow);
  View().GetStyles()->SetContentEven(even);
  TcxCustomGridTableViewData& data = *View().GetViewData();
  TcxCustomGridTableViewStyles& viewStyles = *View().GetStyles();
  EXPECT_EQ(viewStyles.GetRecordContentParams(data.RecordAt(0), nullptr).Color, clYellow);
  EXPECT_EQ(viewStyles.GetRecordContentParams(data.RecordAt(1), nullptr).Color, clWindow);

  // An item's style event may take over the colour alone.
  TcxStyle* marked = styles->CreateStyle();
  marked->SetColor(clRed);
  TcxCustomGridTableItem* item = View().GetItem(0);
  item->GetStyles()->OnGetContentStyle = [marked](TcxCustomGridTableView*,
                                                  TcxCustomGridRecord* record,
                                                  TcxCustomGridTableItem*, TcxStyle*& style) {
    if (record->GetIndex() == 1) style = marked;
  };
  const TcxPaintParams params = item->GetStyles()->GetContentParams(data.RecordAt(1));
  EXPECT_EQ(params.Color, clRed);
  EXPECT_EQ(params.TextColor, clWindowText);
  EXPECT_NE(params.Font, nullptr);
}

TEST_F(TableViewTest, ADateColumnGroupedByMonthGroupsAndSortsByMonth) {
  auto& date = AddItem();
  date.GetDataBinding()->SetValueType(L"DateTime");
  ASSERT_EQ(date.GetDataBinding()->GetValueType(), L"DateTime");
  for (const auto& [month, day] : {std::pair{1, 20}, {2, 1}, {1, 5}}) {
    const int record = Data().AppendRecord();
    Data().SetValue(record, 0, Variant::Date(EncodeDate(2021, month, day)));
  }
  date.SetDateTimeGrouping(dtgByMonth);
  EXPECT_TRUE(date.UsesGroupingDateRanges(false));
  date.SetGroupIndex(0);
  TcxCustomGridTableViewData& data = *View().GetViewData();
  ASSERT_EQ(data.GetRecordCount(), 2);
  // The January group comes first and holds both January dates.
  const std::wstring january = data.GetDateRangeDisplayText(data.RecordAt(0)->GetRecordIndex(), 0,
                                                            TcxGridDataOperation::kGrouping);
  const std::wstring february = data.GetDateRangeDisplayText(data.RecordAt(1)->GetRecordIndex(), 0,
                                                             TcxGridDataOperation::kGrouping);
  EXPECT_NE(january, february);
  EXPECT_NE(january.find(L"January"), std::wstring::npos) << january;
  Data().GetGroups().FullExpand();
  EXPECT_EQ(data.GetRecordCount(), 5);

  // A plain text column compares by its values.
  auto& name = AddItem();
  EXPECT_FALSE(data.IsDateRangeItem(name, TcxGridDataOperation::kGrouping));
}

TEST_F(TableViewTest, AFocusHandlerMayFreeTheViewWhileAnItemIsAdded) {
  TTestTableView* view = &View();
  AddItem();
  AppendRecord({L"a"});
  Data().ChangeFocusedRow(0);
  view->GetController()->SetFocusedItem(nullptr);
  view->OnFocusedItemChanged = [view](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                      TcxCustomGridTableItem*) { view->Free(); };
  const Link<TcxCustomGridTableView> alive(view);
  TcxCustomGridTableItem* item = view->CreateItem();
  EXPECT_FALSE(alive);
  EXPECT_EQ(item->GetGridView(), nullptr);
}

TEST_F(TableViewTest, ManyValuesChangedInsideTheLockCostOneLayout) {
  for (int item = 0; item < 5; ++item) AddItem();
  for (int record = 0; record < 200; ++record) AppendRecord({L"", L"", L"", L"", L""});
  test::Pump();
  int layouts = 0;
  Grid().OnLayoutChanged = [&layouts](TcxCustomGrid*, TcxCustomGridView*) { ++layouts; };
  View().BeginUpdate();
  for (int record = 0; record < 200; ++record) {
    for (int item = 0; item < 5; ++item) {
      Data().SetValue(record, item, Variant(std::to_wstring(record * item)));
    }
  }
  EXPECT_EQ(layouts, 0);
  EXPECT_EQ(View().GetViewData()->GetRecordCount(), 200);
  View().EndUpdate();
  test::Pump();
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(View().GetViewData()->RecordAt(199)->GetDisplayText(4), L"796");
}

TEST_F(TableViewTest, RenamingTheViewRenamesTheItemsNamedAfterIt) {
  View().SetName(L"lvFilesTableView1");
  auto& column = AddItem(L"lvFilesTableView1Column1");
  auto& other = AddItem(L"ColFile");
  View().SetName(L"Jobs");
  EXPECT_EQ(column.GetName(), L"JobsColumn1");
  EXPECT_EQ(other.GetName(), L"ColFile");
}

TEST_F(TableViewTest, StoredItemNamesAreIDsOnceTheViewIsStoredUnderAName) {
  auto& first = AddItem(L"ColFile");
  auto& second = AddItem(L"ColSize");
  EXPECT_EQ(View().FindItemByStoredName(L"ColSize"), &second);
  View().SetStoringName(L"Jobs");
  const struct {
    const wchar_t* name;
    TcxCustomGridTableItem* item;
  } cases[] = {
      {L"0", &first},  {L"1", &second},           {L"", nullptr},           {L"ColSize", nullptr},
      {L"2", nullptr}, {L"99999999999", nullptr}, {L"4294967297", nullptr},
  };
  for (const auto& [name, item] : cases) {
    EXPECT_EQ(View().FindItemByStoredName(name), item) << name;
  }
}

}  // namespace
}  // namespace trovana::ui

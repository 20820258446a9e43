#include <functional>
#include <string>

#include "tests/support/object_pages.h"
#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/ui/data/provider/data_provider.h"

namespace trovana::ui {
namespace {

class EditingTest : public ControllerTest {
 protected:
  void LogEditEvents() {
    const auto logger = [this](const char* name) { return [=, this](auto&&...) { Log(name); }; };
    Data->OnBeforeInsert = logger("BeforeInsert");
    Data->OnNewRecord = logger("NewRecord");
    Data->OnAfterInsert = logger("AfterInsert");
    Data->OnBeforePost = logger("BeforePost");
    Data->OnAfterPost = logger("AfterPost");
    Data->OnBeforeCancel = logger("BeforeCancel");
    Data->OnAfterCancel = logger("AfterCancel");
    Data->OnBeforeDelete = logger("BeforeDelete");
    Data->OnAfterDelete = logger("AfterDelete");
  }

  void Type(int item, const Variant& value) {
    ASSERT_TRUE(Data->SetEditValue(item, value, evsText));
  }

  void GroupByShelf() {
    Groups.ChangeItemGroupIndex(kShelf, 0);
    Groups.FullExpand();
  }
};

TEST_F(EditingTest, EventsFireInOrder) {
  LogEditEvents();
  Data->Append();
  Data->Append();
  EXPECT_EQ(TakeLog(), "BeforeInsert; NewRecord; AfterInsert");
  EXPECT_EQ(Data->GetEditState(), desInserting);
  Data->Post();
  EXPECT_EQ(TakeLog(), "BeforeCancel; AfterCancel");
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
  EXPECT_EQ(Data->FocusedRow(), "cat");

  Data->Insert();
  Data->Post(true);
  Data->DeleteFocused();
  EXPECT_EQ(
      TakeLog(),
      "BeforeInsert; NewRecord; AfterInsert; BeforePost; AfterPost; BeforeDelete; AfterDelete");
}

TEST_F(EditingTest, CancelRestoresValuesTextsAndObjects) {
  Data->AddColumn(L"Thing", ValueTypeOf<TcxObjectValueType>());
  Data->SetItemKeepsText(kSize, true);
  Data->SetValue(1, 3, Variant::Object(New<TComponent>(nullptr)));
  Data->SetDisplayText(1, kSize, L"tiny");
  const Link thing(Data->GetValue(1, 3).ToObject());
  Data->ChangeFocusedRow(1);
  Type(kName, L"");
  EXPECT_TRUE(Data->GetEditValue(kName, evsText).IsNull());
  Type(3, Variant::Null());
  Data->SetDisplayText(1, kSize, L"huge");
  Data->Edit();
  Data->InsertRecord(0);
  EXPECT_EQ(Data->GetEditState(), TcxDataEditState({desEditing, desChanging, desModified}));

  Data->Cancel();
  EXPECT_EQ(Data->Rows(), "_ dog ant eel bee cat");
  EXPECT_EQ(Data->GetDisplayText(2, kSize), L"tiny");
  ASSERT_TRUE(thing);
  EXPECT_EQ(Data->GetValue(2, 3).ToObject(), thing.get());
  Data->DeleteRecord(2);
  EXPECT_FALSE(thing);
}

TEST_F(EditingTest, TheEditedRowKeepsItsPlaceUntilPosted) {
  Data->SetItemSortOrder(kName, soAscending);
  Data->Filter(kSize, okLess, 100);
  GroupByShelf();
  Data->ChangeFocusedRecordIndex(4);
  Type(kName, L"zebra");
  Type(kShelf, 1);
  Type(kSize, 500);
  EXPECT_EQ(Data->Rows(), "-1 ant bee -1 zebra dog -3 eel");
  Type(kSize, 5);
  Data->Post();
  EXPECT_EQ(Data->GetRowIndexByRecordIndex(4, false), 3);
  EXPECT_EQ(Data->FocusedRow(), "zebra");
  Type(kSize, 500);
  Data->Post();
  EXPECT_EQ(Data->GetRowIndexByRecordIndex(4, true), -1);
  EXPECT_EQ(Data->GetFocusedRowIndex(), 0);
}

TEST_F(EditingTest, NewRowsStayWhereTheyWereAdded) {
  Data->SetItemSortOrder(kName, soAscending);
  Data->Append();
  Type(kName, L"ape");
  EXPECT_EQ(Data->Rows(), "ant bee cat dog eel ape");
  Data->ChangeFocusedRow(3);
  EXPECT_EQ(Data->Rows(), "ant ape bee cat dog eel");
  Data->Insert();
  Type(kName, L"yak");
  EXPECT_EQ(Data->Rows(), "ant ape bee yak cat dog eel");
  Data->SetItemSortOrder(kName, soDescending);
  EXPECT_EQ(Data->Rows(), "yak eel dog cat bee ape ant");
  EXPECT_FALSE(Data->IsEditing());
}

TEST_F(EditingTest, LeavingAnUntouchedNewRowForTheLastOneKeepsAFocus) {
  Data->GotoLast();
  Data->Insert();
  Data->GotoLast();
  EXPECT_EQ(Data->FocusedRow(), "cat");
}

TEST_F(EditingTest, NewRecordsJoinTheFocusedGroup) {
  GroupByShelf();
  Data->ChangeFocusedRecordIndex(4);
  Data->Insert();
  EXPECT_EQ(Data->Rows(), "-1 ant bee -2 dog _ cat -3 eel");
  EXPECT_EQ(Data->GetEditValue(kShelf, evsValue), 2);
  Data->Cancel();
  Data->Append();
  EXPECT_EQ(Data->Rows(), "-1 ant bee -2 dog cat -3 eel _");
}

TEST_F(EditingTest, TheNewItemRowAddsARecordOnlyWhenPosted) {
  GroupByShelf();
  Data->SetUseNewItemRowForEditing(true);
  Data->ChangeFocusedRecordIndex(2);
  LogDeliveries();
  Data->SetNewItemRowFocused(true);
  EXPECT_EQ(TakeLog(), "row 7>-1; focus 2>-1 new; selection 7");
  EXPECT_TRUE(Data->GetEditValue(kName, evsText).IsNull());

  Type(kName, L"lost");
  Data->Cancel();
  Type(kSize, 7);
  EXPECT_LT(Data->GetEditingRecordIndex(), 0);
  EXPECT_EQ(Data->GetRecordCount(), 5);
  int posted = -2;
  Data->OnAfterPost = [&](auto*) { posted = Data->GetProvider().GetInsertedRecordIndex(); };
  Data->SetNewItemRowFocused(false);
  EXPECT_EQ(Data->Rows(), "-1 ant bee _ -2 dog cat -3 eel");
  EXPECT_EQ(Data->GetValue(5, kSize), 7);
  EXPECT_EQ(posted, 5);
  EXPECT_EQ(Data->GetProvider().GetInsertedRecordIndex(), -1);

  Data->SetOptions(Data->GetOptions() + dcoInsertOnNewItemRowFocusing);
  LogEditEvents();
  Data->OnUpdateControl = nullptr;
  TakeLog();
  Data->Insert();
  Data->ChangeFocusedRow(1);
  EXPECT_EQ(TakeLog(), "BeforeInsert; NewRecord; AfterInsert; BeforeCancel; AfterCancel");
  EXPECT_FALSE(Data->GetNewItemRowFocused());
  Data->SetNewItemRowFocused(true);
  EXPECT_EQ(Data->GetEditState(), desInserting);
}

TEST_F(EditingTest, PostCollectsTheEditorsValue) {
  Data->SetOptions(dcoImmediatePost);
  Data->OnEditorValueWanted = [&] { Type(kName, L"owl"); };
  Data->ChangeFocusedRow(0);
  LogEditEvents();
  ASSERT_TRUE(Data->PrepareItemEdit(kName));
  Data->Post();
  EXPECT_EQ(Data->FocusedRow(), "owl");
  EXPECT_EQ(TakeLog(), "BeforePost; AfterPost");
}

TEST_F(EditingTest, DeletingTheEditedRowsNeighbourIsSafe) {
  Data->SetItemSortOrder(kShelf, soAscending);
  Data->ChangeFocusedRecordIndex(0);
  Type(kName, L"owl");
  Data->DeleteRecord(4);
  EXPECT_EQ(Data->Rows(), "ant bee owl eel");
}

TEST_F(EditingTest, AfterADeletionTheNeighbourIsFocused) {
  Data->SetItemSortOrder(kName, soAscending);
  Data->ChangeFocusedRow(3);
  for (const char* focused : {"eel", "cat", "bee", "ant", "none"}) {
    Data->DeleteSelection();
    EXPECT_EQ(Data->FocusedRow(), focused);
  }
  EXPECT_FALSE(Data->GetAllowedEditOperations().Contains(deoDelete));
}

TEST_F(EditingTest, AGroupRowStandsForAllItsRecords) {
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Data->ChangeFocusedRow(0);
  Data->DeleteFocused();
  EXPECT_EQ(Data->GetRecordCount(), 3);
  EXPECT_EQ(Data->FocusedRow(), "dog");

  Data->SetMultiSelect(true);
  Data->ChangeRowSelection(0, true);
  ASSERT_EQ(Data->Rows(), "*-2 *dog cat +3");
  Data->DeleteSelection();
  EXPECT_EQ(Data->Rows(), "-3 eel");
  EXPECT_EQ(Data->FocusedRow(), "eel");
}

// A handler of each of the controller's events frees it at its first call, in each way of
// editing; what raised the event must leave the freed controller alone. Objects live on pages of
// their own, so that a use of the freed controller or its provider faults.
TEST_F(EditingTest, AHandlerMayFreeTheControllerWhileRecordsAreEdited) {
  bool armed = false;
  const auto freeing = [&](auto&&...) {
    if (armed) Data.reset();
  };
  const struct {
    const char* name;
    std::function<void()> install;
  } handlers[] = {
      {"OnBeforeInsert", [&] { Data->OnBeforeInsert = freeing; }},
      {"OnNewRecord", [&] { Data->OnNewRecord = freeing; }},
      {"OnAfterInsert", [&] { Data->OnAfterInsert = freeing; }},
      {"OnBeforePost", [&] { Data->OnBeforePost = freeing; }},
      {"OnAfterPost", [&] { Data->OnAfterPost = freeing; }},
      {"OnBeforeCancel", [&] { Data->OnBeforeCancel = freeing; }},
      {"OnAfterCancel", [&] { Data->OnAfterCancel = freeing; }},
      {"OnBeforeDelete", [&] { Data->OnBeforeDelete = freeing; }},
      {"OnAfterDelete", [&] { Data->OnAfterDelete = freeing; }},
      {"OnDataChanged", [&] { Data->OnDataChanged = freeing; }},
      {"OnRecordChanged", [&] { Data->OnRecordChanged = freeing; }},
      {"OnUpdateControl", [&] { Data->OnUpdateControl = freeing; }},
      {"OnEditorValueWanted", [&] { Data->OnEditorValueWanted = freeing; }},
  };
  const auto focusAndType = [&] {
    Data->ChangeFocusedRow(1);
    Type(kName, L"owl");
  };
  const auto typeIntoNewItemRow = [&] {
    Data->SetUseNewItemRowForEditing(true);
    Data->SetNewItemRowFocused(true);
    Type(kName, L"owl");
  };
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> act;
  } edits[] = {
      {"Insert", [] {}, [&] { Data->Insert(); }},
      {"Append", [] {}, [&] { Data->Append(); }},
      {"Insert while editing", focusAndType, [&] { Data->Insert(); }},
      {"Post", focusAndType, [&] { Data->Post(); }},
      {"Post a new record", [&] { Data->Append(), Type(kName, L"owl"); }, [&] { Data->Post(); }},
      {"Cancel", focusAndType, [&] { Data->Cancel(); }},
      {"Cancel a new record", [&] { Data->Append(), Type(kName, L"owl"); },
       [&] { Data->Cancel(); }},
      {"SetEditValue", [&] { Data->ChangeFocusedRow(1); },
       [&] { Data->SetEditValue(kName, L"owl", evsText); }},
      {"SetEditValue, posted at once",
       [&] {
         Data->SetOptions(dcoImmediatePost);
         Data->ChangeFocusedRow(1);
       },
       [&] { Data->SetEditValue(kName, L"owl", evsText); }},
      {"DeleteFocused", [&] { Data->ChangeFocusedRow(1); }, [&] { Data->DeleteFocused(); }},
      {"DeleteSelection",
       [&] {
         Data->SetMultiSelect(true);
         Data->ChangeRowSelection(1, true);
         Data->ChangeRowSelection(2, true);
       },
       [&] { Data->DeleteSelection(); }},
      {"Leaving the new item row", typeIntoNewItemRow, [&] { Data->SetNewItemRowFocused(false); }},
      {"Dropping the new item row", typeIntoNewItemRow,
       [&] { Data->SetUseNewItemRowForEditing(false); }},
      {"Sorting", focusAndType, [&] { Data->SetItemSortOrder(kSize, soAscending); }},
      {"Clearing the sorting",
       [&] {
         Data->SetItemSortOrder(kSize, soAscending);
         focusAndType();
       },
       [&] { Data->ClearSorting(false); }},
      {"Sorting a grouped item by position",
       [&] {
         Data->GetGroups().ChangeItemGroupIndex(kShelf, 0);
         focusAndType();
       },
       [&] { Data->SetItemSortingIndex(kShelf, 0); }},
      {"Grouping", focusAndType, [&] { Data->GetGroups().ChangeItemGroupIndex(kShelf, 0); }},
      {"Clearing the grouping",
       [&] {
         Data->GetGroups().ChangeItemGroupIndex(kShelf, 0);
         focusAndType();
       },
       [&] { Data->GetGroups().ClearGrouping(); }},
  };
  const test::ObjectPages pages;
  for (const auto& [edit, prepare, act] : edits) {
    for (const auto& [handler, install] : handlers) {
      SCOPED_TRACE(std::string(edit) + ", " + handler);
      Data = New<SampleController>(Owner.get());
      Data->AddSampleColumns();
      Data->AddRecords({{L"dog", 2, 40}, {L"ant", 1, 10}, {L"eel", 3, 50}});
      prepare();
      armed = false;
      install();
      armed = true;
      act();
      if (Data) {
        EXPECT_EQ(Data->GetUpdateLockCount(), 0);
      }
    }
  }
}

// Sorting and grouping by an item post the edit in progress first, and a handler of the post
// removes that item: the change leaves it out, and no other item takes its place. Objects live on
// pages of their own, so that a use of the removed item's field faults.
TEST_F(EditingTest, APostHandlerMayRemoveTheItemThatTheSortingOrTheGroupingTakes) {
  const struct {
    const char* name;
    std::function<void()> act;
  } changes[] = {
      {"Sorting", [&] { Data->SetItemSortOrder(kShelf, soAscending); }},
      {"Grouping", [&] { Data->GetGroups().ChangeItemGroupIndex(kShelf, 0); }},
  };
  const test::ObjectPages pages;
  for (const auto& [name, act] : changes) {
    SCOPED_TRACE(name);
    Data = New<SampleController>(Owner.get());
    Data->AddSampleColumns();
    Data->AddRecords({{L"dog", 2, 40}, {L"ant", 1, 10}, {L"eel", 3, 50}});
    Data->ChangeFocusedRow(1);
    Type(kName, L"owl");
    Data->OnBeforePost = [&](TcxCustomDataController*) { Data->RemoveColumn(kShelf); };
    act();
    EXPECT_EQ(Data->GetItemCount(), 2);
    EXPECT_EQ(Data->GetSortingItemCount(), 0);
    EXPECT_EQ(Data->GetGroups().GetGroupedItemCount(), 0);
  }
}

}  // namespace
}  // namespace trovana::ui

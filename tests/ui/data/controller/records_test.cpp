#include <memory>

#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/search/incremental_search.h"

namespace trovana::ui {
namespace {

using RecordsTest = ControllerTest;

// Its fields note the names of the components that leave its owner.
class WatchingController : public SampleController {
  TROVANA_CLASS(WatchingController, SampleController)

 public:
  std::shared_ptr<std::vector<std::wstring>> Removed =
      std::make_shared<std::vector<std::wstring>>();

 protected:
  ClassRef<TcxCustomDataField> GetFieldClass() const override;
};

class WatchingField : public TcxCustomDataField {
  TROVANA_CLASS(WatchingField, TcxCustomDataField)

 protected:
  void ComponentRemoved(TComponent* component) override {
    As<WatchingController>(&OwnerController())->Removed->push_back(component->GetName());
  }
};

TROVANA_DEFINE_CLASS(WatchingController)
TROVANA_DEFINE_CLASS(WatchingField)

ClassRef<TcxCustomDataField> WatchingController::GetFieldClass() const {
  return ClassOf<WatchingField>();
}

TEST_F(RecordsTest, IndexesAreChecked) {
  const std::string record = "RecordIndex out of range";
  EXPECT_EQ(ControllerErrorOf([&] { Data->GetValue(5, kName); }), record);
  EXPECT_EQ(ControllerErrorOf([&] { Data->SetValue(-7, kName, 1); }), record);
  EXPECT_EQ(ControllerErrorOf([&] { Data->InsertRecord(6); }), record);
  EXPECT_EQ(ControllerErrorOf([&] { Data->GetValue(0, 3); }), "ItemIndex out of range");
  EXPECT_EQ(ControllerErrorOf([&] { Data->GetRowInfo(5); }), "RowIndex out of range");
  EXPECT_EQ(ControllerErrorOf([&] { Data->AddItem(Data->GetItem(0)); }), "Item already exists");
  Data->SetRecordCount(-5);
  EXPECT_EQ(ControllerErrorOf([&] { Data->GetValue(0, kName); }), record);
}

TEST_F(RecordsTest, InsertAndDeleteRenumberRecordsAndDropTheBookmark) {
  Data->InsertRecord(1);
  Data->InsertRecord(6);
  EXPECT_EQ(Data->Rows(), "dog _ ant eel bee cat _");
  Data->ChangeFocusedRow(2);
  Data->SetBookmark();
  Data->ChangeFocusedRow(0);
  EXPECT_TRUE(Data->GotoBookmark());
  EXPECT_EQ(Data->FocusedRow(), "ant");
  Data->DeleteRecord(2);
  EXPECT_EQ(Data->Rows(), "dog _ eel bee cat _");
  EXPECT_FALSE(Data->GotoBookmark());
}

TEST_F(RecordsTest, ChangesUnderOneLockOnlyWiden) {
  const struct {
    std::function<void()> Work;
    const char* Delivered;
  } cases[] = {
      {[] {}, ""},
      {[&] { Data->SetValue(1, kSize, 1), Data->SetValue(1, kSize, 2); }, "field r1 i2"},
      {[&] { Data->SetValue(1, 0, L"a"), Data->SetValue(1, 1, 1), Data->SetValue(1, 2, 1); },
       "record r1 i-1"},
      {[&] { Data->SetValue(1, 2, 1), Data->SetValue(2, 2, 1), Data->SetValue(2, 2, 2); }, "total"},
      {[&] { Data->AppendRecord(), Data->AppendRecord(); }, "newrecord"},
      {[&] { Data->SetValue(Data->AppendRecord(), kSize, 1); }, "total"},
      {[&] { Data->DeleteRecord(5), Data->SetRecordCount(5); }, "deletedrecord"},
      {[&] { EXPECT_THROW(Data->SetValue(0, kSize, L"abc"), EVariantError); }, ""},
  };
  LogDeliveries();
  for (const auto& [work, delivered] : cases) {
    {
      UpdateLock outer(*Data);
      UpdateLock inner(*Data);
      work();
    }
    EXPECT_EQ(TakeLog(), delivered);
  }
  EXPECT_EQ(Data->Rows(), "dog a eel bee cat");
}

TEST_F(RecordsTest, OneDeliveryHasAFixedOrder) {
  LogDeliveries();
  Data->OnDataChanged = [&](TObject*) { Log("OnDataChanged"); };
  Data->OnRecordChanged = [&](auto*, int, int) { Log("OnRecordChanged"); };
  Data->OnSortingChanged = [&](TObject*) { Log("OnSortingChanged"); };
  Data->OnGroupingChanged = [&](TObject*) { Log("OnGroupingChanged"); };
  {
    UpdateLock lock(*Data);
    Data->SetItemSortOrder(kName, soAscending);
    Groups.ChangeItemGroupIndex(kShelf, 0);
    Data->GetSearch().Locate(kName, L"ca");
    Data->GetSearch().Lock();
    Data->SetBookmark();
    Data->SetValue(0, kSize, 1);
    EXPECT_EQ(TakeLog(), "");
  }
  EXPECT_EQ(TakeLog(),
            "regrouping; field r0 i2; OnRecordChanged; OnDataChanged; row -1>1; focus -1>4; "
            "selection 1; search; bookmark; OnGroupingChanged; OnSortingChanged");
}

TEST_F(RecordsTest, EventsWaitForLoaded) {
  Data->OnDataChanged = [&](TObject*) { Log("data"); };
  Data->GetSummary().OnAfterSummary = [&](TcxDataSummary*) { Log("summary"); };
  Owner->SetStateFlag(csLoading, true);
  Data->AppendRecord();
  Data->AppendRecord();
  EXPECT_EQ(TakeLog(), "");
  Owner->SetStateFlag(csLoading, false);
  Data->Loaded();
  Data->Loaded();
  EXPECT_EQ(TakeLog(), "data; summary");
}

TEST_F(RecordsTest, AFailingHandlerLeavesNoLockBehind) {
  const auto fail = [](auto&&...) { throw EAbort(); };
  Data->OnCompare = fail;
  EXPECT_THROW(Groups.ChangeItemGroupIndex(kShelf, 0), EAbort);
  Data->OnCompare = nullptr;
  Data->OnUpdateControl = fail;
  EXPECT_THROW(Data->DeleteRecord(2), EAbort);
  Data->OnUpdateControl = nullptr;
  Data->ChangeFocusedRecordIndex(0);
  Data->OnBeforePost = fail;
  Data->SetEditValue(kSize, 1, evsValue);
  EXPECT_THROW(Data->Post(), EAbort);

  EXPECT_TRUE(Data->IsEditing());
  EXPECT_EQ(Data->GetUpdateLockCount(), 0);
  EXPECT_TRUE(Data->IsRowInfoStable());
  EXPECT_EQ(Data->Rows(), "+1 +2");

  // A new record whose handler failed is still being inserted, so cancelling takes it away.
  Data->Cancel();
  const int recordCount = Data->GetRecordCount();
  Data->OnNewRecord = fail;
  EXPECT_THROW(Data->Append(), EAbort);
  EXPECT_EQ(Data->GetEditState(), desInserting);
  Data->Cancel();
  EXPECT_EQ(Data->GetRecordCount(), recordCount);
  EXPECT_EQ(Data->GetUpdateLockCount(), 0);
}

TEST_F(RecordsTest, AHandlerMayFreeTheController) {
  Data->ChangeFocusedRow(0);
  Data->SetEditValue(kSize, 1, evsValue);
  Data->OnAfterPost = [&](auto*) { Data.reset(); };
  Data->Post();
  EXPECT_FALSE(Data);

  Data = New<SampleController>(Owner.get());
  Data->SetRecordCount(2);
  Data->OnUpdateControl = [&](auto&) { Data.reset(); };
  Data->ChangeFocusedRow(1);
  EXPECT_FALSE(Data);

  // In a deletion of several records, at the first of them.
  for (const bool before : {true, false}) {
    Data = New<SampleController>(Owner.get());
    Data->SetRecordCount(4);
    Data->SetMultiSelect(true);
    Data->ChangeRowSelection(1, true);
    Data->ChangeRowSelection(2, true);
    if (before) {
      Data->OnBeforeDelete = [&](auto*, int) { Data.reset(); };
    } else {
      Data->OnAfterDelete = [&](auto*) { Data.reset(); };
    }
    Data->DeleteSelection();
    EXPECT_FALSE(Data) << before;
  }
}

TEST_F(RecordsTest, ARemovedColumnLeavesEverythingThatUsedIt) {
  TObject* size = Data->GetItem(kSize);
  TcxDataFilterCriteria* spare = Data->CreateFilter();
  spare->AddCondition(nullptr, size, okEqual, 10, L"10");
  TcxDataSummaryItem* sum =
      Data->GetSummary().GetFooterSummaryItems().AddFor(size, spFooter, L"", skSum);
  Data->SetItemSortOrder(kSize, soDescending);
  Data->SetSortingBySummaryItemIndex(kSize);
  Groups.ChangeItemGroupIndex(kSize, 0);
  Data->Filter(kSize, okGreater, 10);
  EXPECT_EQ(Data->ChangeIncrementalFilterText(kSize, L"3"), 4);
  ASSERT_TRUE(Data->GetSearch().Locate(kSize, L"3"));

  Data->RemoveColumn(kSize);
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
  EXPECT_EQ(Data->GetSortingItemCount(), 0);
  EXPECT_EQ(Data->GetSortingBySummaryItemIndex(), -1);
  EXPECT_TRUE(Data->GetFilter().HasNoConditions());
  EXPECT_TRUE(spare->HasNoConditions());
  EXPECT_EQ(sum->GetItemLink(), nullptr);
  EXPECT_FALSE(Data->IsIncrementalFilter());
  EXPECT_FALSE(Data->GetSearch().GetSearching());
}

TEST_F(RecordsTest, FieldsHearOfComponentsThatLeaveTheOwner) {
  Owned<WatchingController> watching = New<WatchingController>(Owner.get());
  watching->AddSampleColumns();
  const auto removed = watching->Removed;
  TComponent* lamp = NewIn<TComponent>(Owner.get());
  lamp->SetName(L"Lamp");
  lamp->Free();
  EXPECT_EQ(*removed, std::vector<std::wstring>(3, L"Lamp"));

  // The controller's own listener leaves the owner as the controller goes, unheard.
  watching.reset();
  EXPECT_EQ(removed->size(), 3);
}

TEST_F(RecordsTest, ANewValueTypeDiscardsTheValuesAndWhatCameOfThem) {
  Data->Filter(kSize, okNotEqual, Variant::Null());
  Data->ChangeValueTypeClass(kSize, ValueTypeOf<TcxStringValueType>());
  EXPECT_TRUE(Data->GetValue(0, kSize).IsNull());
  EXPECT_EQ(Data->Rows(), "");
}

TEST_F(RecordsTest, SharedValuesOutliveTheFieldThatHeldThem) {
  Data->AddColumn(L"First", nullptr);
  Data->AddColumn(L"Second", nullptr);
  Data->GetItemField(3).ShareValuesOf(&Data->GetItemField(kSize));
  Data->GetItemField(4).ShareValuesOf(&Data->GetItemField(3));
  Data->GetItemField(kSize).ShareValuesOf(&Data->GetItemField(4));
  Data->RemoveColumn(kSize);
  EXPECT_EQ(Data->GetValue(0, 3), 40);
  Data->SetValue(0, 3, 41);
  EXPECT_EQ(Data->GetValue(0, 2), 41);
}

TEST_F(RecordsTest, AssignCopiesSettingsOntoTheTargetsOwnItems) {
  Data->SetOptions(dcoCaseInsensitive);
  Data->Filter(kShelf, okEqual, 1);
  Data->GetSummary().GetFooterSummaryItems().SetKindForItem(kSize, spFooter, skSum);
  Data->SetOnFilterRecord([](auto*, int record, bool& accept) { accept = record != 0; });
  const auto copy = New<SampleController>(nullptr);
  copy->AddSampleColumns();
  copy->AddRecords({{L"v", 1, 1}, {L"w", 2, 2}, {L"x", 1, 4}, {L"y", 1, 8}});

  copy->Assign(Data.get());
  EXPECT_EQ(copy->GetOptions(), dcoCaseInsensitive);
  EXPECT_EQ(copy->Rows(), "x y");
  EXPECT_EQ(copy->GetSummary().GetFooterValue(0), 12);
  EXPECT_THROW(copy->Assign(Owner.get()), EConvertError);
}

}  // namespace
}  // namespace trovana::ui

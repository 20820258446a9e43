#include <functional>

#include "tests/support/object_pages.h"
#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/provider/data_provider.h"

namespace trovana::ui {
namespace {

class DetailsTest : public ControllerTest {
 protected:
  // The template serves as the relation's item too.
  SampleController& AddLevel(SampleController& master) {
    SampleController& pattern = *FTemplates.emplace_back(New<SampleController>(nullptr));
    pattern.AddSampleColumns();
    pattern.SetMasterRelationAsTemplate(master.GetRelations().Add(&pattern), true);
    return pattern;
  }

  TcxDataListenerLink Detail(int record, int relation = 0) {
    return Data->GetDetailDataController(record, relation);
  }

 private:
  std::vector<Owned<SampleController>> FTemplates;
};

// Records that are known by their names.
class ListSource : public TcxProviderRecordSource {
 public:
  int GetRecordCount() override { return static_cast<int>(Records.size()); }
  Variant GetValue(TcxDataHandle record, TcxDataHandle item) override {
    return Records.at(record).at(item);
  }
  void SetValue(TcxDataHandle record, TcxDataHandle item, const Variant& value) override {
    Records.at(record).at(item) = value;
  }
  TcxDataHandle AppendRecord() override { return InsertRecord(GetRecordCount()); }
  bool CanInsert() override { return true; }
  TcxDataHandle InsertRecord(TcxDataHandle before) override {
    Records.emplace(Records.begin() + before, 3, Variant::Null());
    return before;
  }
  void DeleteRecord(TcxDataHandle record) override { Records.erase(Records.begin() + record); }
  bool HasKeyFields() override { return true; }
  Variant GetRecordId(TcxDataHandle record) override { return GetValue(record, kName); }
  bool HasDetailRecords(int recordIndex, int) override { return recordIndex == 0; }

  std::vector<std::vector<Variant>> Records = {{L"oak", 1, 9}, {L"ash", 2, 7}, {L"elm", 1, 8}};
};

TEST_F(DetailsTest, ClonesAreMadeOnDemandAndFollowTheirRecords) {
  EXPECT_EQ(Data->GetDetailLinkObject(3, 0), nullptr);
  SampleController& pattern = AddLevel(*Data);
  EXPECT_TRUE(pattern.IsDetailTemplate());
  EXPECT_FALSE(Data->IsDetailLinkObjectCreated(3, -1));

  const TcxDataListenerLink clone = Detail(3);
  EXPECT_EQ(Detail(3).get(), clone.get());
  EXPECT_EQ(clone->GetTemplateDataController(), &pattern);
  EXPECT_FALSE(Data->GetDetailHasChildren(3, 0));
  clone->AppendRecord();
  EXPECT_TRUE(Data->GetDetailHasChildren(3, 0));

  Data->InsertRecord(3);
  Data->InsertRecord(5);
  EXPECT_EQ(clone->GetMasterRecordIndex(), 4);
  Data->DeleteRecord(0);
  EXPECT_EQ(clone->GetMasterRecordIndex(), 3);
  Data->ChangeFocusedRow(3);
  Data->SetEditValue(kName, L"owl", evsText);
  Data->Cancel();
  EXPECT_TRUE(clone);
  Data->DeleteRecord(3);
  EXPECT_FALSE(clone);
}

TEST_F(DetailsTest, ExpandingCanBeVetoed) {
  AddLevel(*Data);
  LogDeliveries();
  Data->OnDetailExpanding = [](auto*, int record, bool& allow) { allow = record != 1; };
  Data->OnDetailExpanded = [&](auto*, int) { Log("expanded"); };
  Data->OnDetailCollapsed = [&](auto*, int) { Log("collapsed"); };
  EXPECT_FALSE(Data->ChangeDetailExpanding(1, true));
  EXPECT_FALSE(Data->ChangeDetailExpanding(9, true));
  EXPECT_TRUE(Data->ChangeDetailExpanding(0, false));
  EXPECT_TRUE(Data->ChangeDetailExpanding(0, true));
  EXPECT_TRUE(Data->ChangeDetailExpanding(0, false));
  EXPECT_EQ(TakeLog(), "layout; expanded; layout; collapsed");

  Data->ChangeDetailExpanding(2, true);
  const TcxDataListenerLink clone = Detail(2);
  Data->CollapseAllDetails();
  EXPECT_FALSE(Data->GetDetailExpanded(2));
  EXPECT_FALSE(clone);
}

// The owner hears of the layout that a detail's expanding or collapsing brings, and may free the
// controller there, as a grid freed by a handler frees its view's: the change is not reported.
TEST_F(DetailsTest, TheOwnerMayFreeTheControllerAsADetailExpandsOrCollapses) {
  for (const bool expand : {true, false}) {
    SCOPED_TRACE(expand ? "expanding" : "collapsing");
    Data = New<SampleController>(Owner.get());
    Data->AddSampleColumns();
    Data->SetRecordCount(2);
    AddLevel(*Data);
    Data->ChangeDetailExpanding(0, !expand);
    bool reported = false;
    Data->OnDetailExpanded = [&](auto*, int) { reported = true; };
    Data->OnDetailCollapsed = [&](auto*, int) { reported = true; };
    Data->OnUpdateControl = [&](auto&) { Data.reset(); };
    EXPECT_FALSE(Data->ChangeDetailExpanding(0, expand));
    EXPECT_FALSE(Data);
    EXPECT_FALSE(reported);
  }
}

TEST_F(DetailsTest, DetailsStayWithTheirRelations) {
  TcxCustomDataRelationList& relations = Data->GetRelations();
  relations.Add(Owner.get());
  SampleController& first = AddLevel(*Data);
  AddLevel(*Data);
  EXPECT_EQ(Data->GetDetailActiveRelationIndex(0), 1);
  const TcxDataListenerLink firstClone = Detail(0, 1);
  const TcxDataListenerLink secondClone = Detail(0, 2);

  relations.Move(1, 2);
  EXPECT_EQ(Data->GetDetailActiveRelationIndex(0), 2);
  EXPECT_EQ(Detail(0, 2).get(), firstClone.get());
  relations.GetRelation(1)->Free();
  EXPECT_FALSE(secondClone);
  EXPECT_EQ(Detail(0, 1).get(), firstClone.get());
  relations.FreeAll();
  EXPECT_FALSE(firstClone);
  EXPECT_FALSE(first.IsDetailMode());
  EXPECT_EQ(Data->GetFields().GetCount(), 3);
}

TEST_F(DetailsTest, DetailsNest) {
  SampleController& inner = AddLevel(AddLevel(*Data));
  Detail(1)->SetRecordCount(2);
  const TcxDataListenerLink grandchild = Detail(1)->GetDetailDataController(1, 0);
  ASSERT_TRUE(grandchild);
  EXPECT_EQ(grandchild->GetTemplateDataController(), &inner);
  Data->FreeRelationLinkObjects(&inner);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(Detail(1)->GetRecordCount(), 2);

  const TcxDataListenerLink another = Detail(1)->GetDetailDataController(0, 0);
  Data.reset();
  EXPECT_FALSE(another);
}

TEST_F(DetailsTest, BecomingATemplateKeepsTheRecords) {
  Data->SetMasterRelationAsTemplate(nullptr, true);
  Data->SetMasterRelationAsTemplate(nullptr, false);
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
}

TEST_F(DetailsTest, ARecordSourceIsReadAndEdited) {
  {
    ListSource source;
    Data->GetProvider().SetRecordSource(&source);
    Data->SetItemSortOrder(kSize, soAscending);
    EXPECT_EQ(Data->Rows(), "ash elm oak");
    Data->ChangeFocusedRow(1);
    Data->SetEditValue(kName, L"yew", evsText);
    Data->Cancel();
    Data->Insert();
    Data->SetEditValue(kName, L"fir", evsText);
    EXPECT_EQ(Data->Rows(), "ash fir elm oak");
    Data->Post();
    EXPECT_EQ(Data->Rows(), "fir ash elm oak");
    EXPECT_EQ(source.Records.at(2).at(kName), L"fir");

    Data->SetUseNewItemRowForEditing(true);
    Data->Append();
    Data->SetEditValue(kSize, 10, evsValue);
    Data->Post();
    EXPECT_EQ(source.Records.at(4).at(kSize), 10);
    Data->SetRecordCount(1);
    EXPECT_EQ(Data->Rows(), "oak");
    TMemoryStream stream;
    EXPECT_EQ(ControllerErrorOf([&] { Data->LoadFromStream(stream); }),
              "This operation is not supported in provider mode");
  }
  EXPECT_FALSE(Data->IsProviderMode());
  EXPECT_EQ(Data->GetRecordCount(), 0);
}

TEST_F(DetailsTest, KeysKeepSelectionAndDetailsWhenASourceRenumbers) {
  ListSource source;
  Data->GetProvider().SetRecordSource(&source);
  AddLevel(*Data);
  EXPECT_TRUE(Data->GetDetailHasChildren(0, 0));
  EXPECT_FALSE(Data->GetDetailHasChildren(1, 0));
  Data->SetMultiSelect(true);
  Data->ChangeRowSelection(0, true);
  Data->ChangeRowSelection(2, true);
  Data->ChangeDetailExpanding(1, true);

  Data->DeleteRecord(0);
  EXPECT_EQ(Data->Rows(), "ash *elm");
  EXPECT_TRUE(Data->GetDetailExpanded(0));
  source.ChangeRecords([&] { std::ranges::reverse(source.Records); });
  EXPECT_EQ(Data->Rows(), "*elm ash");
  EXPECT_FALSE(Data->GetDetailExpanded(0));
  EXPECT_TRUE(Data->GetDetailExpanded(1));
}

// As a source renumbers, the details that were expanded are expanded again by their keys; a
// handler of that expanding frees the controller, and the restoring goes no further. The
// controller lives on pages of its own, so that a use of it faults.
TEST_F(DetailsTest, AHandlerMayFreeTheControllerAsKeysExpandItsDetailsAgain) {
  ListSource source;
  const struct {
    const char* name;
    std::function<void()> install;
  } handlers[] = {
      {"OnDetailExpanding",
       [this] { Data->OnDetailExpanding = [this](auto*, int, bool&) { Data.reset(); }; }},
      {"OnDetailExpanded",
       [this] { Data->OnDetailExpanded = [this](auto*, int) { Data.reset(); }; }},
  };
  for (const auto& [name, install] : handlers) {
    SCOPED_TRACE(name);
    const test::ObjectPages pages;
    Data = New<SampleController>(Owner.get());
    Data->AddSampleColumns();
    Data->GetProvider().SetRecordSource(&source);
    AddLevel(*Data);
    Data->ChangeDetailExpanding(1, true);
    ASSERT_TRUE(Data->GetDetailExpanded(1));
    install();
    source.ChangeRecords([&] { std::ranges::reverse(source.Records); });
    EXPECT_FALSE(Data);
  }
}

}  // namespace
}  // namespace trovana::ui

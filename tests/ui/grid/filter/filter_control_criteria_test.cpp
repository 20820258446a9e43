#include <gtest/gtest.h>

#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/grid/filter/filter_control_criteria.h"
#include "trovana/ui/grid/filter/filter_source.h"

namespace trovana::ui {
namespace {

struct Field {
  TObject* Link;
  int Id;
  std::wstring Name;
  std::wstring Caption;
};

// A linked component with the fields that a test gives it.
class FakeFields : public IcxFilterControl, public IcxFilterControlCriteriaOwner {
 public:
  std::vector<Field> Fields;

  TcxFilterCriteria* GetCriteria() const override { return nullptr; }
  int GetCount() const override { return static_cast<int>(Fields.size()); }
  std::wstring GetCaption(int index) const override { return Fields[index].Caption; }
  std::wstring GetFieldName(int index) const override { return Fields[index].Name; }
  TObject* GetItemLink(int index) const override { return Fields[index].Link; }
  int GetItemLinkID(int index) const override { return Fields[index].Id; }
  std::wstring GetItemLinkName(int index) const override { return Fields[index].Name; }
  TcxCustomEditProperties* GetProperties(int) const override { return nullptr; }
  TcxValueTypeClass GetValueType(int) const override { return ValueTypeOf<TcxStringValueType>(); }

  IcxFilterControl* GetFilterLink() const override {
    return Linked ? const_cast<FakeFields*>(this) : nullptr;
  }
  bool Linked = true;
};

class FilterControlCriteriaTest : public ::testing::Test {
 protected:
  Owned<TComponent> Links[4] = {New<TComponent>(nullptr), New<TComponent>(nullptr),
                                New<TComponent>(nullptr), New<TComponent>(nullptr)};
  TObject* const File = Links[0].get();
  TObject* const Size = Links[1].get();
  TObject* const Note = Links[2].get();
  TObject* const OtherFile = Links[3].get();
  FakeFields Writer;
  FakeFields Reader;
};

TEST_F(FilterControlCriteriaTest, FieldsAreFoundAgainByNameOrByTheIdOfAnUnnamedField) {
  Writer.Fields = {
      {File, 5, L"File", L"File name"}, {Size, 7, L"Size", L"Size"}, {Note, 9, L"", L"Note"}};
  const Owned<TcxFilterControlCriteria> written = New<TcxFilterControlCriteria>(&Writer);
  written->AddCondition(nullptr, File, okLike, Variant(L"a%"), L"a%");
  TcxFilterCriteriaItemList* pair = written->GetRootList()->AddSubList(boOr);
  written->AddCondition(pair, Size, okGreater, Variant(10), L"10");
  written->AddCondition(pair, Size, okLess, Variant(20), L"20");
  written->AddCondition(nullptr, Note, okEqual, Variant(L"x"), L"x");
  EXPECT_EQ(written->LinkToId(Size), 7);
  EXPECT_EQ(written->LinkToName(File), L"File");
  EXPECT_EQ(written->FindConditionByLink(File)->LinkCaption(), L"File name");
  TMemoryStream stream;
  written->WriteToStream(stream);

  // The reader's "File" has another id, its size column is gone, and the unnamed field keeps 9.
  Reader.Fields = {{OtherFile, 1, L"FILE", L"File"}, {Note, 9, L"", L"Note"}};
  const Owned<TcxFilterControlCriteria> read = New<TcxFilterControlCriteria>(&Reader);
  stream.SetPosition(0);
  read->ReadFromStream(stream);
  EXPECT_EQ(read->GetVersionRead(), kFilterVersionWithNames);
  const TcxFilterCriteriaItemList& root = *read->GetRootList();
  ASSERT_EQ(root.GetCount(), 2) << "the pair on the missing column is dropped whole";
  EXPECT_EQ(static_cast<const TcxFilterCriteriaItem*>(root.GetItem(0))->GetLinkedObject(),
            OtherFile);
  EXPECT_EQ(static_cast<const TcxFilterCriteriaItem*>(root.GetItem(1))->GetLinkedObject(), Note);
  EXPECT_TRUE(read->FindConditionByLink(OtherFile)->RecordValue(0).IsNull());
}

TEST_F(FilterControlCriteriaTest, WithoutALinkNothingIsFound) {
  Writer.Fields = {{File, 5, L"File", L"File name"}};
  Writer.Linked = false;
  const Owned<TcxFilterControlCriteria> criteria = New<TcxFilterControlCriteria>(&Writer);
  EXPECT_EQ(criteria->LinkToId(File), -1);
  EXPECT_EQ(criteria->LinkToName(File), L"");
  EXPECT_EQ(criteria->IdToLink(5), nullptr);
  EXPECT_EQ(criteria->NameToLink(L"File"), nullptr);
  const TcxFilterCriteriaItem* condition =
      criteria->AddCondition(nullptr, File, okEqual, Variant(L"a"), L"a");
  EXPECT_EQ(condition->LinkCaption(), L"");
  EXPECT_EQ(condition->LinkName(), L"");
}

}  // namespace
}  // namespace trovana::ui

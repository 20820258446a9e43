#include "trovana/platform/core/text/string_list.h"

#include <gmock/gmock.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana {
namespace {

using testing::ElementsAre;

class StringListTest : public testing::Test {
 protected:
  const Owned<TStringList> list = New<TStringList>();
};

TEST_F(StringListTest, ObjectsFollowTheirTexts) {
  const auto object = New<TObject>();
  list->SetText(L"b\nC");
  list->AddObject(L"a", object.get());
  list->Move(2, 1);
  EXPECT_EQ(list->GetText(), L"b\r\na\r\nC\r\n");
  EXPECT_EQ(list->IndexOfObject(object.get()), 1);
  EXPECT_THROW(list->Move(0, 3), EListError);
  EXPECT_EQ(list->GetView(1), L"a");
  EXPECT_THROW(list->GetView(3), EListError);
  list->Sort();
  const auto copy = New<TStringList>();
  copy->Assign(list.get());
  EXPECT_THAT(copy->GetLines(), ElementsAre(L"a", L"b", L"C"));
  EXPECT_EQ(copy->GetObject(0), object.get());
}

TEST_F(StringListTest, ASortedListPlacesTextsAndHandlesDuplicates) {
  list->SetSorted(true);
  list->SetLines({L"pear", L"Apple", L"fig", L"APPLE"});
  EXPECT_EQ(list->IndexOf(L"FIG"), 1);
  EXPECT_EQ(list->IndexOf(L"kiwi"), -1);
  EXPECT_THROW(list->Insert(0, L"z"), EListError);
  EXPECT_THROW(list->Move(0, 1), EListError);
  list->SetDuplicates(dupError);
  EXPECT_THROW(list->Add(L"Fig"), EListError);
  list->SetDuplicates(dupAccept);
  list->Add(L"fig");
  EXPECT_THAT(list->GetLines(), ElementsAre(L"Apple", L"fig", L"fig", L"pear"));
}

TEST_F(StringListTest, ReportsABatchAsOneChange) {
  std::vector<int> counts;
  list->OnChanging = list->OnChange = [&](TObject*) { counts.push_back(list->GetCount()); };
  list->SetText(L"a\nb\nc");
  list->Delete(0);
  EXPECT_THAT(counts, ElementsAre(0, 3, 3, 2));
}

TEST_F(StringListTest, KeepsNamedValues) {
  list->SetLines({L"plain", L"Size=1=2", L"Old=x"});
  EXPECT_EQ(list->GetValue(L"SIZE"), L"1=2");
  EXPECT_EQ(list->IndexOfName(L"plain"), -1);
  list->SetValue(L"old", L"");
  list->SetValue(L"Size", L"3");
  list->SetValue(L"New", L"y");
  EXPECT_THAT(list->GetLines(), ElementsAre(L"plain", L"Size=3", L"New=y"));
}

TEST_F(StringListTest, SavingLosesNoCharacter) {
  list->SetLines({L"\x4E2D\x0416", L""});
  TMemoryStream stream;
  list->SaveToStream(stream);
  stream.SetPosition(0);
  const auto loaded = New<TStringList>();
  loaded->LoadFromStream(stream);
  EXPECT_EQ(loaded->GetLines(), list->GetLines());
}

}  // namespace
}  // namespace trovana

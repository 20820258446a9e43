#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/data/search/incremental_search.h"

namespace trovana::ui {
namespace {

// Its items are known neither by id nor by name.
class AnonymousItemsController : public SampleController {
  TROVANA_CLASS(AnonymousItemsController, SampleController)

 public:
  int GetItemID(const TObject*) const override { return -1; }
  std::wstring GetItemName(const TObject*) const override { return {}; }
};

TROVANA_DEFINE_CLASS(AnonymousItemsController)

class SearchTest : public ControllerTest {
 protected:
  std::wstring ValueList(int item, bool filteredOnly) {
    const Owned<TcxDataFilterValueList> list = Data->GetFilter().CreateValueList();
    list->Load(item, true, filteredOnly);
    std::vector<std::wstring> texts;
    for (int i = 0; i < list->GetCount(); ++i) texts.push_back(list->GetItem(i).ItemText);
    return Join(texts, L" ");
  }
};

TEST_F(SearchTest, IncrementalSearchWrapsAndStopsWhenTheFocusIsMoved) {
  Data->AddRecords({{L"Ape"}, {L"auk"}});
  Data->SetMultiSelect(true);
  TcxDataControllerSearch& search = Data->GetSearch();
  Data->ChangeFocusedRow(2);
  EXPECT_FALSE(search.Locate(kName, L"x"));
  EXPECT_TRUE(search.Locate(kName, L"a"));
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat *Ape auk");
  EXPECT_TRUE(search.LocateNext(true));
  EXPECT_FALSE(search.LocateNext(true));
  EXPECT_TRUE(search.Locate(kName, L"AN"));
  EXPECT_EQ(Data->FocusedRow(), "ant");
  EXPECT_FALSE(search.LocateNext(false));
  EXPECT_EQ(search.GetSearchText(), L"AN");
  Data->GotoFirst();
  EXPECT_FALSE(search.GetSearching());
}

TEST_F(SearchTest, FindByTextWalksTheSortedRecords) {
  Data->SetItemSortOrder(kName, soAscending);
  const struct {
    int Start;
    const wchar_t* Text;
    bool Partial, Wrap, Forward;
    int Record;
  } cases[] = {
      {0, L"D", true, false, true, 0},     {0, L"d", false, true, true, -1},
      {3, L"bee", false, false, true, -1}, {3, L"bee", false, true, true, 3},
      {3, L"a", true, false, false, 1},    {0, L"e", true, true, false, 2},
      {5, L"a", true, true, true, -1},
  };
  for (const auto& [start, text, partial, wrap, forward, record] : cases) {
    EXPECT_EQ(Data->FindRecordIndexByText(start, kName, text, partial, wrap, forward), record)
        << start << text;
  }
}

TEST_F(SearchTest, ValueListsOfferWhatTheRecordsHold) {
  EXPECT_EQ(ValueList(kShelf, false), L"(All) (Custom...) 1 2 3");
  Data->SetValue(2, kShelf, Variant::Null());
  EXPECT_EQ(ValueList(kShelf, false), L"(All) (Custom...) (Blanks) (NonBlanks) 1 2");
  Data->Filter(kShelf, okNotEqual, Variant::Null());
  EXPECT_EQ(ValueList(kShelf, true), L"(All) (Custom...) (NonBlanks) 1 2");
  Data->Filter(kShelf, okNotEqual, 3);
  Data->GetFilter().AddCondition(nullptr, Data->GetItem(kShelf), okNotEqual, Variant::Null(), L"");
  EXPECT_EQ(ValueList(kShelf, true), L"(All) (Custom...) (NonBlanks) 1 2");

  Data->GetFilter().SetMaxValueListCount(4);
  Data->GetFilter().OnGetValueList = [](auto*, int, TcxDataFilterValueList* list) {
    list->AddValueItem(vkTop, L"cat", false, L"recent");
  };
  EXPECT_EQ(ValueList(kName, false), L"recent  (All) (Custom...) ant dog");
}

TEST_F(SearchTest, OnlyTheControllersOwnActiveCriteriaFilter) {
  TcxDataFilterCriteria* draft = Data->CreateFilter();
  draft->OnChanged = [&](TObject*) { Log("changed"); };
  draft->AddCondition(nullptr, Data->GetItem(kName), okLike, L"%e%", L"%e%");
  draft->SetActive(true);
  EXPECT_EQ(TakeLog(), "");
  Data->ChangeFocusedRow(2);
  Data->SetEditValue(kName, L"owl", evsText);

  Data->SetFilter(*draft);
  draft->Free();
  EXPECT_EQ(TakeLog(), "changed");
  EXPECT_EQ(Data->Rows(), "eel bee");
  Data->GetFilter().SetActive(false);
  EXPECT_EQ(Data->GetRowCount(), 5);
}

TEST_F(SearchTest, AnItemWithoutAnIdIsNeverTakenForAnother) {
  Data = New<AnonymousItemsController>(nullptr);
  Data->AddSampleColumns();
  Data->AddRecords({{L"ant", 1, 10}, {L"bee", 2, 20}});
  Data->Filter(kSize, okEqual, 20);
  TMemoryStream stream;
  Data->GetFilter().WriteToStream(stream);
  stream.SetPosition(0);
  Data->GetFilter().ReadFromStream(stream);
  EXPECT_EQ(Data->GetFilter().FindConditionByLink(Data->GetItem(kName)), nullptr);
  EXPECT_EQ(Data->GetRowCount(), 2);

  const Owned<SampleController> copy = New<AnonymousItemsController>(nullptr);
  copy->AddSampleColumns();
  Data->GetSummary().GetFooterSummaryItems().AddFor(Data->GetItem(kSize), spFooter, L"", skSum);
  copy->GetSummary().Assign(&Data->GetSummary());
  EXPECT_EQ(copy->GetSummary().GetFooterSummaryItems().GetItem(0)->GetItemLink(), nullptr);
}

}  // namespace
}  // namespace trovana::ui

#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/summary/sorting_by_summary_engine.h"

namespace trovana::ui {
namespace {

class SummaryTest : public ControllerTest {
 protected:
  TcxDataSummaryItem* AddGroupItem(TcxSummaryKind kind, TcxSummaryPosition position = spGroup) {
    return Summary.GetDefaultGroupSummaryItems().AddFor(Data->GetItem(kSize), position, L"", kind);
  }

  TcxDataSummary& Summary = Data->GetSummary();
  TcxDataFooterSummaryItems& Footer = Summary.GetFooterSummaryItems();
};

// Puts the groups of a single level in descending order of their first summary.
class LargestFirstEngine : public TcxSortingBySummaryEngine {
  TROVANA_CLASS(LargestFirstEngine, TcxSortingBySummaryEngine)

 public:
  void Sort() override {
    TcxDataGroups& groups = GetDataControllerInfo().GetDataGroups();
    std::vector<TcxDataGroupInfo*> order;
    for (int i = 0; i < groups.GetCount(); ++i) order.push_back(groups.GetItem(i));
    std::ranges::sort(order, std::greater(),
                      [](auto* g) { return g->SummaryValues[0].ToDouble(); });
    for (int i = 0; i < groups.GetCount(); ++i) groups.SetItem(i, order[i]);
    groups.RecalculateRowIndexes();
  }
};

TROVANA_DEFINE_CLASS(LargestFirstEngine)

// A component that stores its controller's settings, as a view does.
class SampleView : public TComponent {
  TROVANA_CLASS(SampleView, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table) { table.Add("Data", &Self::GetData); }
  SampleController& GetData() const { return *FData; }

 protected:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FData = New<SampleController>(this);
    FData->AddSampleColumns();
  }
  void Destroy() override {
    FData.reset();
    Inherited::Destroy();
  }

 private:
  Owned<SampleController> FData;
};

TROVANA_DEFINE_CLASS(SampleView)

TEST_F(SummaryTest, FooterTextsFollowKindTypeAndNulls) {
  const Variant null = Variant::Null();
  const Variant march1 = Variant::Date(EncodeDate(2021, 3, 1));
  const Variant march3 = Variant::Date(EncodeDate(2021, 3, 3));
  const struct {
    std::vector<Variant> Values;
    TcxSummaryKind Kind;
    const wchar_t* Text;
    const wchar_t* TextIgnoringNulls;
  } cases[] = {
      {{10, null, 20}, skAverage, L"AVG=10.00", L"AVG=15.00"},
      {{10, null, 20}, skCount, L"3", L"2"},
      {{null, null}, skSum, L"0.00", L""},
      {{null, 5, -3}, skMin, L"MIN=-3.00", L"MIN=-3.00"},
      {{null}, skMax, L"", L""},
      {{L"1", L"2.5"}, skSum, L"3.50", L"3.50"},
      {{2147483647, 1}, skSum, L"2147483648.00", L"2147483648.00"},
      {{Currency{12340000}, Currency{5000}}, skSum, L"$1,234.50", L"$1,234.50"},
      {{march1, march3}, skAverage, L"AVG=3/2/2021", L"AVG=3/2/2021"},
  };
  Data->ChangeValueTypeClass(kName, ValueTypeOf<TcxVariantValueType>());
  for (const auto& [values, kind, text, textIgnoringNulls] : cases) {
    Data->SetRecordCount(0);
    Footer.SetKindForItem(kName, spFooter, kind);
    for (const Variant& value : values) Data->AddRecords({{value}});
    Summary.SetOptions({});
    EXPECT_EQ(Summary.GetFooterSummaryText(0), text);
    Summary.SetOptions(soNullIgnore);
    EXPECT_EQ(Summary.GetFooterSummaryText(0), textIgnoringNulls);
  }
  Footer.SetKindForItem(kName, spFooter, skNone);
  EXPECT_EQ(Footer.GetCount(), 0);
}

TEST_F(SummaryTest, EveryLevelHasItsOwnItems) {
  AddGroupItem(skSum);
  AddGroupItem(skMax, spFooter);
  Summary.GetDefaultGroupSummaryItems().AddFor(nullptr, spGroup, L"", skCount);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Groups.ChangeItemGroupIndex(kName, 1);
  Groups.FullExpand();
  EXPECT_EQ(Summary.GetGroupSummaryText(0), L"(SUM=30.00, COUNT=2)");
  EXPECT_EQ(Summary.GetGroupSummaryText(1), L"(SUM=10.00, COUNT=1)");
  EXPECT_EQ(Summary.GetGroupFooterSummaryText(2, 0, 1), L"MAX=20.00");
  EXPECT_EQ(Summary.GetGroupFooterSummaryText(2, 1, 1), L"MAX=10.00");

  TcxDataSummaryGroupItemLink* first = Summary.GetSummaryGroups().Add()->GetLinks().Add();
  first->SetItemLink(Data->GetItem(kName));
  EXPECT_EQ(Summary.GetGroupSummaryText(1), L"");
  TcxDataSummaryGroup* group = Summary.GetSummaryGroups().Add();
  group->GetSummaryItems().AddFor(Data->GetItem(kSize), spGroup, L"0 cm", skMin);
  group->GetSummaryItems().SetBeginText(L"(from ");
  group->GetLinks().Add()->SetItemLink(Data->GetItem(kName));
  EXPECT_EQ(first->GetItemLink(), nullptr);
  EXPECT_EQ(Summary.GetGroupSummaryText(1), L"(from 10 cm)");
  EXPECT_EQ(Summary.GetGroupSummaryText(0), L"(SUM=30.00, COUNT=2)");
  group->Free();
  EXPECT_EQ(Summary.GetGroupSummaryText(1), L"(SUM=10.00, COUNT=1)");
}

TEST_F(SummaryTest, IgnoringNullsStillCountsTheRecordsOfAGroup) {
  Summary.GetDefaultGroupSummaryItems().AddFor(nullptr, spGroup, L"", skCount);
  AddGroupItem(skMin);
  Data->SetValue(2, kSize, Variant::Null());
  Summary.SetOptions(soNullIgnore);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  EXPECT_EQ(Summary.GetGroupSummaryText(0), L"(COUNT=2, MIN=10.00)");
  EXPECT_EQ(Summary.GetGroupSummaryText(2), L"(COUNT=1)");
}

TEST_F(SummaryTest, SummariesCanFollowTheSelection) {
  Footer.SetKindForItem(kSize, spFooter, skSum);
  Summary.SetOptions(soSelectedRecords);
  Data->ChangeFocusedRow(1);
  EXPECT_EQ(Summary.GetFooterValue(0), 10);
  Data->ChangeFocusedRow(2);
  EXPECT_EQ(Summary.GetFooterValue(0), 50);

  Summary.SetOptions({soSelectedRecords, soMultipleSelectedRecords});
  EXPECT_EQ(Summary.GetOptions(), soMultipleSelectedRecords);
  Data->SetMultiSelect(true);
  EXPECT_EQ(Summary.GetFooterValue(0), 150);
  Data->ChangeRowSelection(3, true);
  EXPECT_EQ(Summary.GetFooterValue(0), 70);
  Data->Filter(kSize, okLess, 50);
  EXPECT_EQ(Summary.GetFooterValue(0), 100);
}

TEST_F(SummaryTest, HandlersChangeValuesAndTexts) {
  Footer.OnSummary = [](auto*, const TcxSummaryEventArguments& in,
                        TcxSummaryEventOutArguments& out) {
    out.Done = in.RecordIndex > 1;
    out.Value = out.Value + 1;
  };
  Footer.AddFor(Data->GetItem(kSize), spFooter, L"0", skSum)->OnGetText =
      [](auto*, const Variant&, bool, std::wstring& text) { text += L" cm"; };
  EXPECT_EQ(Summary.GetFooterSummaryText(0), L"52 cm");

  Footer.OnSummary = nullptr;
  Footer.AddFor(nullptr, spFooter, L"", skCount);
  EXPECT_TRUE(Summary.GetFooterValue(1).IsEmpty());
}

TEST_F(SummaryTest, AnEngineOrdersGroupsBySummary) {
  Data->SortingEngine = ClassOf<LargestFirstEngine>();
  Data->SetMultiSelect(true);
  Groups.ChangeItemGroupIndex(kShelf, 0);
  Groups.FullExpand();
  Data->ChangeFocusedRow(2);
  Data->SelectRows(2, 4);
  TcxDataSummaryItem* sum = AddGroupItem(skSum);
  TcxDataSummaryItem* count = AddGroupItem(skCount);
  count->SetSorted(true);
  sum->SetSorted(true);
  EXPECT_FALSE(count->GetSorted());
  EXPECT_EQ(Data->Rows(), "*-2 *dog cat -3 eel -1 ant *bee");
  EXPECT_EQ(Data->FocusedRow(), "bee");
  Data->SetValue(1, kSize, 45);
  EXPECT_EQ(Data->Rows(), "*-2 *dog cat -1 ant *bee -3 eel");
  sum->Free();
  EXPECT_EQ(Data->Rows(), "-1 ant *bee *-2 *dog cat -3 eel");
}

TEST_F(SummaryTest, SettingsAreStoredInForms) {
  const auto view = New<SampleView>(nullptr);
  view->GetData().SetOptions(dcoAnsiSort);
  view->GetData().Filter(kSize, okGreater, 5);
  TcxDataGroupSummaryItems& items =
      view->GetData().GetSummary().GetSummaryGroups().Add()->GetSummaryItems();
  items.AddFor(nullptr, spFooter, L"0.0", skMax);
  const std::wstring form = ComponentToText(*view);

  const auto copy = New<SampleView>(nullptr);
  LoadComponentFromText(form, *copy);
  EXPECT_EQ(ComponentToText(*copy), form);
  EXPECT_EQ(copy->GetData().GetOptions(), dcoAnsiSort);
  EXPECT_TRUE(copy->GetData().GetFilter().IsFiltering());
  EXPECT_EQ(copy->GetData().GetFilter().FilterText(), L"(Size > 5)");
  const TcxDataSummaryGroup* group = copy->GetData().GetSummary().GetSummaryGroups().GetItem(0);
  EXPECT_EQ(group->GetSummaryItems().GetItem(0)->GetPosition(), spFooter);
}

}  // namespace
}  // namespace trovana::ui

#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"

namespace trovana::ui {

// An item that offers in a form what a column does.
class TTestColumn : public TcxCustomGridTableItem {
  TROVANA_CLASS(TTestColumn, TcxCustomGridTableItem)

 public:
  static void Publish(PropertyTable<Self>& table) {
    table.Expose({"MinWidth", "Options", "SortIndex", "SortOrder", "Width"});
  }
};
TROVANA_DEFINE_CLASS(TTestColumn)

// A record view that stores its data controller, as the table view does.
class TTestStoredView : public TTestTableView {
  TROVANA_CLASS(TTestStoredView, TTestTableView)

 public:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("DataController", &Self::GetGridDataController);
    table.Expose("Filtering");
  }
  ClassRef<TcxCustomGridTableItem> GetItemClass() const override { return ClassOf<TTestColumn>(); }
  TcxGridDataController* GetGridDataController() const {
    return As<TcxGridDataController>(GetDataController());
  }
};
TROVANA_DEFINE_CLASS(TTestStoredView)

namespace {

class RecordViewFormTest : public RecordViewTest {
 protected:
  TTestStoredView& StoredView() {
    if (FView) return *FView;
    FView = NewIn<TTestStoredView>(&Form());
    FView->SetName(L"lvFilesTableView1");
    Grid().AddView(FView);
    auto* level = NewIn<TcxGridLevel>(&Form());
    level->SetName(L"lvFilesLevel1");
    Grid().GetRootLevel()->AddChild(level);
    level->SetGridView(FView);
    return *FView;
  }
  TTestColumn& AddColumn(const std::wstring& name) {
    auto* column = As<TTestColumn>(StoredView().CreateItem());
    column->SetName(name);
    return *column;
  }

 private:
  TTestStoredView* FView = nullptr;
};

TEST_F(RecordViewFormTest, AViewWithItemsAndRecordsSurvivesFormText) {
  Startup startup;
  startup.RegisterClasses<TTestStoredView, TTestColumn>();
  Form().SetName(L"Source");
  Grid().SetName(L"lvFiles");
  TTestColumn& file = AddColumn(L"ColFile");
  file.SetCaption(L" File");
  file.SetWidth(252);
  TTestColumn& time = AddColumn(L"ColTotalTime");
  time.SetCaption(L"Total Time");
  time.SetMinWidth(30);
  time.SetWidth(77);
  TTestColumn& hidden = AddColumn(L"colFulPath");
  hidden.SetVisible(false);
  hidden.SetCaption(L"x");
  hidden.SetCaption(L"");
  auto& data = *StoredView().GetGridDataController();
  for (const wchar_t* name : {L"b.avi", L"a.avi"}) {
    const int record = data.AppendRecord();
    data.SetValue(record, 0, Variant(name));
    data.SetValue(record, 1, Variant(L"00:10"));
  }
  // Sorted by the time first and the file second; the form holds the columns in another order.
  time.SetSortIndex(0);
  time.SetSortOrder(soAscending);
  file.SetSortIndex(1);
  file.SetSortOrder(soDescending);
  file.SetIndex(2);
  const std::wstring text = ComponentToText(Form());

  Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  auto* view = As<TTestStoredView>(copy->FindComponent(L"lvFilesTableView1"));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetItemCount(), 3);
  auto* copiedFile = As<TTestColumn>(copy->FindComponent(L"ColFile"));
  auto* copiedTime = As<TTestColumn>(copy->FindComponent(L"ColTotalTime"));
  auto* copiedHidden = As<TTestColumn>(copy->FindComponent(L"colFulPath"));
  ASSERT_TRUE(copiedFile && copiedTime && copiedHidden);
  EXPECT_EQ(copiedFile->GetIndex(), 2);
  EXPECT_EQ(copiedFile->GetCaption(), L" File");
  EXPECT_EQ(copiedFile->GetWidth(), 252);
  EXPECT_EQ(copiedTime->GetMinWidth(), 30);
  EXPECT_EQ(copiedTime->GetWidth(), 77);
  EXPECT_FALSE(copiedHidden->GetVisible());
  EXPECT_EQ(view->GetVisibleItemCount(), 2);

  ASSERT_EQ(view->GetSortedItemCount(), 2);
  EXPECT_EQ(view->GetSortedItem(0), copiedTime);
  EXPECT_EQ(view->GetSortedItem(1), copiedFile);
  EXPECT_EQ(copiedFile->GetSortOrder(), soDescending);

  TcxGridDataController& copiedData = *view->GetGridDataController();
  ASSERT_EQ(copiedData.GetRecordCount(), 2);
  EXPECT_EQ(view->GetViewData()->RecordAt(0)->GetDisplayText(copiedFile->GetIndex()), L"b.avi");
  EXPECT_EQ(ComponentToText(*copy), text);
}

TEST_F(RecordViewFormTest, OldFormsSetTheFilterBoxThroughTheFilteringOptions) {
  Startup startup;
  startup.RegisterClasses<TTestStoredView, TTestColumn>();
  Form().SetName(L"Source");
  StoredView();
  std::wstring text = ComponentToText(Form());
  const std::wstring viewLine = L"object lvFilesTableView1: TTestStoredView\n";
  const size_t at = text.find(viewLine);
  ASSERT_NE(at, std::wstring::npos);
  text.insert(at + viewLine.size(),
              L"Filtering.Visible = fvAlways\nFiltering.CustomizeDialog = False\n"
              L"Filtering.MaxDropDownCount = 9\nFiltering.Position = fpTop\n");

  Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  auto* view = As<TTestStoredView>(copy->FindComponent(L"lvFilesTableView1"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetFilterBox()->GetVisible(), fvAlways);
  EXPECT_FALSE(view->GetFilterBox()->GetCustomizeDialog());
  EXPECT_EQ(view->GetFilterBox()->GetPosition(), fpTop);
  EXPECT_EQ(view->GetFiltering()->GetColumnPopup()->GetMaxDropDownItemCount(), 9);
  // They are written under their present names.
  const std::wstring written = ComponentToText(*copy);
  EXPECT_NE(written.find(L"FilterBox.Visible = fvAlways"), std::wstring::npos);
  EXPECT_EQ(written.find(L"Filtering.Visible"), std::wstring::npos);
}

TEST_F(RecordViewFormTest, TheNavigatorButtonsAreStoredWithTheView) {
  Startup startup;
  startup.RegisterClasses<TTestStoredView, TTestColumn>();
  Form().SetName(L"Source");
  EXPECT_FALSE(StoredView().GetNavigatorButtons()->GetConfirmDelete()) << "the view turns it off";
  std::wstring text = ComponentToText(Form());
  EXPECT_NE(text.find(L"NavigatorButtons.ConfirmDelete = False"), std::wstring::npos);
  const std::wstring viewLine = L"object lvFilesTableView1: TTestStoredView\n";
  const size_t at = text.find(viewLine);
  ASSERT_NE(at, std::wstring::npos);
  text.insert(at + viewLine.size(),
              L"NavigatorButtons.Append.Visible = True\nNavigatorButtons.Next.Hint = 'Onward'\n");

  Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  auto* view = As<TTestStoredView>(copy->FindComponent(L"lvFilesTableView1"));
  ASSERT_NE(view, nullptr);
  TcxNavigatorControlButtons& buttons = *view->GetNavigatorButtons();
  EXPECT_FALSE(buttons.GetConfirmDelete());
  EXPECT_TRUE(buttons.GetButton(nbiAppend)->GetVisible());
  EXPECT_EQ(buttons.GetButton(nbiNext)->GetEffectiveHint(), L"Onward");
  EXPECT_EQ(buttons.GetButton(nbiPrior)->GetEffectiveHint(), L"Prior record");
  const std::wstring written = ComponentToText(*copy);
  EXPECT_NE(written.find(L"NavigatorButtons.Append.Visible = True"), std::wstring::npos);
  EXPECT_EQ(written.find(L"NavigatorButtons.First.Visible"), std::wstring::npos)
      << "Visible is stored only once it was set";
}

}  // namespace
}  // namespace trovana::ui

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/grid/customization/column_customization.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/options/table_options.h"

namespace trovana::ui {
namespace {

// Stands for the header's quick-customization button: a cell at the top left of the site.
class TestPopupOwner : public IcxGridPopupOwner {
 public:
  bool ClosePopupOnOwnerRelease() override { return true; }
  TRect GetPopupOwnerBounds() override { return {0, 0, 20, 20}; }
  void PopupClosed() override { ++Closings; }

  int Closings = 0;
};

class QuickCustomizationTest : public GridTableViewTest {
 protected:
  void TearDown() override {
    if (FPopup) FPopup->SetPopupOwner(nullptr);
  }

  TcxCustomGridItemsCustomizationPopup& Open(int columnCount = 4) {
    View(columnCount);
    FPopup = Controller().GetItemsCustomizationPopup();
    FPopup->SetPopupOwner(&Owner);
    FPopup->Popup(nullptr);
    return *FPopup;
  }
  TcxCheckListBox& List() { return *FPopup->GetCheckList(); }
  std::vector<std::wstring> Entries() {
    std::vector<std::wstring> texts;
    for (int i = 0; i < List().GetCount(); ++i)
      texts.push_back(List().GetItems().GetItem(i)->GetText());
    return texts;
  }
  std::wstring ColumnOrder() {
    std::wstring order;
    for (int i = 0; i < View().GetColumnCount(); ++i) order += Column(i).GetCaption();
    return order;
  }

  TestPopupOwner Owner;

 private:
  TcxCustomGridItemsCustomizationPopup* FPopup = nullptr;
};

TEST_F(QuickCustomizationTest, TheTableViewsPopupListsItsColumnsTickedByVisibility) {
  View(4);
  Column(1).SetVisible(false);
  Column(2).SetVisibleForCustomization(false);
  Column(3).SetAlternateCaption(L"Delta");
  TcxCustomGridItemsCustomizationPopup& popup = Open();
  EXPECT_NE(dynamic_cast<TcxGridColumnsCustomizationPopup*>(&popup), nullptr);
  EXPECT_TRUE(popup.GetVisible());
  EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"A", L"B", L"Delta"}));
  EXPECT_TRUE(List().GetItems().GetItem(0)->GetChecked());
  EXPECT_FALSE(List().GetItems().GetItem(1)->GetChecked());
  EXPECT_TRUE(List().GetItems().GetItem(2)->GetChecked());
  EXPECT_EQ(Grid().GetFocusedView(), &View());
}

TEST_F(QuickCustomizationTest, TickingShowsAndHidesColumnsUpToTheLastOne) {
  Open(2);
  std::vector<TcxGridColumn*> moved;
  View().OnColumnPosChanged = [&](TcxGridTableView*, TcxGridColumn* column) {
    moved.push_back(column);
  };
  TcxCustomInnerCheckListBox& inner = *List().GetInnerCheckListBox();
  inner.ToggleItem(0);
  EXPECT_FALSE(Column(0).GetVisible());
  ASSERT_TRUE(Controller().GetItemsCustomizationPopup()->GetVisible());
  ASSERT_EQ(List().GetCount(), 2);
  inner.ToggleItem(1);
  EXPECT_FALSE(Column(1).GetVisible());
  EXPECT_EQ(View().GetVisibleColumnCount(), 0);
  inner.ToggleItem(0);
  EXPECT_TRUE(Column(0).GetVisible());
  EXPECT_EQ(moved, (std::vector<TcxGridColumn*>{&Column(0), &Column(1), &Column(0)}));
}

TEST_F(QuickCustomizationTest, DroppingSelectedEntriesMovesTheirColumnsInListOrder) {
  struct Case {
    std::vector<int> selected;
    int dropIndex;
    const wchar_t* order;
  };
  const Case cases[] = {
      {{1, 2}, 0, L"BCAD"},  // before the first entry
      {{0, 1}, 4, L"CDAB"},  // after the last one
      {{0}, 3, L"BCAD"},     // towards the end, before D
      {{3}, 1, L"ADBC"},     // towards the start
      {{0, 2}, 2, L"BACD"},  // around an entry that is itself moved
  };
  for (const Case& test : cases) {
    TcxCustomGridItemsCustomizationPopup& popup = Open();
    for (int i = 0; i < 4; ++i) Column(i).SetIndex(View().GetColumnCount() - 1);
    // Back to A, B, C, D.
    for (const wchar_t* caption : {L"A", L"B", L"C", L"D"}) {
      for (int i = 0; i < 4; ++i) {
        if (Column(i).GetCaption() == caption) Column(i).SetIndex(3);
      }
    }
    ASSERT_EQ(ColumnOrder(), L"ABCD");
    popup.RefreshItems();
    for (int i = 0; i < 4; ++i) List().SetSelected(i, false);
    for (int index : test.selected) List().SetSelected(index, true);
    popup.DropSelectedEntries(test.dropIndex);
    EXPECT_EQ(ColumnOrder(), test.order) << test.dropIndex;
    for (int i = 0; i < 4; ++i) {
      const std::wstring text = List().GetItems().GetItem(i)->GetText();
      bool wasSelected = false;
      for (int index : test.selected)
        wasSelected = wasSelected || text == std::wstring(1, L'A' + index);
      EXPECT_EQ(List().GetSelected(i), wasSelected) << text;
    }
    popup.ClosePopup();
  }
}

TEST_F(QuickCustomizationTest, DropPlacesFollowTheHalvesOfTheEntries) {
  TcxCustomGridItemsCustomizationPopup& popup = Open(3);
  TcxCustomInnerCheckListBox& inner = *List().GetInnerCheckListBox();
  const TRect first = inner.ItemRect(0);
  EXPECT_EQ(popup.GetDropIndexAt(first.Left + 5, first.Top + 1), 0);
  EXPECT_EQ(popup.GetDropIndexAt(first.Left + 5, first.Bottom - 1), 1);
  const TRect last = inner.ItemRect(2);
  EXPECT_EQ(popup.GetDropIndexAt(last.Left + 5, last.Bottom - 1), 3);
  EXPECT_EQ(popup.GetDropIndexAt(-5, first.Top + 1), -1);
}

TEST_F(QuickCustomizationTest, RowsAreLimitedAndReorderingFollowsTheOptions) {
  View(6);
  View().GetOptionsCustomize()->SetColumnsQuickCustomizationMaxDropDownCount(3);
  View().GetOptionsCustomize()->SetColumnsQuickCustomizationReordering(qcrDisabled);
  TcxCustomGridItemsCustomizationPopup& popup = Open(6);
  EXPECT_EQ(List().GetHeight(), List().GetHeight(3));
  EXPECT_GE(popup.GetClientWidth(), List().GetBestFitWidth());
  EXPECT_EQ(List().GetInnerCheckListBox()->GetDragMode(), dmManual);
  popup.ClosePopup();
  EXPECT_EQ(List().GetCount(), 0);

  View().GetOptionsCustomize()->SetColumnsQuickCustomizationMaxDropDownCount(0);
  View().GetOptionsCustomize()->SetColumnsQuickCustomizationReordering(qcrEnabled);
  Open(6);
  EXPECT_EQ(List().GetHeight(), List().GetHeight(6));
  EXPECT_EQ(List().GetInnerCheckListBox()->GetDragMode(), dmAutomatic);
}

TEST_F(QuickCustomizationTest, EscapeClosesThePopup) {
  TcxCustomGridItemsCustomizationPopup& popup = Open(2);
  WORD key = VK_ESCAPE;
  List().GetInnerCheckListBox()->OnKeyDown(List().GetInnerCheckListBox(), key, {});
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(Owner.Closings, 1);
}

}  // namespace
}  // namespace trovana::ui

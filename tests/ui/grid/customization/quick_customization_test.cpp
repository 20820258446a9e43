#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/grid/customization/column_customization.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using namespace test;

// Stands for the header's quick-customization button: a cell at the top left of the site.
class TestPopupOwner : public IcxGridPopupOwner {
 public:
  bool ClosePopupOnOwnerRelease() override { return true; }
  TRect GetPopupOwnerBounds() override { return Bounds; }
  void PopupClosed() override { ++Closings; }

  TRect Bounds{0, 0, 20, 20};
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
  TcxCustomInnerCheckListBox& Inner() { return *List().GetInnerCheckListBox(); }
  // A point on the text of an entry, away from its check box, on the screen.
  TPoint OnEntry(int index, int dy = 0) {
    const TRect entry = Inner().ItemRect(index);
    return At(Inner(), {entry.Right - 4, entry.Top + entry.Height() / 2 + dy});
  }
  // Lime pixels of the drop arrows near the top of an entry.
  int ArrowPixelsAt(int index) {
    const TRect entry = Inner().ItemRect(index);
    const TRect band(entry.Left, entry.Top - 6, entry.Right, entry.Top + 6);
    return Pixels::Of(Inner()).Count(clLime, band.Intersection(Inner().GetClientRect()));
  }
  // Columns with captions long enough to make the popup wide.
  void UseLongCaptions() {
    for (int i = 0; i < View().GetColumnCount(); ++i) {
      Column(i).SetAlternateCaption(
          L"A column with a caption long enough to take up a good part of "
          L"the screen's width, number " +
          std::to_wstring(i));
    }
  }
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

TEST_F(QuickCustomizationTest, DraggingAnEntryShowsArrowsAtItsPlaceAndMovesItsColumn) {
  TcxCustomGridItemsCustomizationPopup& popup = Open(4);
  Settle();
  ASSERT_EQ(ArrowPixelsAt(2), 0);
  HoldMouse(OnEntry(0));
  MoveMouse(OnEntry(0, 3));
  MoveMouse(OnEntry(2, -3));
  MoveMouse(OnEntry(2, -2));
  ASSERT_EQ(popup.GetDropIndex(), 2);
  EXPECT_GT(ArrowPixelsAt(2), 0);
  // Each arrow stands inside the list, at one end of the line above the entry.
  const TRect entry = Inner().ItemRect(2);
  const TRect left = popup.GetDropArrowBounds(2, apLeft);
  const TRect right = popup.GetDropArrowBounds(2, apRight);
  EXPECT_GE(left.Left, entry.Left);
  EXPECT_LE(right.Right, entry.Right);
  EXPECT_EQ(left.Center().Y, entry.Top);

  // Below the middle of entry 2 the place is before entry 3; the old arrows go.
  MoveMouse(OnEntry(2, 3));
  MoveMouse(OnEntry(2, 4));
  ASSERT_EQ(popup.GetDropIndex(), 3);
  Settle();
  EXPECT_EQ(ArrowPixelsAt(2), 0);
  EXPECT_GT(ArrowPixelsAt(3), 0);
  ReleaseMouse();
  EXPECT_EQ(ColumnOrder(), L"BCAD");
  EXPECT_EQ(popup.GetDropIndex(), -1);
}

TEST_F(QuickCustomizationTest, WithReorderingDisabledAnEntryCannotBeDragged) {
  View(4);
  View().GetOptionsCustomize()->SetColumnsQuickCustomizationReordering(qcrDisabled);
  TcxCustomGridItemsCustomizationPopup& popup = Open(4);
  Settle();
  HoldMouse(OnEntry(0));
  MoveMouse(OnEntry(0, 3));
  MoveMouse(OnEntry(2, 3));
  EXPECT_EQ(popup.GetDropIndex(), -1);
  ReleaseMouse();
  EXPECT_EQ(ColumnOrder(), L"ABCD");
}

TEST_F(QuickCustomizationTest, AListTallerThanTheScreenTakesColumnsThatShowEveryEntry) {
  constexpr int kCount = 150;
  TcxCustomGridItemsCustomizationPopup& popup = Open(kCount);
  const TRect area = cxWorkAreaAtPoint(popup.GetBoundsRect().TopLeft());
  ASSERT_GT(List().GetHeight(kCount), area.Height()) << "the list must be taller than the screen";
  const int columns = List().GetColumns();
  EXPECT_GT(columns, 1);
  EXPECT_GE(popup.GetTop(), area.Top);
  EXPECT_LE(popup.GetBoundsRect().Bottom, area.Bottom);
  // One column fewer would not fit.
  const int rows = (kCount + columns - 1) / columns;
  const int fewerRows = (kCount + columns - 2) / (columns - 1);
  EXPECT_GT(List().GetHeight(fewerRows) + popup.GetBordersHeight(), area.Bottom - popup.GetTop());
  EXPECT_EQ(Inner().GetClientHeight(), rows * Inner().ItemRect(0).Height());
  // The last entry is in sight without scrolling.
  EXPECT_TRUE(Inner().GetClientRect().Contains(Inner().ItemRect(kCount - 1).TopLeft()));
  EXPECT_EQ(Inner().GetClientWidth(), columns * (List().GetBestFitWidth() + 10));

  popup.ClosePopup();
  EXPECT_EQ(List().GetColumns(), 0);
}

// Reaches the placing step that a popup takes before it is shown.
struct PlacingStep : TcxCustomGridCustomizationPopup {
  static void Run(TcxCustomGridCustomizationPopup& popup, TPoint& position) {
    void (TcxCustomGridCustomizationPopup::*fit)(TPoint&) = &PlacingStep::FitToWorkArea;
    (popup.*fit)(position);
  }
};

// However little room a place leaves, down to none or less under it, the popup keeps at least one
// column and ends inside the work area.
TEST_F(QuickCustomizationTest, APlaceWithNoRoomLeftStillGivesAtLeastOneColumnInsideTheWorkArea) {
  constexpr int kCount = 150;
  TcxCustomGridItemsCustomizationPopup& popup = Open(kCount);
  const TRect area = cxWorkAreaAtPoint(popup.GetBoundsRect().TopLeft());
  const struct {
    const char* what;
    int y;
  } places[] = {
      {"no room under it", area.Bottom - popup.GetBordersHeight()},
      {"less than none", area.Bottom + 40},
      {"above the work area", area.Top - popup.GetHeight() - 40},
  };
  for (const auto& [what, y] : places) {
    TPoint position{popup.GetLeft(), y};
    PlacingStep::Run(popup, position);
    EXPECT_GE(List().GetColumns(), 1) << what;
    EXPECT_LE(List().GetColumns(), kCount) << what;
    EXPECT_TRUE(area.Contains(popup.GetBoundsRect().MovedTo(position))) << what;
  }
}

TEST_F(QuickCustomizationTest, ColumnsThatDoNotFitSideBySideScrollWhileAnEntryIsDraggedToTheEdge) {
  constexpr int kCount = 200;
  View(kCount);
  UseLongCaptions();
  TcxCustomGridItemsCustomizationPopup& popup = Open(kCount);
  const TRect area = cxWorkAreaAtPoint(popup.GetBoundsRect().TopLeft());
  const int columnWidth = List().GetBestFitWidth() + 10;
  const int needed = (List().GetHeight(kCount) + area.Height() - 1) / area.Height();
  ASSERT_GT(needed * columnWidth, area.Width()) << "the columns must not fit side by side";
  EXPECT_TRUE(area.Contains(popup.GetBoundsRect()));
  EXPECT_EQ(List().GetColumns(),
            (area.Right - popup.GetLeft() - popup.GetBordersWidth()) / columnWidth);
  EXPECT_EQ(Inner().GetClientWidth(), List().GetColumns() * columnWidth);
  EXPECT_FALSE(Inner().GetClientRect().Contains(Inner().ItemRect(kCount - 1).TopLeft()));
  Settle();

  HoldMouse(OnEntry(0));
  MoveMouse(OnEntry(0, 3));
  const TPoint edge = At(Inner(), {Inner().GetClientWidth() - 5, Inner().GetClientHeight() / 2});
  MoveMouse(edge - TPoint(1, 0));
  MoveMouse(edge);
  EXPECT_EQ(popup.GetScrollDirection(),
            TcxCustomGridCustomizationPopup::ScrollDirection::TowardsEnd);
  EXPECT_TRUE(WaitUntil([&] { return Inner().GetTopIndex() > 0; }));
  // The arrows went along with the scrolling: they stand only where the mouse is, on the right.
  Settle();
  const TRect leftHalf(0, 0, Inner().GetClientWidth() / 2, Inner().GetClientHeight());
  EXPECT_EQ(Pixels::Of(Inner()).Count(clLime, leftHalf), 0);
  EXPECT_GT(Pixels::Of(Inner()).Count(clLime), 0);
  // Away from the edges the scrolling stops.
  const TPoint middle = At(Inner(), {Inner().GetClientWidth() / 2, Inner().GetClientHeight() / 2});
  MoveMouse(middle);
  MoveMouse(middle + TPoint(1, 0));
  EXPECT_EQ(popup.GetScrollDirection(), TcxCustomGridCustomizationPopup::ScrollDirection::None);
  const int top = Inner().GetTopIndex();
  const TPoint start = At(Inner(), {5, Inner().GetClientHeight() / 2});
  MoveMouse(start + TPoint(1, 0));
  MoveMouse(start);
  EXPECT_TRUE(WaitUntil([&] { return Inner().GetTopIndex() < top; }));
  PressKey(VK_ESCAPE);
  ReleaseMouse();
  EXPECT_EQ(popup.GetScrollDirection(), TcxCustomGridCustomizationPopup::ScrollDirection::None);
}

TEST_F(QuickCustomizationTest, TheIndicatorsHeaderButtonOpensTheListOfColumns) {
  View(3);
  View().GetOptionsCustomize()->SetColumnsQuickCustomization(true);
  Settle();
  TcxGridIndicatorViewInfo& indicator = *ViewInfo().GetIndicatorViewInfo();
  TcxGridIndicatorHeaderItemViewInfo* button = nullptr;
  for (int i = 0; i < indicator.GetItemCount() && !button; ++i) {
    button = dynamic_cast<TcxGridIndicatorHeaderItemViewInfo*>(indicator.GetItem(i));
  }
  ASSERT_TRUE(button);
  Click(ScreenPoint(button->Bounds.Center()));
  TcxCustomGridItemsCustomizationPopup* popup = Controller().GetItemsCustomizationPopup();
  ASSERT_TRUE(WaitUntil([&] { return popup->GetVisible(); }));
  EXPECT_EQ(popup->GetCheckList()->GetCount(), 3);
  // Below the button, and no narrower than it.
  const TRect shown = popup->GetBoundsRect();
  EXPECT_EQ(shown.Top, ScreenPoint({0, button->Bounds.Bottom}).Y);
  EXPECT_GE(shown.Width(), button->Bounds.Width());
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(popup->GetVisible());
}

// A form designer that keeps one selection.
class TTestDesigner : public TObject, public IcxGridDesigner {
  TROVANA_CLASS(TTestDesigner, TObject)

 public:
  bool IsObjectSelected(const TObject* object) const override {
    return std::ranges::find(Selection, object) != Selection.end();
  }
  void SelectObject(TObject* object, bool) override { Selection = {object}; }
  void SelectObjects(const std::vector<TObject*>& objects) override { Selection = objects; }
  void UnselectObject(TObject* object) override { std::erase(Selection, object); }
  void Modified() override {}

  std::vector<TObject*> Selection;
};

TROVANA_DEFINE_CLASS(TTestDesigner)

TEST_F(QuickCustomizationTest, AtDesignTimeAClickedEntrySelectsItsColumnInTheDesigner) {
  const Owned<TTestDesigner> designer = New<TTestDesigner>();
  View(3);
  Grid().SetDesigner(designer.get());
  Open(3);
  Settle();
  Click(OnEntry(1));
  EXPECT_TRUE(designer->Selection.empty()) << "a running program has no designer";

  View().SetDesigning(true);
  Click(OnEntry(2));
  EXPECT_EQ(designer->Selection, (std::vector<TObject*>{&Column(2)}));
  View().SetDesigning(false);
  Grid().SetDesigner(nullptr);
}

}  // namespace
}  // namespace trovana::ui

// Typing into a table view searches the focused column; the matched start of the cell's text is
// painted in the view's incremental-search style.
#include <algorithm>

#include "tests/support/pixels.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

constexpr TColor kSearchColor = static_cast<TColor>(0x00FF00);

class IncrementalSearchTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    View().GetOptionsBehavior()->SetIncSearch(true);
    View().GetOptionsData()->SetEditing(false);
    auto* style = NewIn<TcxStyle>(&Form());
    style->SetColor(kSearchColor);
    View().GetStyles()->SetIncSearch(style);
    TcxGridDataController& data = *View().GetDataController();
    View().BeginUpdate();
    for (const wchar_t* name : {L"plum", L"apple", L"apricot", L"pear", L"apron"}) {
      data.SetValue(data.AppendRecord(), 0, Variant(name));
    }
    View().EndUpdate();
    Settle();
  }

  TRect CellBounds(int row) { return Row(row).GetCellViewInfoByItem(&Column(0))->Bounds; }
  // How far right of the cell's left edge the search colour reaches; -1 where it is not painted.
  int SearchColourReach(int row) {
    Settle();
    const TRect cell = CellBounds(row);
    const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
    int reach = -1;
    for (int y = cell.Top; y < cell.Bottom; ++y) {
      for (int x = cell.Left; x < cell.Right; ++x) {
        if (pixels.At({x, y}) == kSearchColor) reach = std::max(reach, x - cell.Left);
      }
    }
    return reach;
  }
};

TEST_F(IncrementalSearchTest, TheMatchedStartOfTheTextIsHighlightedAsTheSearchGrows) {
  test::Click(ScreenPoint(CellBounds(0).Center()));
  test::Pump();
  test::Type(L"ap");
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 1);
  const int two = SearchColourReach(1);
  EXPECT_GT(two, 0);
  EXPECT_LT(two, CellBounds(1).Width() / 2) << "only the matched letters";
  EXPECT_EQ(SearchColourReach(0), -1);

  test::Type(L"r");
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 2) << "\"apr\" is the next match";
  EXPECT_GT(SearchColourReach(2), two);
  EXPECT_EQ(SearchColourReach(1), -1) << "the highlight goes with the search";

  // Ctrl+Down goes to the next match, which takes the highlight.
  test::PressKey(VK_DOWN, {ssCtrl});
  test::Pump();
  ASSERT_EQ(Controller().GetFocusedRecordIndex(), 4);
  EXPECT_GT(SearchColourReach(4), two);
  EXPECT_EQ(SearchColourReach(2), -1);

  test::PressKey(VK_ESCAPE);
  test::Pump();
  EXPECT_EQ(SearchColourReach(4), -1) << "Esc ends the search and its highlight";
}

}  // namespace
}  // namespace trovana::ui

// The areas of a column header cell: sizing edge, filter button, sorting mark and glyph.
#include "trovana/ui/grid/table/view_infos/header_areas.h"
#include "tests/support/input.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/table/options/table_view_options.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class HeaderAreasTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    View().GetOptionsCustomize()->SetColumnHorzSizing(false);
    View().GetOptionsCustomize()->SetColumnFiltering(false);
    AppendRecords(3);
  }
  TcxGridColumnHeaderViewInfo& Cell(int index) {
    Settle();
    return *Header().GetItem(index);
  }
  // The area of that class in the column's header cell; null when the cell has none.
  template <class Area>
  Area* AreaOf(TcxGridColumnHeaderViewInfo& cell) {
    for (int index = 0; index < cell.GetAreaViewInfoCount(); ++index) {
      if (auto* area = dynamic_cast<Area*>(cell.GetAreaViewInfo(index))) return area;
    }
    return nullptr;
  }
  // The text area that a header cell without areas has.
  static TRect PlainTextArea(TcxGridColumnHeaderViewInfo& cell) {
    return cell.ContentBounds().Inflated(-2, -2);
  }
};

TEST_F(HeaderAreasTest, AnUnsortedColumnWithoutGlyphFilteringOrSizingHasNoArea) {
  TcxGridColumnHeaderViewInfo& cell = Cell(0);
  EXPECT_EQ(cell.GetAreaViewInfoCount(), 0);
  EXPECT_EQ(cell.GetTextAreaBounds(), PlainTextArea(cell));
}

TEST_F(HeaderAreasTest, FilterButtonAndSortingMarkTakeTheRightOfTheTextArea) {
  View().GetOptionsCustomize()->SetColumnFiltering(true);
  View().GetOptionsView()->SetShowColumnFilterButtons(sfbAlways);
  Column(1).SetSortOrder(soAscending);
  TcxGridColumnHeaderViewInfo& cell = Cell(1);
  const TRect plain = PlainTextArea(cell);
  auto* button = AreaOf<TcxGridColumnHeaderFilterButtonViewInfo>(cell);
  auto* mark = AreaOf<TcxGridColumnHeaderSortingMarkViewInfo>(cell);
  ASSERT_TRUE(button && mark);
  EXPECT_EQ(button->Bounds.Right, plain.Right);
  EXPECT_EQ(button->Bounds.Width(), 15);
  // The button is as high as the text area; the mark is centred in it.
  EXPECT_EQ(button->Bounds.Top, plain.Top);
  EXPECT_EQ(button->Bounds.Bottom, plain.Bottom);
  EXPECT_EQ(mark->Bounds.Right, button->Bounds.Left);
  EXPECT_EQ(mark->Bounds.Width(), 16);
  EXPECT_EQ(mark->Bounds.Top - plain.Top, plain.Bottom - mark->Bounds.Bottom);
  EXPECT_EQ(cell.GetTextAreaBounds().Left, plain.Left);
  EXPECT_EQ(cell.GetTextAreaBounds().Right, mark->Bounds.Left - 2);
}

TEST_F(HeaderAreasTest, AFilterButtonShownOnHoverTakesRoomOnlyWhileTheHeaderIsHot) {
  View().GetOptionsCustomize()->SetColumnFiltering(true);
  View().GetOptionsView()->SetShowColumnFilterButtons(sfbWhenSelected);
  TcxGridColumnHeaderViewInfo& cell = Cell(0);
  auto* button = AreaOf<TcxGridColumnHeaderFilterButtonViewInfo>(cell);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->OccupiesSpace());
  EXPECT_EQ(cell.GetTextAreaBounds(), PlainTextArea(cell));
  cell.SetState(cdsHot);
  EXPECT_TRUE(button->OccupiesSpace());
  EXPECT_EQ(cell.GetTextAreaBounds().Right, button->Bounds.Left - 2);
  // The caption has its room back once the header is left.
  cell.SetState(cdsNormal);
  EXPECT_EQ(cell.GetTextAreaBounds(), PlainTextArea(cell));
}

TEST_F(HeaderAreasTest, ACentredGlyphAndACentredCaptionAreCentredAsOneBlock) {
  const auto glyph = New<TBitmap>();
  glyph->SetSize(10, 10);
  Column(0).SetHeaderGlyph(glyph.get());
  Column(0).SetHeaderGlyphAlignmentHorz(taCenter);
  Column(0).SetHeaderAlignmentHorz(taCenter);
  Column(0).SetWidth(120);
  TcxGridColumnHeaderViewInfo& cell = Cell(0);
  auto* area = AreaOf<TcxGridColumnHeaderGlyphViewInfo>(cell);
  ASSERT_NE(area, nullptr);
  const TRect plain = PlainTextArea(cell);
  const int textWidth = cell.TextWidth();
  EXPECT_EQ(area->Bounds.Left, plain.Left + (plain.Width() - 10 - textWidth) / 2);
  EXPECT_EQ(area->Bounds.Width(), 10);
  EXPECT_EQ(cell.GetTextAreaBounds().Left, area->Bounds.Right);
  EXPECT_EQ(cell.GetTextAreaBounds().Width(), textWidth);

  // A caption that does not fit beside the glyph puts the glyph at the left.
  Column(0).SetCaption(L"A caption far wider than the column that shows it");
  TcxGridColumnHeaderViewInfo& narrow = Cell(0);
  area = AreaOf<TcxGridColumnHeaderGlyphViewInfo>(narrow);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Bounds.Left, PlainTextArea(narrow).Left);
}

TEST_F(HeaderAreasTest, ADoubleClickOnTheSizingEdgeAppliesTheBestFit) {
  View().GetOptionsCustomize()->SetColumnHorzSizing(true);
  Column(0).SetWidth(200);
  TcxGridColumnHeaderViewInfo& cell = Cell(0);
  auto* edge = AreaOf<TcxGridColumnHeaderHorzSizingEdgeViewInfo>(cell);
  ASSERT_NE(edge, nullptr);
  // The edge straddles the cell's right border.
  EXPECT_EQ(edge->Bounds.Left, cell.Bounds.Right - 4);
  EXPECT_EQ(edge->Bounds.Right, cell.Bounds.Right + 4);

  test::DoubleClick(test::At(*View().GetSite(), cell.Bounds.Center()));
  Settle();
  EXPECT_EQ(Column(0).GetWidth(), 200);
  test::DoubleClick(
      test::At(*View().GetSite(), {Cell(0).Bounds.Right - 1, Cell(0).Bounds.Center().Y}));
  Settle();
  EXPECT_LT(Column(0).GetWidth(), 200);
}

// A layout made while a filter popup is open gives the popup to the new button of the same column
// in the same place, not to the first button that is made.
TEST_F(HeaderAreasTest, AnOpenFilterPopupStaysWithItsColumnAndPlaceAcrossLayouts) {
  View().GetOptionsCustomize()->SetColumnFiltering(true);
  View().GetOptionsCustomize()->SetColumnHidingOnGrouping(false);
  View().GetOptionsView()->SetShowColumnFilterButtons(sfbAlways);
  View().GetOptionsView()->SetGroupByBox(true);
  Column(1).SetGroupIndex(0);
  auto* button = AreaOf<TcxGridColumnHeaderFilterButtonViewInfo>(Cell(1));
  ASSERT_NE(button, nullptr);
  test::Click(test::At(*View().GetSite(), button->Bounds.Center()));
  Settle();
  TcxGridFilterPopup* popup = Controller().GetFilterPopup();
  ASSERT_TRUE(popup->GetVisible());
  ASSERT_EQ(popup->GetItem(), &Column(1));

  View().LayoutChanged();
  Settle();
  ASSERT_TRUE(popup->GetVisible());
  auto* owner = dynamic_cast<TcxGridColumnHeaderFilterButtonViewInfo*>(popup->GetPopupOwner());
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->GetColumn(), &Column(1));
  EXPECT_TRUE(owner->GetColumnHeaderViewInfo()->IsInHeader());
  EXPECT_EQ(owner->GetState(), cdsPressed);
  for (int index = 0; index < Header().GetCount(); ++index) {
    auto* other = AreaOf<TcxGridColumnHeaderFilterButtonViewInfo>(*Header().GetItem(index));
    if (other && other != owner) {
      EXPECT_EQ(other->GetState(), cdsNormal) << index;
    }
  }
  auto* boxButton = AreaOf<TcxGridColumnHeaderFilterButtonViewInfo>(
      *ViewInfo().GetGroupByBoxViewInfo()->GetItem(0));
  ASSERT_NE(boxButton, nullptr);
  EXPECT_EQ(boxButton->GetState(), cdsNormal);
  popup->ClosePopup();
  Settle();
}

}  // namespace
}  // namespace trovana::ui

#include <gmock/gmock.h>

#include "tests/ui/pagecontrol/tab_test.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/base/exceptions.h"

namespace trovana::ui::test {
namespace {

using ::testing::ElementsAre;

class TabLayoutTest : public TabTest {
 protected:
  // A row of exactly `rowWidth` in the Tabs style, which keeps 2 pixels at each end.
  TcxTabControl& RowOf(int rowWidth, int tabs, int16_t tabWidth) {
    auto& control = AddTabs({}, {10, 10, 10 + rowWidth + 4, 110});
    control.SetOptions(control.GetOptions() + pcoNoArrows);
    control.SetTabWidth(tabWidth);
    for (int i = 0; i < tabs; ++i) control.GetTabs()->Add(L"Tab");
    return control;
  }

  static std::vector<int> ExtentsOf(const TcxCustomTabControl& control) {
    std::vector<int> extents;
    for (int i = 0; i < control.GetVisibleTabs().GetCount(); ++i) {
      extents.push_back(control.GetVisibleTabs().GetTab(i).GetExtent());
    }
    return extents;
  }
};

TEST_F(TabLayoutTest, ASingleRowScrollsAndFillsItsEndAgain) {
  auto& control = RowOf(120, 3, 50);
  EXPECT_EQ(control.GetShownTabRange(), (TcxPCIndexRange{0, 2}));
  EXPECT_FALSE(control.IsNavigatorButtonEnabled(nbTopLeft));
  EXPECT_TRUE(control.IsNavigatorButtonEnabled(nbBottomRight));
  EXPECT_EQ(control.GetTabIndexAtPoint(110, 10), 2);

  control.SetTabIndex(2);
  EXPECT_EQ(control.GetShownTabRange(), (TcxPCIndexRange{1, 2}));
  EXPECT_FALSE(control.IsNavigatorButtonEnabled(nbBottomRight));
  EXPECT_EQ(control.GetVisibleTabs().GetTab(0).GetVisibleRect(), TRect());

  control.SetWidth(200);
  EXPECT_EQ(control.GetShownTabRange(), (TcxPCIndexRange{0, 2}));
  EXPECT_EQ(control.GetTabsFullExtent(), 150 + 4);
}

TEST_F(TabLayoutTest, RowsAreBalancedAndStretchedToTheFullWidth) {
  auto& control = RowOf(130, 5, 60);
  control.SetMultiLine(true);
  EXPECT_EQ(control.GetRowCount(), 3);
  EXPECT_THAT(RowsOf(control), ElementsAre(0, 0, 1, 1, 2));
  EXPECT_THAT(ExtentsOf(control), ElementsAre(65, 65, 65, 65, 130));

  // The row of the main tab lies next to the page; ScrollOpposite sends later rows across it.
  control.SetTabIndex(2);
  EXPECT_EQ(control.GetTabs()->GetTab(2)->GetVisibleRow(), 2);
  EXPECT_EQ(control.GetNearRowCount(), 3);
  control.SetScrollOpposite(true);
  EXPECT_EQ(control.GetNearRowCount(), 2);
  EXPECT_EQ(control.GetTabs()->GetTab(4)->GetRealSide(), tpBottom);
}

TEST_F(TabLayoutTest, AWideTabTakesARowOfItsOwn) {
  auto& control = RowOf(130, 0, 0);
  for (const wchar_t* caption : {L"A", L"A much longer caption than the row has room for", L"B"}) {
    control.GetTabs()->Add(caption);
  }
  control.SetMultiLine(true);
  EXPECT_THAT(RowsOf(control), ElementsAre(0, 1, 2));
  EXPECT_EQ(ExtentsOf(control)[1], 130);
}

TEST_F(TabLayoutTest, SidesTurnTheRowAndReverseItsOrder) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  control.SetTabPosition(tpLeft);
  const TRect first = control.GetVisibleTabs().GetTab(0).GetNormalRect();
  const TRect second = control.GetVisibleTabs().GetTab(1).GetNormalRect();
  EXPECT_GT(first.Top, second.Top);  // Captions read upwards, so the first tab is at the bottom.
  EXPECT_EQ(first.Width(), control.GetTabs()->GetTabNormalHeight());
  EXPECT_EQ(control.GetTextDirection(), TcxTabTextDirection::kBottomToTop);

  control.SetOptions(control.GetOptions() + pcoTopToBottomText);
  EXPECT_LT(control.GetVisibleTabs().GetTab(0).GetNormalRect().Top,
            control.GetVisibleTabs().GetTab(1).GetNormalRect().Top);
  EXPECT_EQ(control.GetVisibleTabs().GetTab(0).GetOrientation(), TcxTabOrientation::kLeftDownwards);

  control.SetTabPosition(tpBottom);
  const TRect page = GetTabControlDisplayRect(control);
  EXPECT_LT(page.Bottom, control.GetVisibleTabs().GetTab(0).GetNormalRect().Top);
}

TEST_F(TabLayoutTest, RotatedRowsTakeTheWidestTabUpToTheLimit) {
  auto& control = AddTabs({L"a", L"b"});
  control.SetTabWidth(80);
  control.SetRotate(true);
  EXPECT_EQ(control.GetRowHeight(), 80);
  control.SetMaxRotatedTabWidth(50);
  EXPECT_EQ(control.GetRowHeight(), 50);
  control.SetMaxRotatedTabWidth(5);
  EXPECT_EQ(control.GetMaxRotatedTabWidth(), 42);
}

TEST_F(TabLayoutTest, AControlTooSmallShowsNoTabs) {
  auto& control = AddTabs({L"a", L"b"}, {10, 10, 13, 60});
  EXPECT_FALSE(control.HasRoomForTabs());
  for (int x = 0; x < 3; ++x) EXPECT_EQ(control.GetTabIndexAtPoint(x, 5), -1);
}

TEST_F(TabLayoutTest, StylesComeFromTheLookAndFeelAndMayRefuseRotation) {
  auto& control = Add<TcxTabControl>();
  control.GetLookAndFeel()->SetKind(lfUltraFlat);
  EXPECT_EQ(control.GetStyle(), 0);
  EXPECT_EQ(control.GetPainter().GetStyleID(), kUltraFlatStyle);
  control.SetStyle(kSlantedStyle);
  control.SetStyle(0);
  EXPECT_EQ(control.GetPainter().GetStyleID(), kUltraFlatStyle);
  control.SetStyle(4);
  EXPECT_EQ(control.GetStyle(), 0);

  control.SetStyle(kTabsStyle);
  control.SetRotate(true);
  control.SetStyle(kOneNoteStyle);
  EXPECT_FALSE(control.GetRotate());
  try {
    control.SetRotate(true);
    ADD_FAILURE();
  } catch (const EdxException& error) {
    EXPECT_STREQ(error.what(), "OneNote style does not support rotation of tabs");
  }
  EXPECT_FALSE(control.GetRotate());
}

TEST_F(TabLayoutTest, EveryStyleLaysOutAndPaintsOnEverySide) {
  for (int style = 1; style <= kOneNoteStyle; ++style) {
    if (style == 4) continue;
    auto& control = AddTabs({L"One", L"&Two", L"Three", L"Four"}, {10, 10, 250, 160}, style);
    control.GetTabs()->GetTab(2)->SetEnabled(false);
    control.SetTabsOnlyContainer(style % 2 == 0);
    for (const TcxTabPosition side : {tpTop, tpBottom, tpLeft, tpRight}) {
      control.SetTabPosition(side);
      for (const bool multiLine : {false, true}) {
        control.SetMultiLine(multiLine);
        control.SetRotate(multiLine && control.GetPainter().AllowRotate());
        control.Repaint();
        const TRect page = GetTabControlDisplayRect(control);
        const TRect tab = control.GetVisibleTabs().GetTab(0).GetVisibleRect();
        EXPECT_FALSE(page.IsEmpty()) << style << " " << Ord(side);
        EXPECT_FALSE(tab.IsEmpty()) << style << " " << Ord(side);
        EXPECT_FALSE(page.Intersects(control.GetVisibleTabs().GetTab(1).GetNormalRect()))
            << style << " " << Ord(side) << " " << multiLine;
        EXPECT_EQ(control.GetTabIndexAtPoint(tab.Center().X, tab.Center().Y), 0)
            << style << " " << Ord(side);
      }
    }
    control.Free();
  }
}

}  // namespace
}  // namespace trovana::ui::test

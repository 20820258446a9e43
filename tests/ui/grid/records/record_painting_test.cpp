#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/pixels.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using test::Pixels;

class RecordPaintingTest : public RecordLayoutTest {
 protected:
  TcxStyle& StyleOf(TColor color) {
    auto* style = NewIn<TcxStyle>(&Form());
    style->SetColor(color);
    return *style;
  }

  TcxGridSite& Site() { return *View().GetSite(); }
  Pixels Shot() {
    Settle();
    return Pixels::Of(Site());
  }
  // The pixels of a rectangle of the site that are dark enough to be text.
  static int TextPixels(const Pixels& pixels, const TRect& area) {
    return pixels.Count(ResolveColor(clWindowText), area);
  }
};

TEST_F(RecordPaintingTest, CellsShowTheirTextAndTheBackgroundFillsTheRest) {
  View().GetStyles()->SetBackground(&StyleOf(clYellow));
  AppendRecords(3);
  const Pixels pixels = Shot();
  const TRect firstCell = Row(0).GetCell(0)->Bounds;
  const TRect secondCell = Row(0).GetCell(1)->Bounds;
  EXPECT_GT(TextPixels(pixels, firstCell), 10);
  EXPECT_GT(TextPixels(pixels, secondCell), 10);
  EXPECT_EQ(pixels.Count(clYellow, firstCell), 0) << "the background is not painted over cells";

  const TRect below(0, Row(2).Bounds.Bottom, Site().GetClientWidth(), Site().GetClientHeight());
  EXPECT_EQ(pixels.Count(clYellow, below), below.Width() * below.Height());
}

TEST_F(RecordPaintingTest, TheFocusedRowIsPaintedSelected) {
  TcxCustomGridTableViewStyles& styles = *View().GetStyles();
  styles.SetSelection(&StyleOf(clLime));
  styles.SetInactive(&StyleOf(clLime));
  View().GetOptionsSelection()->SetCellSelect(false);
  AppendRecords(5);
  Settle();
  Site().SetFocus();
  Controller().ChangeFocusedRecordIndex(2);
  const Pixels pixels = Shot();
  EXPECT_GT(pixels.Count(clLime, Row(2).GetCell(0)->Bounds), 0);
  EXPECT_GT(pixels.Count(clLime, Row(2).GetCell(1)->Bounds), 0);
  EXPECT_EQ(pixels.Count(clLime, Row(1).Bounds), 0);
  EXPECT_EQ(pixels.Count(clLime, Row(3).Bounds), 0);
}

TEST_F(RecordPaintingTest, AnEmptyViewShowsItsInfoTextUnlessItIsBlank) {
  const TColor text = ResolveColor(clGrayText);
  View();
  const Pixels standard = Shot();
  EXPECT_GT(standard.Count(text), 20);
  View().GetOptionsView()->SetNoDataToDisplayInfoText(L" ");
  EXPECT_EQ(Shot().Count(text), 0);
  AppendRecords(1);
  View().GetOptionsView()->SetNoDataToDisplayInfoText(L"Nothing here");
  EXPECT_EQ(Shot().Count(text), 0) << "a view with records shows no info text";
}

TEST_F(RecordPaintingTest, ACustomDrawHandlerThatOnlyChangesTheBrushOrTheFontChangesTheCell) {
  AppendRecords(3);
  View().OnCustomDrawCell = [](TcxCustomGridTableView*, TcxCanvas& canvas,
                               TcxGridTableDataCellViewInfo* cell, bool& done) {
    if (cell->GetGridRecord()->GetIndex() == 1) canvas.SetBrushColor(clAqua);
    if (cell->GetGridRecord()->GetIndex() == 2) canvas.GetFont().SetColor(clRed);
    done = false;
  };
  View().Changed(gcsLayout);
  const Pixels pixels = Shot();
  EXPECT_GT(pixels.Count(clAqua, Row(1).GetCell(0)->Bounds), 0);
  EXPECT_GT(TextPixels(pixels, Row(1).GetCell(0)->Bounds), 10) << "the editor still drew the text";
  EXPECT_EQ(pixels.Count(clAqua, Row(0).Bounds), 0);
  EXPECT_GT(pixels.Count(clRed, Row(2).GetCell(0)->Bounds), 10)
      << "the text in the handler's colour";
  EXPECT_EQ(pixels.Count(clRed, Row(1).Bounds), 0);
}

TEST_F(RecordPaintingTest, AClickFocusesTheRowUnderTheMouse) {
  AppendRecords(8);
  Settle();
  const TRect cell = Row(4).GetCell(1)->Bounds;
  test::Click(test::At(Site(), cell.Center()));
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 4);
}

// A click or a double click on a focused cell whose handler frees the grid or the view.
class CellClickFreeingTest : public RecordPaintingTest {
 protected:
  enum class Press { kClick, kDoubleClick };
  enum class Freed { kGrid, kView };

  void ExpectPressSurvivesFreeing(Press press, Freed freed) {
    // Without editing, so that no editor opens under the mouse between the presses.
    View().GetOptionsData()->SetEditing(false);
    AppendRecords(8);
    Settle();
    const TPoint point = test::At(Site(), Row(3).GetCell(0)->Bounds.Center());
    test::Click(point);
    test::Pump();
    bool called = false;
    const auto handler = [&](TcxCustomGridTableView* view, TcxGridTableDataCellViewInfo*,
                             TMouseButton, TShiftState, bool&) {
      called = true;
      if (freed == Freed::kGrid) {
        Grid().Free();
      } else {
        view->Free();
      }
    };
    (press == Press::kClick ? View().OnCellClick : View().OnCellDblClick) = handler;
    std::this_thread::sleep_for(std::chrono::milliseconds(cxDoubleClickTime() + 100));
    if (press == Press::kClick) {
      test::Click(point);
    } else {
      test::DoubleClick(point);
    }
    test::Pump();
    EXPECT_TRUE(called);
    if (freed == Freed::kView) {
      EXPECT_EQ(Grid().GetViewCount(), 0);
    }
  }
};

TEST_F(CellClickFreeingTest, ADoubleClickFreeingTheGrid) {
  ExpectPressSurvivesFreeing(Press::kDoubleClick, Freed::kGrid);
}

TEST_F(CellClickFreeingTest, ADoubleClickFreeingTheView) {
  ExpectPressSurvivesFreeing(Press::kDoubleClick, Freed::kView);
}

TEST_F(CellClickFreeingTest, AClickFreeingTheGrid) {
  ExpectPressSurvivesFreeing(Press::kClick, Freed::kGrid);
}

TEST_F(RecordPaintingTest, TheFocusedRowHasAFocusRectangleOnlyWithTheOption) {
  View().GetOptionsSelection()->SetCellSelect(false);
  AppendRecords(5);
  Settle();
  View().GetSite()->SetFocus();
  Controller().ChangeFocusedRecordIndex(2);
  const TRect cells(Row(2).GetCell(0)->Bounds.Left, Row(2).Bounds.Top,
                    Row(2).GetCell(1)->Bounds.Right, Row(2).Bounds.Bottom);
  const TRect edge(cells.Left, cells.Top, cells.Right, cells.Top + 1);
  const TColor selection = ResolveColor(clHighlight);
  const Pixels framed = Shot();
  EXPECT_GT(edge.Width() - framed.Count(selection, edge), edge.Width() / 4)
      << "the dotted frame runs along the top of the row";
  View().GetOptionsView()->SetFocusRect(false);
  const Pixels plain = Shot();
  EXPECT_EQ(plain.Count(selection, edge), edge.Width());
}

TEST_F(RecordPaintingTest, AProgressBarColumnPaintsItsBarThroughItsEditor) {
  TcxCustomGridTableItem& progress = *View().GetVisibleItem(1);
  progress.SetPropertiesClassName(L"TcxProgressBarProperties");
  auto* properties = As<TcxProgressBarProperties>(progress.GetProperties());
  ASSERT_NE(properties, nullptr);
  properties->SetBeginColor(clLime);
  properties->SetEndColor(clLime);
  AppendRecords(3);
  Data().SetValue(0, 1, Variant(0));
  Data().SetValue(1, 1, Variant(50));
  Data().SetValue(2, 1, Variant(100));
  const Pixels pixels = Shot();
  const auto bar = [&](int row) { return pixels.Count(clLime, Row(row).GetCell(1)->Bounds); };
  EXPECT_EQ(bar(0), 0);
  EXPECT_GT(bar(1), 0);
  EXPECT_GT(bar(2), bar(1) + bar(1) / 2) << "a full bar is about twice a half one";
  EXPECT_EQ(pixels.Count(clLime, Row(1).GetCell(0)->Bounds), 0);
}

TEST_F(RecordPaintingTest, AfterScrollingThePixelsAreThoseOfAFullRepaint) {
  AppendRecords(60);
  Controller().ChangeFocusedRecordIndex(6);
  Settle();
  for (const int top : {1, 3, 2, 7, 6}) {
    Controller().SetTopRecordIndex(top);
    const Pixels scrolled = Shot();
    View().LayoutChanged();
    const Pixels repainted = Shot();
    EXPECT_TRUE(scrolled == repainted) << "top " << top;
  }
}

}  // namespace
}  // namespace trovana::ui

#include "gallery/catalog.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::gallery {
namespace {

using namespace ui;
using namespace test;

constexpr int kRowHeight = 24;
constexpr int kFileColumn = 0;
constexpr int kProgressColumn = 7;
constexpr int kPathColumn = 8;
constexpr int kStatusColumn = 9;

class JobsPageTest : public WindowTest {
 protected:
  TWinControl& ShowPage(TSize size = kPageSize) {
    Form().SetClientSize(size);
    FPage = GetCatalog().FindPage(L"Jobs").Create(&Form());
    FPage->SetAlign(alClient);
    FPage->SetParent(&Form());
    // The tests move the jobs on themselves.
    Find<TTimer>(L"ProgressTimer").SetEnabled(false);
    Settle();
    return *FPage;
  }

  template <class T>
  T& Find(std::wstring_view name) const {
    TComponent* component = FPage->FindComponent(name);
    if (!component) throw std::runtime_error("no such component");
    return *As<T>(component);
  }
  TcxGridTableView& View() const { return Find<TcxGridTableView>(L"lvFilesTableView1"); }
  TcxGridDataController& Data() const { return *View().GetDataController(); }
  TWinControl& Site() const { return *View().GetSite(); }
  void Tick() {
    TTimer& timer = Find<TTimer>(L"ProgressTimer");
    timer.OnTimer(&timer);
  }
  void Settle() {
    Pump();
    if (View().GetSite()) Site().Update();
  }
  // The middle of a row's cell in a visible column, in the site's client coordinates.
  TPoint CellPoint(int row, int visibleColumn) const {
    const TRect header = View().GetViewInfo()->GetHeaderViewInfo()->GetItem(visibleColumn)->Bounds;
    return {header.Center().X, header.Bottom + row * kRowHeight + kRowHeight / 2};
  }
  std::wstring Cell(int record, int column) const {
    return Data().GetValue(record, column).ToString();
  }

  TWinControl* FPage = nullptr;
};

TEST_F(JobsPageTest, IsTheFirstPageAndIsReadFromItsFormText) {
  EXPECT_EQ(GetCatalog().Pages.front().Title, L"Jobs");
  ShowPage();
  auto& grid = Find<TcxGrid>(L"lvFiles");
  auto& level = Find<TcxGridLevel>(L"lvFilesLevel1");
  EXPECT_EQ(level.GetGridView(), &View());
  EXPECT_EQ(grid.GetRootLevel()->GetChildLevels().size(), 1u);
  EXPECT_EQ(grid.GetActiveLevel(), &level);

  struct Expected {
    const wchar_t* Name;
    const wchar_t* Caption;
    const wchar_t* Properties;
    int Width;
    TAlignment Header;
    bool Visible;
  };
  constexpr Expected kColumns[] = {
      {L"ColFile", L" File", L"TcxTextEditProperties", 252, taLeftJustify, true},
      {L"ColTotalTime", L"Total Time", L"TcxTextEditProperties", 77, taCenter, true},
      {L"ColFileSize", L"File Size", L"TcxTextEditProperties", 78, taCenter, true},
      {L"ColOutput", L"Output File", L"TcxTextEditProperties", 64, taCenter, false},
      {L"ColTime", L"Current Time", L"TcxTextEditProperties", 77, taCenter, true},
      {L"ColSize", L"File Size", L"TcxTextEditProperties", 79, taCenter, true},
      {L"ColFPS", L"FPS", L"TcxTextEditProperties", 45, taCenter, true},
      {L"ColProgress", L" Progress", L"TcxProgressBarProperties", 187, taLeftJustify, true},
      {L"colFulPath", L"", L"", 64, taLeftJustify, false},
      {L"colStatus", L" Status", L"TcxImageComboBoxProperties", 50, taLeftJustify, true},
  };
  ASSERT_EQ(View().GetColumnCount(), static_cast<int>(std::size(kColumns)));
  for (int index = 0; index < View().GetColumnCount(); ++index) {
    const Expected& expected = kColumns[index];
    TcxGridColumn* column = View().GetColumn(index);
    SCOPED_TRACE(testing::PrintToString(expected.Name));
    EXPECT_EQ(column->GetName(), expected.Name);
    EXPECT_EQ(column->GetCaption(), expected.Caption);
    EXPECT_EQ(column->GetPropertiesClassName(), expected.Properties);
    EXPECT_EQ(column->GetWidth(), expected.Width);
    EXPECT_EQ(column->GetHeaderAlignmentHorz(), expected.Header);
    EXPECT_EQ(column->GetVisible(), expected.Visible);
    EXPECT_EQ(column->GetMinWidth(), 20);
  }

  auto* bar = As<TcxProgressBarProperties>(View().GetColumn(kProgressColumn)->GetOwnProperties());
  EXPECT_EQ(bar->GetBarBevelOuter(), cxbvRaised);
  EXPECT_EQ(bar->GetBeginColor(), static_cast<TColor>(0xF9A577));
  EXPECT_EQ(bar->GetPeakColor(), static_cast<TColor>(0x804000));
  EXPECT_TRUE(bar->GetSolidTextColor());
  auto* status =
      As<TcxImageComboBoxProperties>(View().GetColumn(kStatusColumn)->GetOwnProperties());
  EXPECT_EQ(status->GetImages(), &Find<TCustomImageList>(L"StatusImages"));
  EXPECT_EQ(status->GetImages()->GetCount(), 4);
  ASSERT_EQ(status->GetItems()->GetCount(), 4);
  EXPECT_EQ(status->GetItems()->GetItem(2)->GetValue().ToString(), L"2");
  EXPECT_EQ(status->GetItems()->GetItem(2)->GetImageIndex(), 2);
  EXPECT_TRUE(status->GetReadOnly());
  EXPECT_FALSE(status->GetShowDescriptions());

  TcxGridTableOptionsView* options = View().GetOptionsView();
  EXPECT_TRUE(options->GetColumnAutoWidth());
  EXPECT_EQ(options->GetDataRowHeight(), 24);
  EXPECT_EQ(options->GetHeaderHeight(), 24);
  EXPECT_EQ(options->GetNoDataToDisplayInfoText(), L" ");
  EXPECT_FALSE(View().GetOptionsData()->GetDeleting());
  EXPECT_FALSE(View().GetOptionsSelection()->GetCellSelect());
  EXPECT_TRUE(View().GetOptionsSelection()->GetHideSelection());
  EXPECT_FALSE(View().GetNavigatorButtons()->GetConfirmDelete());
  EXPECT_EQ(View().GetPopupMenu(), &Find<TComponent>(L"JobMenu"));

  TcxGridTableViewStyles* styles = View().GetStyles();
  EXPECT_EQ(styles->GetBackground()->GetColor(), static_cast<TColor>(0xDDDDDD));
  EXPECT_EQ(styles->GetSelection()->GetColor(), static_cast<TColor>(0xEFEFEF));
  EXPECT_EQ(styles->GetSelection()->GetFont().GetName(), L"MS Sans Serif");
  TcxStyle* header = styles->GetStyle(TcxGridTableViewStyles::kHeader);
  EXPECT_EQ(header->GetColor(), static_cast<TColor>(0xF3F3F3));
  EXPECT_FALSE(header->GetBitmap().IsEmpty());
  EXPECT_EQ(Data().GetRecordCount(), 8);
}

TEST_F(JobsPageTest, EachTickMovesTheRunningJobsForOneLayoutAndFinishesThemAt100) {
  ShowPage();
  int layouts = 0;
  Find<TcxGrid>(L"lvFiles").OnLayoutChanged = [&](TcxCustomGrid*, TcxCustomGridView*) {
    ++layouts;
  };
  const int running = 1;
  int progress = Data().GetValue(running, kProgressColumn).ToInteger();
  ASSERT_EQ(Cell(running, kStatusColumn), L"1");
  int ticks = 0;
  while (Cell(running, kStatusColumn) == L"1" && ticks < 100) {
    Tick();
    ++ticks;
    Settle();
    ASSERT_EQ(layouts, 1) << "tick " << ticks;
    layouts = 0;
    const int moved = Data().GetValue(running, kProgressColumn).ToInteger();
    EXPECT_GT(moved, progress);
    progress = moved;
  }
  EXPECT_EQ(progress, 100);
  EXPECT_EQ(Cell(running, kStatusColumn), L"2");
  EXPECT_EQ(Cell(running, 4), L"01:05:12");  // Current time reached the total.
  // The first waiting job took its place.
  EXPECT_EQ(Cell(3, kStatusColumn), L"1");
  EXPECT_EQ(Find<TStatusBar>(L"Status").GetPanels().GetItem(1)->GetText(), L"3 of 8 jobs finished");
}

TEST_F(JobsPageTest, KeysMoveAmongTheRowsWithoutDeletingOrAppending) {
  ShowPage();
  Click(At(Site(), CellPoint(2, kFileColumn)));
  EXPECT_EQ(Data().GetFocusedRowIndex(), 2);
  PressKey(VK_DELETE);
  EXPECT_EQ(Data().GetRecordCount(), 8);
  PressKey(VK_END);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 7);
  PressKey(VK_DOWN);
  EXPECT_EQ(Data().GetRecordCount(), 8);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 7);
  PressKey(VK_HOME);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 0);

  PressKey(VK_DOWN);
  PressKey('C', ssCtrl);
  const std::wstring copied = Clipboard::GetAsText();
  EXPECT_NE(copied.find(L"signals_and_systems_04.mkv\t01:05:12\t1.2 GB\t"), std::wstring::npos)
      << testing::PrintToString(copied);
  EXPECT_EQ(copied.find(L"harbour_walk"), std::wstring::npos);
}

TEST_F(JobsPageTest, LeftAndRightScrollByTenPixels) {
  // Too narrow for the columns at their least widths, so that even auto width scrolls.
  ShowPage({150, 300});
  Click(At(Site(), CellPoint(0, kFileColumn)));
  auto* controller = As<TcxGridTableController>(View().GetController());
  EXPECT_EQ(controller->GetLeftPos(), 0);
  PressKey(VK_RIGHT);
  EXPECT_EQ(controller->GetLeftPos(), 10);
  PressKey(VK_RIGHT);
  EXPECT_EQ(controller->GetLeftPos(), 20);
  PressKey(VK_LEFT);
  EXPECT_EQ(controller->GetLeftPos(), 10);
  EXPECT_EQ(Data().GetFocusedRowIndex(), 0);
}

TEST_F(JobsPageTest, TheSelectedRowIsPaintedOnlyWhileTheGridHasTheFocus) {
  ShowPage();
  auto* other = NewIn<TEdit>(&Form());
  other->SetBounds(0, 0, 40, 20);
  other->SetParent(&Form());
  other->BringToFront();
  const TPoint fps = CellPoint(3, 5);
  const TPoint below = CellPoint(4, 5);
  const auto colourAt = [&](TPoint point) {
    Settle();
    return Pixels::Of(Site()).At({point.X - 15, point.Y - 8});
  };

  Click(At(Site(), fps));
  EXPECT_EQ(Data().GetFocusedRowIndex(), 3);
  EXPECT_EQ(colourAt(fps), static_cast<TColor>(0xEFEFEF));
  EXPECT_NE(colourAt(below), static_cast<TColor>(0xEFEFEF));
  Click(*other);
  EXPECT_EQ(Form().GetActiveControl(), other);
  EXPECT_EQ(colourAt(fps), colourAt(below));
  EXPECT_NE(colourAt(fps), static_cast<TColor>(0xEFEFEF));
}

// A progress bar fills its cell's background where it is not filled: in the selected row that is
// the selection's colour, also after a tick has moved the bar on.
TEST_F(JobsPageTest, TheEmptyPartOfABarTakesTheColourOfItsRow) {
  ShowPage();
  const int visibleProgress = View().GetColumn(kProgressColumn)->GetVisibleIndex();
  const auto emptyPart = [&](int row) {
    Settle();
    const TRect header =
        View().GetViewInfo()->GetHeaderViewInfo()->GetItem(visibleProgress)->Bounds;
    return Pixels::Of(Site()).At({header.Right - 6, header.Bottom + row * kRowHeight + 4});
  };
  const int running = 1;
  ASSERT_LT(Data().GetValue(running, kProgressColumn).ToInteger(), 90);
  Click(At(Site(), CellPoint(running, kFileColumn)));
  ASSERT_EQ(Data().GetFocusedRowIndex(), running);
  EXPECT_EQ(emptyPart(running), static_cast<TColor>(0xEFEFEF));
  EXPECT_EQ(emptyPart(running + 1), clWhite);
  const int before = Data().GetValue(running, kProgressColumn).ToInteger();
  Tick();
  ASSERT_NE(Data().GetValue(running, kProgressColumn).ToInteger(), before);
  EXPECT_EQ(emptyPart(running), static_cast<TColor>(0xEFEFEF));
}

TEST_F(JobsPageTest, DoubleClickingAJobShowsItsFullPath) {
  ShowPage();
  DoubleClick(At(Site(), CellPoint(4, kFileColumn)));
  EXPECT_EQ(Find<TStatusBar>(L"Status").GetPanels().GetItem(0)->GetText(),
            L"E:\\Camera\\DCIM\\MVI_0412.MP4");
  EXPECT_EQ(Cell(4, kPathColumn), L"E:\\Camera\\DCIM\\MVI_0412.MP4");
}

TEST_F(JobsPageTest, TheViewsPopupMenuActsOnTheSelectedJob) {
  ShowPage();
  Click(At(Site(), CellPoint(6, kFileColumn)));
  const MenuAnswer menu([](HWND) { Type(L"f"); });
  Click(At(Site(), CellPoint(6, kFileColumn)), mbRight);
  EXPECT_TRUE(WaitUntil([&] {
    return Find<TStatusBar>(L"Status").GetPanels().GetItem(0)->GetText() ==
           L"D:\\Video\\Concerts\\spring_recital_full.mp4";
  }));
}

}  // namespace
}  // namespace trovana::gallery

// Master rows: a data row that expands to show its detail view in a details site below its cells.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/object_pages.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class MasterRowsTest : public GridTableViewTest {
 protected:
  // A child level under the view's level, or under that of another pattern, whose view is the
  // pattern of the details there.
  TcxGridTableView& AddDetail(TcxGridTableView* master = nullptr,
                              const wchar_t* caption = L"Detail") {
    auto* detail = NewIn<TcxGridTableView>(&Form());
    Grid().AddView(detail);
    detail->CreateColumn()->SetCaption(caption);
    auto* level = NewIn<TcxGridLevel>(&Form());
    (master ? master : &View())->GetLevel()->AddChild(level);
    level->SetGridView(detail);
    Settle();
    return *detail;
  }
  // Expands the master row and gives its detail that many records.
  TcxGridTableView& OpenDetail(int row, int records) {
    View().GetViewData()->RecordAt(row)->ChangeExpanded(true);
    Settle();
    auto* master = As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(row));
    auto& detail = *As<TcxGridTableView>(master->GetActiveDetailGridView());
    TcxGridDataController* data = detail.GetDataController();
    for (int index = 0; index < records; ++index) {
      data->SetValue(data->AppendRecord(), 0, Variant(L"d" + std::to_wstring(index)));
    }
    Settle();
    return detail;
  }
  // Opens a detail of two records under the second of three master rows and focuses the grid
  // with no master row focused.
  TcxGridTableView& OpenDetailWithNoMasterRowFocused() {
    AddDetail();
    AppendRecords(3);
    TcxGridTableView& detail = OpenDetail(1, 2);
    FocusGrid();
    Controller().ChangeFocusedRecordIndex(-1);
    return detail;
  }
  // Clicks the last record of a detail and lets the messages it brings run.
  void ClickDetail(TcxGridSite& site) {
    test::Click(test::At(site, {20, site.GetClientHeight() - 4}));
    test::Pump();
  }
  using TFocus = std::pair<TcxCustomGridView*, int>;
  // The focused view and its focused record.
  TFocus Focus() {
    auto* view = dynamic_cast<TcxGridTableView*>(Grid().GetFocusedView());
    return {view, view ? view->GetController()->GetFocusedRecordIndex() : -2};
  }
  TcxGridMasterDataRowViewInfo* MasterRow(int position) {
    Settle();
    return dynamic_cast<TcxGridMasterDataRowViewInfo*>(Rows().GetRowViewInfo(position));
  }
  // Clicks the expand button of a record on screen.
  void ClickExpandButton(int record) {
    TcxGridMasterDataRowViewInfo* row = MasterRow(record - Controller().GetTopRecordIndex());
    ASSERT_NE(row, nullptr) << record;
    test::Click(ScreenPoint(row->GetExpandButtonBounds().Center()));
    Settle();
  }
  // Scrolls down a row at a time for as long as the view goes.
  int ScrollToTheEnd() {
    for (int top = -1; top != Controller().GetTopRecordIndex();) {
      top = Controller().GetTopRecordIndex();
      Controller().ScrollRecords(true, 1);
      Settle();
    }
    return Controller().GetTopRecordIndex();
  }

  // What a handler frees as a level takes a view or lets it go.
  enum class LevelFreed { kView, kLevel, kGrid, kForm };
  struct FreedCase {
    const char* name;
    LevelFreed what;
  };
  static constexpr FreedCase kFrees[] = {
      {"frees the view", LevelFreed::kView},
      {"frees the level", LevelFreed::kLevel},
      {"frees the grid", LevelFreed::kGrid},
      {"frees the form", LevelFreed::kForm},
  };

  // What the handler may free, held by links so that the test sees what went.
  struct Held {
    Link<TcxGrid> grid;
    Link<TForm> form;
    Link<TcxGridTableView> view;
    TcxGridLevel* level;
    Link<TcxGridLevel> levelAlive;
  };
  Held Hold(TcxGridTableView* view, TcxGridLevel* level) {
    return {&Grid(), &Form(), view, level, level};
  }
  void FreeHeld(const Held& held, LevelFreed what) {
    switch (what) {
      case LevelFreed::kView:
        return held.view->Free();
      case LevelFreed::kLevel:
        return held.level->Free();
      case LevelFreed::kGrid:
        return held.grid->Free();
      case LevelFreed::kForm:
        return FreeForm();
    }
  }
  // What was freed has gone, with what it holds, and nothing else; the grid is not left locked.
  static void ExpectGone(const Held& held, LevelFreed what) {
    EXPECT_EQ(!held.view, what != LevelFreed::kLevel);
    EXPECT_EQ(!held.levelAlive, what != LevelFreed::kView);
    EXPECT_EQ(!held.grid, what == LevelFreed::kGrid || what == LevelFreed::kForm);
    EXPECT_EQ(!held.form, what == LevelFreed::kForm);
    EXPECT_FALSE(held.grid && held.grid->IsChangeLocked());
  }
};

TEST_F(MasterRowsTest, AnExpandedRowShowsItsDetailsBelowItsCellsAndCollapsingRemovesThem) {
  View();
  AddDetail();
  AppendRecords(3);
  TcxGridMasterDataRowViewInfo* row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetDetailsSiteViewInfo(), nullptr);
  ASSERT_NE(row->GetExpandButtonCellViewInfo(), nullptr);
  const int collapsedHeight = row->Bounds.Height();

  View().GetViewData()->RecordAt(0)->ChangeExpanded(true);
  row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->GetDetailsSiteViewInfo(), nullptr);
  ASSERT_NE(row->GetDetailsAreaViewInfo(), nullptr);
  TcxGridDetailsSiteViewInfo* site = row->GetDetailsSiteViewInfo();
  EXPECT_GT(site->GetHeight(), 0);
  EXPECT_EQ(row->Bounds.Height(), row->GetMainPartHeight() + site->GetHeight());
  EXPECT_EQ(row->GetMainPartHeight(), collapsedHeight);
  // The cells, and the rectangle that stands for them, begin right of the button strip.
  const TRect strip = row->GetExpandButtonCellViewInfo()->Bounds;
  EXPECT_EQ(row->GetCellsRect().Left, strip.Right);
  EXPECT_EQ(row->GetCellsRect().Left, row->ExistingCell(0)->Bounds.Left);
  // The details stand below the cells, right of the button strip.
  EXPECT_EQ(site->GetBounds().Top, row->Bounds.Top + row->GetMainPartHeight());
  EXPECT_EQ(site->GetBounds().Left, row->GetExpandButtonCellViewInfo()->Bounds.Right);
  EXPECT_LE(site->GetBounds().Width(), site->GetMaxWidth());

  View().GetViewData()->RecordAt(0)->ChangeExpanded(false);
  row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetDetailsSiteViewInfo(), nullptr);
  EXPECT_NE(row->GetExpandButtonCellViewInfo(), nullptr);
  EXPECT_EQ(row->Bounds.Height(), collapsedHeight);
}

// A master row's preview stands under its cells, right of the expand button's strip and within the
// row, and the strip is painted beside them: the text that stood there before the view had details
// leaves nothing behind.
TEST_F(MasterRowsTest, APreviewStandsUnderTheCellsAndTheButtonsStripIsPaintedBesideThem) {
  View();
  AppendRecords(3);
  View().GetPreview()->SetColumn(&Column(2));
  View().GetPreview()->SetVisible(true);
  Settle();
  AddDetail();
  OpenDetail(0, 1);
  TcxGridMasterDataRowViewInfo* row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  const TRect strip = row->GetExpandButtonCellViewInfo()->Bounds;
  EXPECT_EQ(row->GetCellsRect().Right, row->Bounds.Right);
  EXPECT_EQ(row->GetPreview()->Bounds.Left, strip.Right);
  EXPECT_EQ(row->GetPreview()->Bounds.Right, row->Bounds.Right);
  const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
  TRect besideCells = strip;
  besideCells.Bottom = strip.Top + row->GetMainPartHeight();
  EXPECT_EQ(pixels.Count(clWindowText, besideCells),
            pixels.Count(clWindowText, row->GetExpandButtonBounds()))
      << "the text of the rows before";
}

TEST_F(MasterRowsTest, ADetailLevelAddedToAViewWithRecordsShowsItsDetailsInTheirRow) {
  View();
  AppendRecords(3);
  AddDetail();
  TcxGridTableView& detail = OpenDetail(0, 2);
  TcxGridMasterDataRowViewInfo* row = MasterRow(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->GetDetailsSiteViewInfo(), nullptr);
  ASSERT_EQ(row->GetDetailsSiteViewInfo()->GetShownView(), &detail);
  EXPECT_EQ(detail.GetColumnCount(), 1) << "the detail has its pattern's column";
  TcxGridSite* site = detail.GetSite();
  ASSERT_NE(site, nullptr);
  EXPECT_NE(site->GetLeft(), kGridParkingLeft) << "the details stand in their row, not parked";
  EXPECT_TRUE(row->GetDetailsSiteViewInfo()->GetBounds().Contains(site->GetBoundsRect()));
  EXPECT_EQ(detail.GetViewInfo()->GetHeaderViewInfo()->GetCount(), 1);
}

TEST_F(MasterRowsTest, ADetailShowsThePreviewOfItsPattern) {
  View();
  TcxGridTableView& pattern = AddDetail();
  TcxGridColumn* note = pattern.CreateColumn();
  note->SetCaption(L"Note");
  pattern.GetPreview()->SetColumn(note);
  pattern.GetPreview()->SetVisible(true);
  AppendRecords(2);
  TcxGridTableView& detail = OpenDetail(0, 1);
  ASSERT_EQ(detail.GetColumnCount(), 2);
  EXPECT_EQ(detail.GetPreview()->GetColumn(), detail.GetColumn(1));
  EXPECT_TRUE(detail.GetPreview()->GetVisible());
  EXPECT_EQ(detail.GetVisibleColumnCount(), 1) << "the preview's column is no column";
}

TEST_F(MasterRowsTest, HidingTheShownDetailsLevelShowsTheNextOneInTheSameRow) {
  View();
  TcxGridLevel* jobs = AddDetail().GetLevel();
  TcxGridLevel* files = AddDetail().GetLevel();
  AppendRecords(2);
  OpenDetail(0, 1);
  auto* row = As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(0));
  ASSERT_EQ(row->GetActiveDetailLevel(), jobs);
  const Link<TcxCustomGridRecord> held(row);

  jobs->SetVisible(false);
  Settle();
  ASSERT_TRUE(held) << "turning to another detail keeps the rows";
  EXPECT_EQ(row->GetActiveDetailIndex(), files->GetIndex());
  EXPECT_EQ(row->GetActiveDetailLevel(), files);
  EXPECT_TRUE(row->GetExpanded());
  TcxGridMasterDataRowViewInfo* shown = MasterRow(0);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->GetDetailsSiteViewInfo(), nullptr);
  TcxCustomGridView* detail = shown->GetDetailsSiteViewInfo()->GetShownView();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetLevel(), files);
}

TEST_F(MasterRowsTest, TheKeypadsMultiplyOpensARowWithTheRowsOfItsDetails) {
  View();
  TcxGridTableView& pattern = AddDetail();
  AddDetail(&pattern, L"Inner");
  AppendRecords(2);
  TcxGridTableView& detail = OpenDetail(0, 2);
  ASSERT_TRUE(detail.IsMaster());
  View().GetViewData()->RecordAt(0)->ChangeExpanded(false);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Settle();

  test::PressKey(VK_MULTIPLY);
  Settle();
  auto* row = As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(0));
  EXPECT_TRUE(row->GetExpanded());
  ASSERT_EQ(row->GetActiveDetailGridView(), &detail);
  for (int index = 0; index < 2; ++index) {
    EXPECT_TRUE(detail.GetViewData()->RecordAt(index)->GetExpanded()) << index;
  }
  EXPECT_FALSE(View().GetViewData()->RecordAt(1)->GetExpanded()) << "only the focused row";
}

// The keypad's multiply opens the focused row and then the rows of each of its details; a handler
// of the row's opening, or of a row's of the first detail, may free the grid, and nothing more is
// opened.
TEST_F(MasterRowsTest, AnExpandedHandlerMayFreeTheGridWhileTheKeypadsMultiplyOpensARow) {
  for (const bool inDetail : {false, true}) {
    Grid().Free();
    const test::ObjectPages pages;
    Freed = false;
    TcxGridTableView& pattern = AddDetail();
    AddDetail();
    AddDetail(&pattern, L"Inner");
    AppendRecords(2);
    TcxGridTableView& detail = OpenDetail(0, 2);
    ASSERT_NE(Data().GetDetailDataController(0, 1), nullptr);
    View().GetViewData()->RecordAt(0)->ChangeExpanded(false);
    FocusGrid();
    Controller().FocusRecordIndex(0, false);
    Settle();
    const auto free = [free = FreeGridOnce()](TcxCustomDataController*, int) { free(); };
    if (inDetail) {
      detail.GetDataController()->OnDetailExpanded = free;
    } else {
      Data().OnDetailExpanded = free;
    }
    test::PressKey(VK_MULTIPLY);
    test::Pump();
    EXPECT_TRUE(Freed) << (inDetail ? "a detail's row" : "the master row");
  }
}

TEST_F(MasterRowsTest, ADragRestingOnADetailsTabShowsThatDetailUnlessTheRowsWereRebuilt) {
  View();
  AddDetail().GetLevel()->SetCaption(L"Jobs");
  TcxGridLevel* files = AddDetail().GetLevel();
  files->SetCaption(L"Files");
  View().GetLevel()->GetOptions()->SetDetailTabsPosition(dtpTop);
  AppendRecords(2);
  OpenDetail(0, 1);
  Grid().SetDragOpeningWaitTime(50);
  const auto activeDetail = [&] {
    return As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(0))->GetActiveDetailIndex();
  };
  // A point of the tab of the Files level in the first row's details.
  const auto filesTab = [&] {
    const TRect site = MasterRow(0)->GetDetailsSiteViewInfo()->GetBounds();
    for (int y = site.Top; y < site.Bottom; ++y) {
      for (int x = site.Left; x < site.Right; ++x) {
        auto* tab = dynamic_cast<TcxGridDetailsSiteTabHitTest*>(ViewInfo().GetHitTest(x, y));
        if (tab && tab->TabLevel == files) return TPoint{x, y};
      }
    }
    return TPoint{-1, -1};
  };
  ASSERT_EQ(activeDetail(), 0);

  TPoint tab = filesTab();
  ASSERT_NE(tab.X, -1);
  bool accept = false;
  Controller().DragOver(nullptr, tab.X, tab.Y, dsDragMove, accept);
  View().GetDataController()->Refresh();
  Settle();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  test::Pump();
  EXPECT_EQ(activeDetail(), 0) << "the row the drag rested on has gone";

  tab = filesTab();
  ASSERT_NE(tab.X, -1);
  Controller().DragOver(nullptr, tab.X, tab.Y, dsDragMove, accept);
  EXPECT_TRUE(test::WaitUntil([&] { return activeDetail() == files->GetIndex(); }));
  Controller().DragOver(nullptr, tab.X, tab.Y, dsDragLeave, accept);
}

TEST_F(MasterRowsTest, AMasterFocusHandlerMayFreeTheGridWhenADetailTakesTheFocus) {
  View();
  AddDetail();
  AppendRecords(3);
  TcxGridTableView& detail = OpenDetail(1, 2);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Settle();
  View().OnFocusedRecordChanged = [free = FreeGridOnce()](TcxCustomGridTableView*,
                                                          TcxCustomGridRecord*,
                                                          TcxCustomGridRecord*, bool) { free(); };
  // Focusing the detail focuses its master row first.
  ClickDetail(*detail.GetSite());
  EXPECT_TRUE(Freed);
}

// Clicking a detail first ends the master's edit; a handler of the posted value that closes the
// detail takes the detail's site away before it is focused, and the click goes no further.
TEST_F(MasterRowsTest, AClickOnADetailThatTheMastersPostedEditClosesGoesNoFurther) {
  View();
  AddDetail();
  AppendRecords(3);
  TcxGridTableView& detail = OpenDetail(1, 2);
  const Link<TcxGridSite> site(detail.GetSite());
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Controller().SetFocusedItem(&Column(0));
  Settle();
  test::Type(L"x");
  ASSERT_TRUE(Controller().GetEditingController()->IsEditing());
  View().GetDataController()->OnRecordChanged = [this](TcxCustomDataController*, int, int) {
    View().GetViewData()->RecordAt(1)->ChangeExpanded(false);
  };
  ClickDetail(*site);
  EXPECT_FALSE(View().GetViewData()->RecordAt(1)->GetExpanded());
  EXPECT_EQ(View().GetDataController()->GetDisplayText(0, 0), L"x");
}

// A master view that loses the focus to its detail lets go of its focused filter or new-item row.
// Were the row to keep the focus, the master would take the focus back inside the detail's focus
// message and the detail would take it again, nesting one focus message in the next.
TEST_F(MasterRowsTest, ASpecialRowOfTheMasterGivesUpTheFocusToAClickedDetail) {
  enum class Special { kFilterRow, kNewItemRow };
  for (const Special special : {Special::kFilterRow, Special::kNewItemRow}) {
    const int which = static_cast<int>(special);
    View().GetFilterRow()->SetVisible(true);
    View().GetNewItemRow()->SetVisible(true);
    TcxGridTableView& detail = OpenDetailWithNoMasterRowFocused();
    TcxGridViewData* viewData = View().GetViewData();
    TcxCustomGridRecord* row = special == Special::kFilterRow
                                   ? static_cast<TcxCustomGridRecord*>(viewData->GetFilterRow())
                                   : viewData->GetNewItemRow();
    row->SetFocused(true);
    Settle();
    ASSERT_TRUE(Controller().IsSpecialRowFocused()) << which;

    TcxGridSite& site = *detail.GetSite();
    int focusMessages = 0;
    site.WindowProc = [&focusMessages, old = site.WindowProc](TMessage& message) {
      if (message.Msg == WM_SETFOCUS) ++focusMessages;
      old(message);
    };
    ClickDetail(site);
    EXPECT_EQ(focusMessages, 1) << which;
    // The click may have opened the detail's editor.
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == site.GetHandle() || ::IsChild(site.GetHandle(), focus)) << which;
    EXPECT_EQ(Grid().GetFocusedView(), &detail) << which;
    EXPECT_FALSE(Controller().IsSpecialRowFocused()) << which;
    EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1) << which << ": the detail's master row";
    Grid().Free();
  }
}

// Letting go of the focus, the master's new-item row posts the record typed into it; a handler of
// the post may free the grid.
TEST_F(MasterRowsTest, APostHandlerMayFreeTheGridWhenTheMastersNewItemRowLetsGoOfTheFocus) {
  View().GetNewItemRow()->SetVisible(true);
  TcxGridTableView& detail = OpenDetailWithNoMasterRowFocused();
  View().GetViewData()->GetNewItemRow()->SetFocused(true);
  Controller().SetFocusedItem(&Column(0));
  Settle();
  test::Type(L"x");
  ASSERT_TRUE(Data().IsEditing());
  Data().OnAfterPost = [free = FreeGridOnce()](TcxCustomDataController*) { free(); };
  ClickDetail(*detail.GetSite());
  EXPECT_TRUE(Freed);
}

// Leaving the grid for a button cancels the detail's empty new record. The smaller detail lays its
// master's rows out anew, and its site is taken off the grid and put back; the focus, already on
// the button, stays there. Taken back into the grid, it undid the click, and the detail that lost
// it asked its master row, half freed, whether it still showed the detail.
TEST_F(MasterRowsTest, LeavingADetailThatCancelsItsNewRecordLeavesTheFocusWhereItWent) {
  View();
  AddDetail();
  AppendRecords(3);
  const Link<TcxGridTableView> detail(&OpenDetail(1, 2));
  auto& button = Add<TButton>({10, 300, 90, 325});
  FocusGrid();
  ClickDetail(*detail->GetSite());
  detail->GetController()->CreateNewRecord(false);
  Settle();
  ASSERT_EQ(detail->GetDataController()->GetRecordCount(), 3);
  test::Click(test::At(button, {5, 5}));
  test::Pump();
  Settle();
  EXPECT_EQ(::GetFocus(), button.GetHandle());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->GetDataController()->GetRecordCount(), 2);
  EXPECT_TRUE(detail->GetIsVisible());
}

// The detail holds the focus of a form in the background when code collapses its master row. The
// form in front stays in front, and the grid keeps the focus for when its form comes back.
TEST_F(MasterRowsTest, ADetailHiddenWhileItsFormIsInTheBackgroundLeavesTheFocusInTheGrid) {
  View();
  AddDetail();
  AppendRecords(3);
  const Link<TcxGridTableView> detail(&OpenDetail(1, 2));
  FocusGrid();
  ClickDetail(*detail->GetSite());
  ASSERT_TRUE(detail->GetSite()->ContainsControl(Form().GetActiveControl()));
  Owned<TForm> other = New<TForm>(nullptr);
  other->SetBounds(Form().GetLeft() + Form().GetWidth() + 20, Form().GetTop(), 120, 80);
  test::ShowAndActivate(*other);
  View().GetViewData()->RecordAt(1)->ChangeExpanded(false);
  Settle();
  test::Pump();
  EXPECT_EQ(::GetActiveWindow(), other->GetHandle());
  EXPECT_EQ(Form().GetActiveControl(), View().GetSite());
  test::ShowAndActivate(Form());
  EXPECT_EQ(::GetFocus(), View().GetSite()->GetHandle());
  EXPECT_EQ(Grid().GetFocusedView(), &View());
}

// The handler runs while the detail is painted, and frees the grid, the master view or the detail.
TEST_F(MasterRowsTest, ADetailsDrawingHandlerMayFreeTheGridTheMasterOrTheDetail) {
  enum class Freeing { kGrid, kMaster, kDetail };
  for (const Freeing freeing : {Freeing::kGrid, Freeing::kMaster, Freeing::kDetail}) {
    View();
    TcxGridTableView& pattern = AddDetail();
    AppendRecords(3);
    TcxGridTableView& detail = OpenDetail(0, 3);
    const Link<TcxGridTableView> master(&View());
    const Link<TcxGridTableView> clone(&detail);
    bool freed = false;
    pattern.OnCustomDrawCell = [&](TcxCustomGridTableView* sender, TcxCanvas&,
                                   TcxGridTableDataCellViewInfo*, bool&) {
      if (std::exchange(freed, true)) return;
      if (freeing == Freeing::kGrid) Grid().Free();
      if (freeing == Freeing::kMaster) master->Free();
      if (freeing == Freeing::kDetail) sender->Free();
    };
    detail.GetSite()->Invalidate();
    detail.GetSite()->Update();
    test::Pump();
    const int which = static_cast<int>(freeing);
    EXPECT_TRUE(freed) << which;
    EXPECT_FALSE(clone) << which;
    EXPECT_EQ(static_cast<bool>(master), freeing == Freeing::kDetail) << which;
    if (master) Settle();
  }
}

TEST_F(MasterRowsTest, TheKeypadsMultiplyOpensTheFocusedRowWithoutTypingIntoIt) {
  View();
  AddDetail();
  AppendRecords(3);
  FocusGrid();
  Controller().FocusRecordIndex(1, false);
  Controller().SetFocusedItem(&Column(0));
  Settle();
  test::PressKey(VK_MULTIPLY);
  Settle();
  EXPECT_TRUE(View().GetViewData()->RecordAt(1)->GetExpanded());
  EXPECT_FALSE(Controller().IsEditing()) << "the asterisk is not typed into the cell";
  EXPECT_EQ(View().GetDataController()->GetDisplayText(1, 0), L"r1c0");
}

TEST_F(MasterRowsTest, UpAndDownWalkIntoAndOutOfTheDetails) {
  View();
  AddDetail();
  AppendRecords(3);
  TcxGridTableView& first = OpenDetail(0, 2);
  TcxGridTableView& second = OpenDetail(1, 1);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Settle();
  ASSERT_EQ(Focus(), TFocus(&View(), 0));

  const struct {
    WORD key;
    TcxCustomGridView* view;
    int record;
  } steps[] = {
      {VK_DOWN, &first, 0}, {VK_DOWN, &first, 1}, {VK_DOWN, &View(), 1}, {VK_DOWN, &second, 0},
      {VK_UP, &View(), 1},  {VK_UP, &first, 1},   {VK_UP, &first, 0},    {VK_UP, &View(), 0},
  };
  int step = 0;
  for (const auto& [key, view, record] : steps) {
    test::PressKey(key);
    Settle();
    EXPECT_EQ(Focus(), TFocus(view, record)) << "step " << step;
    ++step;
  }
}

// Walking into or out of a detail asks the focus handlers of the views on the way; a handler of
// the detail or of the master that frees the grid, letting the record take the focus or refusing
// it, ends the walk. The grid lives on pages of its own, so that any use of it faults.
TEST_F(MasterRowsTest, AFocusHandlerMayFreeTheGridWhileUpOrDownWalksIntoOrOutOfADetail) {
  const struct {
    const char* name;
    // The keys that bring the focus to where the walk starts, from the first master row.
    std::vector<WORD> before;
    WORD key;
    bool detailsHandler;
  } cases[] = {
      {"Down into a detail", {}, VK_DOWN, true},
      {"Up into a detail", {VK_DOWN, VK_DOWN, VK_DOWN}, VK_UP, true},
      {"Up out of a detail", {VK_DOWN}, VK_UP, false},
  };
  for (const auto& [name, before, key, detailsHandler] : cases) {
    for (const bool allow : {true, false}) {
      Grid().Free();
      const test::ObjectPages pages;
      Freed = false;
      TcxGridTableView& pattern = AddDetail();
      bool armed = false;
      const TcxGridAllowRecordOperationEvent handler = [&armed, free = FreeGridOnce(), allow](
                                                           TcxCustomGridTableView*,
                                                           TcxCustomGridRecord*, bool& allowed) {
        if (!armed) return;
        allowed = allow;
        free();
      };
      (detailsHandler ? pattern : View()).OnCanFocusRecord = handler;
      AppendRecords(3);
      OpenDetail(0, 2);
      FocusGrid();
      Controller().FocusRecordIndex(0, false);
      for (const WORD step : before) test::PressKey(step);
      Settle();
      armed = true;
      test::PressKey(key);
      test::Pump();
      EXPECT_TRUE(Freed) << name << (allow ? ", allowed" : ", refused");
    }
  }
}

// A click on a master row's expand button lays the rows out anew, and the navigator then asks the
// records whether they may take the focus. The focus handler frees the grid at each of those
// queries in turn; a freed grid's data controller does not report the row's expanding or
// collapsing.
TEST_F(MasterRowsTest, AFocusHandlerMayFreeTheGridWhileAClickExpandsOrCollapsesARow) {
  for (const bool expand : {true, false}) {
    for (int freeingCall = 1;; ++freeingCall) {
      Grid().Free();
      const test::ObjectPages pages;
      Freed = false;
      AddDetail();
      AppendRecords(3);
      View().GetOptionsView()->SetNavigator(true);
      if (!expand) OpenDetail(1, 2);
      FocusGrid();
      Controller().FocusRecordIndex(0, false);
      TcxGridMasterDataRowViewInfo* row = MasterRow(1);
      ASSERT_NE(row, nullptr);
      const TPoint button = ScreenPoint(row->GetExpandButtonBounds().Center());
      const Link<TcxGrid> grid(&Grid());
      bool reportedWhenFreed = false;
      const auto report = [&](TcxCustomDataController*, int) {
        if (!grid) reportedWhenFreed = true;
      };
      Data().OnDetailExpanded = report;
      Data().OnDetailCollapsed = report;
      int calls = 0;
      View().OnCanFocusRecord = [&, free = FreeGridOnce()](TcxCustomGridTableView*,
                                                           TcxCustomGridRecord*, bool&) {
        if (++calls == freeingCall) free();
      };
      test::Click(button);
      test::Pump();
      // Every query has had its turn.
      if (calls < freeingCall) break;
      const char* const what = expand ? "expanding" : "collapsing";
      EXPECT_FALSE(grid) << what << ", query " << freeingCall;
      EXPECT_FALSE(reportedWhenFreed) << what << ", query " << freeingCall;
    }
  }
}

// Taking a level's view away, or giving it another, closes the details of its master rows and
// moves the focus that the view or one of its details holds; the grid's handler of that may free
// the view, the grid or the form, and the change goes no further with what has gone: a level that
// is left takes the view that it was given.
TEST_F(MasterRowsTest, AFocusHandlerMayFreeTheViewTheGridOrTheFormWhileALevelsViewIsTakenAway) {
  enum class Freed { kView, kGrid, kForm };
  const struct {
    const char* name;
    Freed what;
  } frees[] = {
      {"frees the view", Freed::kView},
      {"frees the grid", Freed::kGrid},
      {"frees the form", Freed::kForm},
  };
  for (const bool inDetail : {true, false}) {
    for (const bool replaced : {false, true}) {
      for (const auto& [freedName, what] : frees) {
        SCOPED_TRACE(inDetail ? "the focus in a detail" : "the focus in the view");
        SCOPED_TRACE(replaced ? "another view" : "no view");
        SCOPED_TRACE(freedName);
        FreeForm();
        const test::ObjectPages pages;
        AddDetail();
        AppendRecords(3);
        TcxGridTableView& detail = OpenDetail(1, 2);
        FocusGrid();
        if (inDetail) ClickDetail(*detail.GetSite());
        ASSERT_EQ(Grid().GetFocusedView(), inDetail ? &detail : &View());
        TcxGridTableView* other = nullptr;
        if (replaced) {
          other = NewIn<TcxGridTableView>(&Form());
          Grid().AddView(other);
        }
        const Link<TcxGrid> grid(&Grid());
        const Link<TForm> form(&Form());
        const Link<TcxGridTableView> view(&View());
        bool armed = true;
        Grid().OnFocusedViewChanged = [&](TcxCustomGrid*, TcxCustomGridView*, TcxCustomGridView*) {
          if (!std::exchange(armed, false)) return;
          switch (what) {
            case Freed::kView:
              return view->Free();
            case Freed::kGrid:
              return grid->Free();
            case Freed::kForm:
              return FreeForm();
          }
        };
        TcxGridLevel* level = View().GetLevel();
        level->SetGridView(other);
        test::Pump();
        EXPECT_FALSE(armed);
        EXPECT_FALSE(view);
        // The level that is left takes the view that it was given.
        if (what == Freed::kView) {
          EXPECT_EQ(level->GetGridView(), other);
        }
        EXPECT_EQ(!grid, what != Freed::kView);
        EXPECT_EQ(!form, what == Freed::kForm);
        EXPECT_FALSE(grid && grid->IsChangeLocked());
      }
    }
  }
}

// A level that lets go of its view makes the view's data controller a template of no master again,
// which orders its records anew and lays the rows out, and the view that takes its place orders
// and lays out its own as its update ends. The handlers of the comparison and of the cells' styles
// of either view free that view, the level, the grid or the form at each of their calls in turn,
// and the level does nothing more with what has gone: a level that is left takes the view that
// it was given unless that went, and a view given to a level that went is not held by it.
class LevelViewFreeingTest : public MasterRowsTest {
 protected:
  enum class Whose { kOldView, kNewView };
  // Whose handler frees, and whether another view takes the old one's place.
  using Setting = std::pair<Whose, bool>;

  void FreeAtEachCall(std::initializer_list<Setting> settings) {
    constexpr int kMostCalls = 16;
    const struct {
      const char* name;
      std::function<void(TcxGridTableView&, const std::function<void()>&)> arm;
      // Whether the old view raises it too where another view takes the level's place.
      bool whenReplaced = true;
    } handlers[] = {
        {"OnCompare",
         [](TcxGridTableView& view, const std::function<void()>& freeing) {
           view.GetDataController()->OnCompare = [freeing](auto*, int, int, int, const Variant& a,
                                                           const Variant& b, int& compare) {
             compare = VarCompareWithArrays(a, b);
             freeing();
           };
         }},
        {"OnGetContentStyle",
         [](TcxGridTableView& view, const std::function<void()>& freeing) {
           view.GetStyles()->OnGetContentStyle = [freeing](auto&&...) { freeing(); };
         },
         false},
    };
    for (const auto& [whose, replaced] : settings) {
      for (const auto& [handlerName, arm, whenReplaced] : handlers) {
        if (whose == Whose::kOldView && replaced && !whenReplaced) continue;
        for (const auto& [freedName, what] : kFrees) {
          SCOPED_TRACE(replaced ? "another view" : "no view");
          SCOPED_TRACE(whose == Whose::kOldView ? "the old view's handler"
                                                : "the new view's handler");
          SCOPED_TRACE(handlerName);
          SCOPED_TRACE(freedName);
          int reached = 0;
          for (int call = 1; call <= kMostCalls; ++call) {
            SCOPED_TRACE(testing::Message() << "call " << call);
            FreeForm();
            const test::ObjectPages pages;
            AddDetail();
            AppendRecords(3);
            Column(1).SetSortOrder(soAscending);
            OpenDetail(1, 2);
            FocusGrid();
            TcxGridTableView* other = nullptr;
            if (replaced) {
              other = NewIn<TcxGridTableView>(&Form());
              Grid().AddView(other);
              other->CreateColumn();
              TcxGridDataController* data = other->GetDataController();
              for (const wchar_t* text : {L"b", L"c", L"a"}) {
                data->SetValue(data->AppendRecord(), 0, Variant(text));
              }
              other->GetColumn(0)->SetSortOrder(soAscending);
            }
            const Link<TcxGridTableView> view(&View());
            TcxGridLevel* level = View().GetLevel();
            const Held held = Hold(whose == Whose::kOldView ? &View() : other, level);
            const Link<TcxGridTableView>& sender = held.view;
            bool armed = false;
            int calls = 0;
            arm(*sender, [&] {
              if (armed && ++calls == call && sender) FreeHeld(held, what);
            });
            armed = true;
            level->SetGridView(other);
            test::Pump();
            armed = false;
            const bool freedHere = calls >= call;
            if (freedHere) {
              reached = call;
              const bool holdersFreed = what == LevelFreed::kGrid || what == LevelFreed::kForm;
              ExpectGone(held, what);
              EXPECT_EQ(!view,
                        holdersFreed || (what == LevelFreed::kView && whose == Whose::kOldView));
              if (what == LevelFreed::kView) {
                EXPECT_EQ(level->GetGridView(), whose == Whose::kOldView ? other : nullptr);
              }
              // The view that the freed level was given is no longer held by it.
              if (what == LevelFreed::kLevel && other) {
                EXPECT_FALSE(other->IsUpdateLocked());
              }
            }
            FreeForm();
            if (!freedHere) break;
          }
          EXPECT_GT(reached, 0);
        }
      }
    }
  }
};

TEST_F(LevelViewFreeingTest, AHandlerOfTheRowsOfTheViewThatALevelLetsGoOfMayFreeWhatHoldsIt) {
  FreeAtEachCall({{Whose::kOldView, false}, {Whose::kOldView, true}});
}

TEST_F(LevelViewFreeingTest, AHandlerOfTheRowsOfTheViewThatALevelTakesMayFreeWhatHoldsIt) {
  FreeAtEachCall({{Whose::kNewView, true}});
}

// A level that takes the view of another first makes that one let go of it, and the focus leaves
// the view as it does. The grid's handler of that frees the view, the level that takes it, the
// grid or the form, and the level does nothing more with what has gone: a view that went is not
// taken, and a view whose taker went is left with no level.
TEST_F(MasterRowsTest, AFocusHandlerMayFreeTheViewTheLevelTheGridOrTheFormAsALevelTakesAHeldView) {
  for (const auto& [freedName, what] : kFrees) {
    SCOPED_TRACE(freedName);
    FreeForm();
    const test::ObjectPages pages;
    AppendRecords(3);
    FocusGrid();
    ASSERT_EQ(Grid().GetFocusedView(), &View());
    TcxGridLevel* holder = View().GetLevel();
    auto* taker = NewIn<TcxGridLevel>(&Form());
    Grid().GetRootLevel()->AddChild(taker);
    const Held held = Hold(&View(), taker);
    const Link<TcxGridTableView>& view = held.view;
    bool armed = true;
    Grid().OnFocusedViewChanged = [&](TcxCustomGrid*, TcxCustomGridView*, TcxCustomGridView*) {
      if (std::exchange(armed, false)) FreeHeld(held, what);
    };
    taker->SetGridView(&View());
    test::Pump();
    EXPECT_FALSE(armed);
    ExpectGone(held, what);
    if (what == LevelFreed::kView) {
      EXPECT_EQ(taker->GetGridView(), nullptr);
      EXPECT_EQ(holder->GetGridView(), nullptr);
    }
    if (what == LevelFreed::kLevel) {
      EXPECT_EQ(view->GetLevel(), nullptr);
      EXPECT_EQ(holder->GetGridView(), nullptr);
      EXPECT_FALSE(view->IsUpdateLocked());
    }
  }
}

// A level that lets go of its view closes the details of its master rows, and the focus leaves the
// detail that has it. The grid's handler of that changes the view's data, which the view's data
// handler hears of as the level ends the view's update; that handler frees the view, the level,
// the grid or the form, and the level does nothing more with what has gone: a level that is left
// takes the view that it was given, and a view given to a level that went is not held by it.
TEST_F(MasterRowsTest, ADataHandlerMayFreeTheViewTheLevelTheGridOrTheFormAsALevelLetsGoOfTheView) {
  for (const bool replaced : {false, true}) {
    for (const auto& [freedName, what] : kFrees) {
      SCOPED_TRACE(replaced ? "another view" : "no view");
      SCOPED_TRACE(freedName);
      FreeForm();
      const test::ObjectPages pages;
      AddDetail();
      AppendRecords(3);
      TcxGridTableView& detail = OpenDetail(1, 2);
      FocusGrid();
      ClickDetail(*detail.GetSite());
      ASSERT_EQ(Grid().GetFocusedView(), &detail);
      TcxGridTableView* other = nullptr;
      if (replaced) {
        other = NewIn<TcxGridTableView>(&Form());
        Grid().AddView(other);
      }
      TcxGridLevel* level = View().GetLevel();
      const Held held = Hold(&View(), level);
      const Link<TcxGridTableView>& view = held.view;
      bool changed = false;
      Grid().OnFocusedViewChanged = [&](TcxCustomGrid*, TcxCustomGridView*, TcxCustomGridView*) {
        if (std::exchange(changed, true) || !view) return;
        view->GetDataController()->SetValue(0, 0, Variant(L"changed"));
      };
      bool armed = true;
      Data().OnDataChanged = [&](TObject*) {
        if (changed && std::exchange(armed, false)) FreeHeld(held, what);
      };
      level->SetGridView(other);
      test::Pump();
      EXPECT_FALSE(armed);
      ExpectGone(held, what);
      if (what == LevelFreed::kView) {
        EXPECT_EQ(level->GetGridView(), other);
      }
      if (what == LevelFreed::kLevel) {
        EXPECT_EQ(view->GetLevel(), nullptr);
        EXPECT_FALSE(view->IsUpdateLocked());
        EXPECT_FALSE(other && other->IsUpdateLocked());
      }
    }
  }
}

// A view that no grid holds yet joins the level's grid as the level takes it, which makes it a
// template of no master and orders its records anew; the view's comparison handler frees the view,
// the level, the grid or the form, and the level does nothing more with what has gone: a level
// that is left holds no freed view, and a view given to a level that went is not held by it.
TEST_F(MasterRowsTest, ACompareHandlerMayFreeTheViewTheLevelTheGridOrTheFormAsAViewJoinsTheGrid) {
  for (const auto& [freedName, what] : kFrees) {
    SCOPED_TRACE(freedName);
    FreeForm();
    const test::ObjectPages pages;
    AppendRecords(3);
    auto* other = NewIn<TcxGridTableView>(&Form());
    other->CreateColumn()->SetSortOrder(soAscending);
    TcxGridDataController* data = other->GetDataController();
    for (const wchar_t* value : {L"b", L"a"})
      data->SetValue(data->AppendRecord(), 0, Variant(value));
    TcxGridLevel* level = View().GetLevel();
    const Held held = Hold(other, level);
    const Link<TcxGridTableView>& view = held.view;
    bool armed = true;
    data->OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
      compare = VarCompareWithArrays(a, b);
      if (std::exchange(armed, false)) FreeHeld(held, what);
    };
    level->SetGridView(other);
    test::Pump();
    EXPECT_FALSE(armed);
    ExpectGone(held, what);
    if (what == LevelFreed::kView) {
      EXPECT_EQ(level->GetGridView(), nullptr);
    }
    if (what == LevelFreed::kLevel) {
      EXPECT_EQ(view->GetLevel(), nullptr);
      EXPECT_FALSE(view->IsUpdateLocked());
    }
  }
}

// The old view's records are ordered anew as a level takes another view in its place, and the
// comparison's handler frees the old view, which had the focus: the view that takes its place
// takes the focus too.
TEST_F(MasterRowsTest, AViewThatTakesThePlaceOfAFocusedViewThatAHandlerFreesTakesTheFocus) {
  const test::ObjectPages pages;
  AddDetail();
  AppendRecords(3);
  Column(1).SetSortOrder(soAscending);
  FocusGrid();
  ASSERT_EQ(Grid().GetFocusedView(), &View());
  auto* other = NewIn<TcxGridTableView>(&Form());
  Grid().AddView(other);
  other->CreateColumn();
  const Link<TcxGridTableView> view(&View());
  TcxGridLevel* level = View().GetLevel();
  bool armed = false;
  Data().OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
    compare = VarCompareWithArrays(a, b);
    if (std::exchange(armed, false)) view->Free();
  };
  armed = true;
  level->SetGridView(other);
  test::Pump();
  ASSERT_FALSE(armed);
  EXPECT_FALSE(view);
  EXPECT_EQ(level->GetGridView(), other);
  EXPECT_EQ(Grid().GetFocusedView(), other);
}

TEST_F(MasterRowsTest, ADetailThatForgetsItsSizesMakesItsMasterRowForgetItsOwnUnlessKept) {
  View();
  AddDetail();
  AppendRecords(3);
  View().GetViewData()->RecordAt(1)->ChangeExpanded(true);
  ASSERT_NE(MasterRow(1), nullptr);
  TcxCustomGridView* detail =
      As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(1))->GetActiveDetailGridView();
  ASSERT_NE(detail, nullptr);
  const auto masterItem = [&](int row) {
    return static_cast<TcxGridMasterTableViewInfoCacheItem*>(View().GetViewInfoCache()->Items(row));
  };
  ASSERT_TRUE(masterItem(1)->IsHeightAssigned());
  ASSERT_TRUE(masterItem(1)->IsDetailsSiteHeightAssigned());

  detail->GetViewInfoCache()->UnassignValues(true);
  EXPECT_TRUE(masterItem(1)->IsDetailsSiteHeightAssigned());
  detail->GetViewInfoCache()->UnassignValues(false);
  EXPECT_FALSE(masterItem(1)->IsHeightAssigned());
  EXPECT_FALSE(masterItem(1)->IsDetailsSiteHeightAssigned());
  EXPECT_TRUE(masterItem(0)->IsHeightAssigned()) << "the other rows keep theirs";
}

// Alt+letter in a detail view goes first to the tabs of its master row's details: the letter of a
// tab shows that tab, with the focus, and goes no further; any other letter stays the form's.
TEST_F(MasterRowsTest, AnAcceleratorInADetailChoosesATabOfItsMasterRow) {
  View();
  AddDetail().GetLevel()->SetCaption(L"&Jobs");
  TcxGridLevel* filesLevel = AddDetail().GetLevel();
  filesLevel->SetCaption(L"&Files");
  View().GetLevel()->GetOptions()->SetDetailTabsPosition(dtpTop);
  AppendRecords(2);
  TcxGridTableView& detail = OpenDetail(0, 1);
  // Choosing another detail makes the rows anew.
  const auto activeDetail = [&] {
    return As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(0))->GetActiveDetailIndex();
  };
  ASSERT_EQ(activeDetail(), 0);

  int files = 0;
  int quits = 0;
  auto& filesButton = Add<TButton>({10, 300, 90, 325});
  filesButton.SetCaption(L"&Files");
  filesButton.OnClick = [&](TObject*) { ++files; };
  auto& quitButton = Add<TButton>({100, 300, 180, 325});
  quitButton.SetCaption(L"&Quit");
  quitButton.OnClick = [&](TObject*) { ++quits; };

  detail.GetSite()->SetFocus();
  Settle();
  ASSERT_EQ(Grid().GetFocusedView(), &detail);
  test::PressKey('F', {ssAlt});
  Settle();
  EXPECT_EQ(activeDetail(), 1);
  EXPECT_EQ(files, 0) << "the details' tab took the letter";
  ASSERT_NE(Grid().GetFocusedView(), nullptr);
  EXPECT_EQ(Grid().GetFocusedView()->GetLevel(), filesLevel) << "the focus goes with the tab";
  test::PressKey('Q', {ssAlt});
  Settle();
  EXPECT_EQ(quits, 1) << "no tab has that letter";
}

// Expanding and collapsing by the button, and scrolling between, leave what a full repaint gives.
TEST_F(MasterRowsTest, ExpandingAndScrollingLookLikeAFullRepaint) {
  View();
  AddDetail();
  AppendRecords(12);
  TcxGridSite& site = *View().GetSite();
  const struct {
    const char* what;
    std::function<void()> step;
  } steps[] = {
      {"expanding the second row", [&] { ClickExpandButton(1); }},
      {"scrolling by one", [&] { Controller().ScrollRecords(true, 1); }},
      {"expanding the fourth row", [&] { ClickExpandButton(3); }},
      {"collapsing the second row", [&] { ClickExpandButton(1); }},
      {"scrolling back", [&] { Controller().ScrollRecords(false, 1); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    Settle();
    const test::Pixels shown = test::Pixels::Of(site);
    site.Invalidate();
    Settle();
    EXPECT_TRUE(shown == test::Pixels::Of(site)) << what;
  }
  EXPECT_TRUE(View().GetViewData()->RecordAt(3)->GetExpanded());
  EXPECT_FALSE(View().GetViewData()->RecordAt(1)->GetExpanded());
}

// The last row's details, cut off at the bottom, let the view scroll on past the place where the
// last row came into sight, a step at a time, each step showing more of them, until that row is
// the top one; without them the view stops where the last row comes in. Details held at the
// master level's MaxDetailHeight scroll inside themselves: the view stops once they are in sight,
// and a limit taller than the view holds nothing.
TEST_F(MasterRowsTest, ACutOffLastDetailGivesMoreScrollSteps) {
  const struct {
    int maxDetailHeight;
    int end;
  } cases[] = {{0, 19}, {400, 19}, {50, 15}};
  for (const auto& [maxDetailHeight, end] : cases) {
    Grid().Free();
    View().GetLevel()->SetMaxDetailHeight(maxDetailHeight);
    AddDetail();
    AppendRecords(20);
    const int plainEnd = ScrollToTheEnd();
    ASSERT_LT(plainEnd, 18);
    OpenDetail(19, 12);
    const auto shownOfTheDetails = [&] {
      TcxGridMasterDataRowViewInfo* last = MasterRow(Rows().GetCount() - 1);
      EXPECT_EQ(last->GetGridRecord()->GetRecordIndex(), 19);
      return last->GetDetailsSiteViewInfo() ? last->GetDetailsSiteViewInfo()->GetHeight() : 0;
    };
    int shown = shownOfTheDetails();
    for (int top = plainEnd + 1; top <= end; ++top) {
      Controller().ScrollRecords(true, 1);
      Settle();
      ASSERT_EQ(Controller().GetTopRecordIndex(), top) << maxDetailHeight;
      EXPECT_GT(shownOfTheDetails(), shown) << maxDetailHeight << " " << top;
      shown = shownOfTheDetails();
    }
    Controller().ScrollRecords(true, 1);
    Settle();
    EXPECT_EQ(Controller().GetTopRecordIndex(), end) << maxDetailHeight;
    if (maxDetailHeight == 50) {
      EXPECT_EQ(shown, 50);
      EXPECT_EQ(Controller().GetScrollBarRecordCount(), 20) << "no step beyond the records";
    }
  }
}

// A change of a detail pattern reaches the details that are shown at once, and a detail that is
// hidden behind another tab of its row when that tab is chosen again.
TEST_F(MasterRowsTest, AChangedPatternReachesShownDetailsAtOnceAndHiddenOnesWhenShown) {
  View();
  TcxGridTableView& jobs = AddDetail();
  AddDetail();
  View().GetLevel()->GetOptions()->SetDetailTabsPosition(dtpTop);
  AppendRecords(3);
  OpenDetail(0, 1);
  TcxGridTableView& shown = OpenDetail(1, 1);
  const auto row = [this](int index) {
    return As<TcxGridMasterDataRow>(View().GetViewData()->RecordAt(index));
  };
  const Link<TcxGridTableView> hidden(As<TcxGridTableView>(row(0)->GetDetailGridView(0)));
  ASSERT_NE(hidden.get(), &shown);
  row(0)->SetActiveDetailIndex(1);
  Settle();
  ASSERT_EQ(row(0)->GetActiveDetailIndex(), 1);
  ASSERT_TRUE(hidden);
  ASSERT_FALSE(hidden->GetIsVisible());

  jobs.GetColumn(0)->SetCaption(L"Changed");
  EXPECT_EQ(shown.GetColumn(0)->GetCaption(), L"Changed");
  Settle();
  TcxGridHeaderViewInfo* header = shown.GetViewInfo()->GetHeaderViewInfo();
  EXPECT_EQ(header->GetItem(0)->GetText(), L"Changed");

  row(0)->SetActiveDetailIndex(0);
  Settle();
  ASSERT_TRUE(hidden);
  ASSERT_TRUE(hidden->GetIsVisible());
  EXPECT_EQ(hidden->GetColumn(0)->GetCaption(), L"Changed");
  EXPECT_EQ(hidden->GetViewInfo()->GetHeaderViewInfo()->GetItem(0)->GetText(), L"Changed");
}

// A master row's detail is made as the master is laid out, by copying the pattern, and the copy
// raises the date ranges event of the detail's date column: as the column is made, when it has no
// handler yet, and as the detail takes the pattern's grouping of dates, when it has the pattern's.
// A handler that frees the grid, or the form, and the pattern and its level with it, leaves the
// rest of the copy undone; the layout goes on, and what was freed goes when it is over.
TEST_F(MasterRowsTest, ADateRangesHandlerMayFreeTheGridOrTheFormWhileADetailIsMade) {
  // Answers the event of a column without a handler, as a handler would.
  static std::function<void(TcxCustomGridTableItem&)> probing;
  SetEventProbe([](const EventBase& event, TObject* sender) {
    auto* column = dynamic_cast<TcxCustomGridTableItem*>(sender);
    if (column && &event == &column->OnInitGroupingDateRanges && probing) probing(*column);
  });
  const ScopeExit noProbe([] {
    SetEventProbe(nullptr);
    probing = nullptr;
  });
  for (const bool byHandler : {false, true}) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(byHandler ? "the pattern's handler" : "a column without a handler");
      SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the grid");
      FreeForm();
      const test::ObjectPages pages;
      const TcxCustomGridView* master = &View();
      TcxGridTableView& pattern = AddDetail();
      TcxGridColumn& date = *pattern.CreateColumn();
      date.SetCaption(L"Date");
      date.GetDataBinding()->SetValueType(L"DateTime");
      pattern.GetDateTimeHandling()->SetGrouping(dtgByMonth);
      AppendRecords(3);
      Settle();
      const Link<TcxGrid> grid(&Grid());
      const Link<TForm> form(&Form());
      bool freed = false;
      const auto free = [&, master, freesForm](const TcxCustomGridTableItem& column) {
        const TcxCustomGridView* view = column.GetGridView();
        if (view == master || view == &pattern || std::exchange(freed, true)) return;
        freesForm ? FreeForm() : Grid().Free();
      };
      if (byHandler) {
        date.OnInitGroupingDateRanges = [free](TcxCustomGridTableItem* sender, TcxGridDateRanges*) {
          free(*sender);
        };
      } else {
        probing = free;
      }
      View().GetViewData()->RecordAt(0)->ChangeExpanded(true);
      Settle();
      probing = nullptr;
      EXPECT_TRUE(freed);
      EXPECT_FALSE(grid);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

}  // namespace
}  // namespace trovana::ui

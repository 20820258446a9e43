#include <functional>

#include "tests/support/dialogs.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/editors/edit/properties/alignment.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/view/drag/moving_object.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"
#include "trovana/ui/grid/view/registered_views.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

namespace {

constexpr const wchar_t* kViewName = L"lvFilesTableView1";

// A new form read from form text.
Owned<TForm> ReadForm(const std::wstring& text) {
  Owned<TForm> form = New<TForm>(nullptr);
  LoadComponentFromText(text, *form);
  return form;
}

template <class T>
T* FindIn(TForm& form, const wchar_t* name) {
  return dynamic_cast<T*>(form.FindComponent(name));
}

}  // namespace

TEST_F(GridTableViewTest, RowsStandUnderTheirHeaderCells) {
  View().GetOptionsView()->SetDataRowHeight(24);
  View().GetOptionsView()->SetHeaderHeight(24);
  AppendRecords(3);
  ASSERT_EQ(Header().GetCount(), 3);
  EXPECT_EQ(Header().Bounds.Height(), 24);
  ASSERT_GE(Rows().GetVisibleCount(), 3);
  for (int position = 0; position < 3; ++position) {
    TcxGridDataRowViewInfo& row = Row(position);
    EXPECT_EQ(row.Bounds.Height(), 24) << position;
    EXPECT_EQ(row.Bounds.Top, Header().Bounds.Bottom + 24 * position) << position;
    for (int column = 0; column < 3; ++column) {
      // A cell takes the part of its header cell that is the column's own.
      const TRect& cell = row.ExistingCell(column)->Bounds;
      TcxGridColumnHeaderViewInfo* header = Header().GetItem(column);
      EXPECT_EQ(cell.Right, header->Bounds.Right) << position << " " << column;
      EXPECT_EQ(cell.Width(), header->GetRealWidth()) << position << " " << column;
    }
  }
}

TEST_F(GridTableViewTest, ColumnAutoWidthFillsTheClientWidthExactly) {
  TcxGridTableView& view = View(8);
  const int widths[] = {252, 77, 78, 77, 79, 45, 187, 50};
  for (int index = 0; index < 8; ++index) Column(index).SetWidth(widths[index]);
  view.GetOptionsView()->SetColumnAutoWidth(true);
  Settle();
  const int client = ViewInfo().GetClientWidth();
  int total = 0;
  for (int index = 0; index < 8; ++index) total += Header().GetItem(index)->GetWidth();
  EXPECT_EQ(total, client);
  EXPECT_GT(Header().GetItem(0)->GetWidth(), Header().GetItem(7)->GetWidth());

  // The shares are rounded so that they add up; a column whose share would not exceed its
  // minimum keeps the minimum, and the others share the rest.
  const struct {
    int clientWidth;
    std::vector<int> widths;
    std::vector<int> shown;
  } cases[] = {
      {812, {252, 77, 78, 77, 79, 45, 187, 50}, {242, 74, 75, 74, 76, 43, 180, 48}},
      {105, {100, 10, 100}, {43, 20, 42}},
  };
  for (const auto& [clientWidth, widths, shown] : cases) {
    for (int index = 0; index < view.GetColumnCount(); ++index) {
      Column(index).SetVisible(index < CountOf(widths));
      if (index < CountOf(widths)) {
        Column(index).SetMinWidth(20);
        Column(index).SetWidth(widths[index]);
      }
    }
    Grid().SetWidth(Grid().GetWidth() + clientWidth - ViewInfo().GetClientWidth());
    Settle();
    ASSERT_EQ(ViewInfo().GetClientWidth(), clientWidth);
    std::vector<int> result;
    for (int index = 0; index < Header().GetCount(); ++index) {
      result.push_back(Header().GetItem(index)->GetWidth());
    }
    EXPECT_EQ(result, shown) << clientWidth;
  }
}

TEST_F(GridTableViewTest, PaintsCellTextsAndSilverGridLines) {
  View().GetOptionsView()->SetGridLineColor(clSilver);
  AppendRecords(2);
  const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
  const TRect& cell = Row(0).ExistingCell(0)->Bounds;
  // The cell's right and bottom borders are the grid lines.
  EXPECT_EQ(pixels.At({cell.Right - 1, cell.Top + 2}), ResolveColor(clSilver));
  EXPECT_EQ(pixels.At({cell.Left + 2, cell.Bottom - 1}), ResolveColor(clSilver));
  // The text is drawn inside the cell.
  EXPECT_GT(pixels.Count(ResolveColor(clWindowText), cell), 0);
}

// A data row's level indent is closed by a grid-line strip at its right edge only with horizontal
// grid lines; the last row of a group adds one under the indent as well.
TEST_F(GridTableViewTest, ALevelIndentIsEdgedByGridLinesOnlyWithHorizontalLines) {
  View().GetOptionsView()->SetGridLineColor(clRed);
  Fill({{L"1", L"x", L"p"}, {L"1", L"y", L"q"}, {L"2", L"z", L"r"}});
  Column(0).SetGroupIndex(0);
  Data().GetGroups().FullExpand();
  for (const TcxGridLines lines : {glBoth, glHorizontal, glVertical, glNone}) {
    View().GetOptionsView()->SetGridLines(lines);
    TcxGridTableViewInfo& info = Laid();
    // The group row, its two data rows, and the next group row.
    TcxCustomGridRowViewInfo& first = *Rows().GetRowViewInfo(1);
    TcxCustomGridRowViewInfo& last = *Rows().GetRowViewInfo(2);
    ASSERT_EQ(first.GetVisualLevel(), 1);
    const int indentRight = first.Bounds.Left + info.GetLevelIndent();
    const TColor level = ResolveColor(info.GetLevelBackgroundColor(0));
    const TColor line = ResolveColor(clRed);
    const bool edged = lines == glBoth || lines == glHorizontal;
    const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
    const int middle = first.Bounds.Center().Y;
    EXPECT_EQ(pixels.At({indentRight - 1, middle}), edged ? line : level) << Ord(lines);
    EXPECT_EQ(pixels.At({indentRight - 2, middle}), level) << Ord(lines);
    EXPECT_EQ(pixels.At({first.Bounds.Left + 1, first.Bounds.Bottom - 1}), level) << Ord(lines);
    EXPECT_EQ(pixels.At({last.Bounds.Left + 1, last.Bounds.Bottom - 1}), edged ? line : level)
        << Ord(lines);
  }
}

TEST_F(GridTableViewTest, AHeaderClickSortsAscendingThenDescending) {
  AppendRecord(L"b");
  AppendRecord(L"c");
  AppendRecord(L"a");
  const TRect header = Header().GetItem(0)->Bounds;
  const TPoint point = ScreenPoint({header.Left + 10, (header.Top + header.Bottom) / 2});
  test::Click(point);
  Settle();
  EXPECT_EQ(Column(0).GetSortOrder(), soAscending);
  TcxGridDataController* data = View().GetDataController();
  EXPECT_EQ(data->GetDisplayText(data->GetRowInfo(0).RecordIndex, 0), L"a");
  test::Click(point, mbLeft);
  Settle();
  EXPECT_EQ(Column(0).GetSortOrder(), soDescending);
  EXPECT_EQ(data->GetDisplayText(data->GetRowInfo(0).RecordIndex, 0), L"c");
}

TEST_F(GridTableViewTest, WithGroupBySortingAHeaderClickGroupsByThatColumnAlone) {
  AppendRecords(3);
  View().GetOptionsCustomize()->SetGroupBySorting(true);
  View().GetOptionsCustomize()->SetColumnHidingOnGrouping(true);
  const auto clickHeader = [&](int index) {
    const TRect header = Header().GetItem(index)->Bounds;
    test::Click(ScreenPoint({header.Left + 10, (header.Top + header.Bottom) / 2}));
    Settle();
  };
  clickHeader(0);
  ASSERT_EQ(View().GetGroupedColumnCount(), 1);
  EXPECT_EQ(View().GetGroupedColumn(0), &Column(0));
  // Grouped again through the group-by box, it hides; a click on another header shows it again
  // and groups by that column instead.
  Column(0).GroupBy(-1);
  Column(0).GroupBy(0);
  ASSERT_FALSE(Column(0).GetVisible());
  ASSERT_EQ(Header().GetItem(0)->GetColumn(), &Column(1));
  clickHeader(0);
  ASSERT_EQ(View().GetGroupedColumnCount(), 1);
  EXPECT_EQ(View().GetGroupedColumn(0), &Column(1));
  EXPECT_TRUE(Column(0).GetVisible());
  EXPECT_EQ(Column(1).GetSortOrder(), soAscending);

  // Shift adds a sort key; Ctrl takes the grouping column out of the sorting, and the next sort
  // key groups in its place.
  const TRect third = Header().GetItem(Column(2).GetVisibleIndex())->Bounds;
  test::Click(ScreenPoint({third.Left + 10, (third.Top + third.Bottom) / 2}), mbLeft, {ssShift});
  Settle();
  EXPECT_EQ(Column(2).GetSortOrder(), soAscending);
  ASSERT_EQ(View().GetGroupedColumnCount(), 1);
  ASSERT_TRUE(Column(1).GetVisible());
  const TRect grouped = Header().GetItem(Column(1).GetVisibleIndex())->Bounds;
  test::Click(ScreenPoint({grouped.Left + 10, (grouped.Top + grouped.Bottom) / 2}), mbLeft,
              {ssCtrl});
  Settle();
  EXPECT_EQ(Column(1).GetSortOrder(), soNone);
  ASSERT_EQ(View().GetGroupedColumnCount(), 1);
  EXPECT_EQ(View().GetGroupedColumn(0), &Column(2));
}

TEST_F(GridTableViewTest, ThePreviewColumnIsNoColumn) {
  TcxGridTableView& view = View();
  view.GetPreview()->SetColumn(&Column(1));
  EXPECT_FALSE(Column(1).GetVisible());
  EXPECT_EQ(view.GetVisibleColumnCount(), 2);
  view.GetPreview()->SetColumn(nullptr);
  EXPECT_TRUE(Column(1).GetVisible());
  EXPECT_EQ(view.GetVisibleColumnCount(), 3);
}

TEST_F(GridTableViewTest, ThePreviewColumnKeepsItsOwnVisibilityThroughFormText) {
  NameForFormText(kViewName);
  for (int index = 0; index < 3; ++index) Column(index).SetName(L"Col" + std::to_wstring(index));
  View().GetPreview()->SetColumn(&Column(2));
  View().GetPreview()->SetVisible(true);
  const std::wstring text = ComponentToText(Form());
  const size_t preview = text.find(L"object Col2: TcxGridColumn");
  ASSERT_NE(preview, std::wstring::npos);
  const std::wstring block = text.substr(preview, text.find(L"end\n", preview) - preview);
  EXPECT_EQ(block.find(L"Visible = "), std::wstring::npos) << block;

  const Owned<TForm> copy = ReadForm(text);
  auto* view = FindIn<TcxGridTableView>(*copy, kViewName);
  ASSERT_NE(view, nullptr);
  TcxGridColumn* column = view->GetColumn(2);
  EXPECT_EQ(view->GetPreview()->GetColumn(), column);
  EXPECT_FALSE(column->GetVisible());
  // Once it previews no more, it is an ordinary visible column again.
  view->GetPreview()->SetColumn(nullptr);
  EXPECT_TRUE(column->GetVisible());
  EXPECT_EQ(view->GetVisibleColumnCount(), 3);
}

TEST_F(GridTableViewTest, TheLevelsSayOnExpandButtonsIsNotWrittenAsTheViewsOwn) {
  NameForFormText(kViewName);
  TcxGridLevel* level = View().GetLevel();
  level->SetName(L"lvFilesLevel1");
  level->GetOptions()->SetTabsForEmptyDetails(false);
  EXPECT_FALSE(View().GetOptionsView()->GetExpandButtonsForEmptyDetails());
  const std::wstring text = ComponentToText(Form());
  EXPECT_EQ(text.find(L"ExpandButtonsForEmptyDetails"), std::wstring::npos);

  const Owned<TForm> copy = ReadForm(text);
  auto* view = FindIn<TcxGridTableView>(*copy, kViewName);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->GetOptionsView()->GetExpandButtonsForEmptyDetails());
  view->GetLevel()->GetOptions()->SetTabsForEmptyDetails(true);
  EXPECT_TRUE(view->GetOptionsView()->GetExpandButtonsForEmptyDetails());
  // A view that turns them off itself still says so.
  view->GetOptionsView()->SetExpandButtonsForEmptyDetails(false);
  EXPECT_NE(ComponentToText(*copy).find(L"OptionsView.ExpandButtonsForEmptyDetails = False"),
            std::wstring::npos);
}

TEST_F(GridTableViewTest, AFixedWidthColumnKeepsItsOwnMinimumThroughFormText) {
  NameForFormText(kViewName);
  TcxGridColumn& column = Column(1);
  column.SetName(L"ColFPS");
  column.SetMinWidth(30);
  column.GetOptions()->SetHorzSizing(false);
  // A column that cannot be sized is as narrow as it is wide.
  EXPECT_EQ(column.GetMinWidth(), 80);
  const std::wstring text = ComponentToText(Form());
  EXPECT_NE(text.find(L"MinWidth = 30"), std::wstring::npos);

  const Owned<TForm> copy = ReadForm(text);
  auto* copied = FindIn<TcxGridColumn>(*copy, L"ColFPS");
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetMinWidth(), 80);
  EXPECT_EQ(ComponentToText(*copy), text);
  copied->GetOptions()->SetHorzSizing(true);
  EXPECT_EQ(copied->GetMinWidth(), 30);
}

TEST_F(GridTableViewTest, FooterAlignmentFollowsTheEditorUntilSet) {
  TcxGridColumn& column = Column(0);
  EXPECT_EQ(column.GetFooterAlignmentHorz(), taLeftJustify);
  column.SetFooterAlignmentHorz(taLeftJustify);
  EXPECT_EQ(column.GetFooterAlignmentHorz(), taLeftJustify);
  column.SetFooterAlignmentHorz(taRightJustify);
  EXPECT_EQ(column.GetFooterAlignmentHorz(), taRightJustify);
}

TEST_F(GridTableViewTest, AnAssignedColumnKeepsTheAlignmentsOfItsSource) {
  TcxGridColumn& source = Column(1);
  TcxGridColumn& copy = Column(2);
  for (TcxGridColumn* column : {&source, &copy}) {
    column->SetPropertiesClassName(L"TcxTextEditProperties");
    column->GetProperties()->GetAlignment()->SetHorz(taRightJustify);
  }
  EXPECT_EQ(copy.GetFooterAlignmentHorz(), taRightJustify);
  copy.Assign(&source);
  EXPECT_EQ(copy.GetFooterAlignmentHorz(), taRightJustify);
  EXPECT_EQ(copy.GetGroupSummaryAlignment(), taRightJustify);
  // What was copied counts as set: the editor no longer decides.
  copy.GetProperties()->GetAlignment()->SetHorz(taCenter);
  EXPECT_EQ(copy.GetFooterAlignmentHorz(), taRightJustify);
  EXPECT_EQ(copy.GetGroupSummaryAlignment(), taRightJustify);
}

TEST_F(GridTableViewTest, SummaryKindsLiveInTheDataController) {
  Column(0).GetSummary()->SetFooterKind(skSum);
  EXPECT_EQ(Column(0).GetSummary()->GetFooterKind(), skSum);
  EXPECT_EQ(Column(1).GetSummary()->GetFooterKind(), skNone);
  EXPECT_EQ(View().GetDataController()->GetSummary().GetFooterSummaryItems().GetCount(), 1);
}

TEST_F(GridTableViewTest, SummariesAreStoredOnceWithTheDataControllerAndNotWithTheColumn) {
  NameForFormText(kViewName);
  Column(1).SetName(L"ColFileSize");
  Column(1).GetSummary()->SetFooterKind(skSum);
  Column(1).GetSummary()->SetGroupKind(skCount);
  const std::wstring text = ComponentToText(Form());
  EXPECT_EQ(text.find(L"Summary.FooterKind"), std::wstring::npos);

  const Owned<TForm> copy = ReadForm(text);
  auto* view = FindIn<TcxGridTableView>(*copy, kViewName);
  ASSERT_NE(view, nullptr);
  TcxDataSummary& summary = view->GetDataController()->GetSummary();
  EXPECT_EQ(summary.GetFooterSummaryItems().GetCount(), 1);
  EXPECT_EQ(summary.GetDefaultGroupSummaryItems().GetCount(), 1);
  EXPECT_EQ(view->GetColumn(1)->GetSummary()->GetFooterKind(), skSum);
  EXPECT_EQ(view->GetColumn(1)->GetSummary()->GetGroupKind(), skCount);
  EXPECT_EQ(ComponentToText(*copy), text);
}

TEST_F(GridTableViewTest, CellMultiSelectKeepsTheSelectionSettingsItNeeds) {
  TcxGridTableOptionsSelection* selection = View().GetOptionsSelection();
  selection->SetCellMultiSelect(true);
  EXPECT_TRUE(selection->GetCellSelect());
  EXPECT_FALSE(selection->GetInvertSelect());
  EXPECT_TRUE(selection->GetMultiSelect());
  selection->SetMultiSelect(false);
  selection->SetCellSelect(false);
  EXPECT_TRUE(selection->GetMultiSelect());
  EXPECT_TRUE(selection->GetCellSelect());
  selection->SetCellMultiSelect(false);
  EXPECT_TRUE(selection->GetInvertSelect());
  EXPECT_FALSE(selection->GetMultiSelect());
}

TEST_F(GridTableViewTest, OldFormsSetThePopupAndTheNewItemRowUnderTheirOldNames) {
  NameForFormText(kViewName);
  std::wstring text = ComponentToText(Form());
  const std::wstring viewLine = L"object lvFilesTableView1: TcxGridTableView\n";
  const size_t at = text.find(viewLine);
  ASSERT_NE(at, std::wstring::npos);
  text.insert(at + viewLine.size(),
              L"Filtering.ColumnPopupDropDownWidth = 140\n"
              L"Filtering.ColumnPopupMaxDropDownItemCount = 7\n"
              L"OptionsView.NewItemRow = True\n"
              L"OptionsView.NewItemRowInfoText = 'Add a job'\n"
              L"OptionsView.NewItemRowSeparatorColor = clRed\n"
              L"OptionsView.NewItemRowSeparatorWidth = 4\n");

  const Owned<TForm> copy = ReadForm(text);
  auto* view = FindIn<TcxGridTableView>(*copy, kViewName);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetFiltering()->GetColumnPopup()->GetDropDownWidth(), 140);
  EXPECT_EQ(view->GetFiltering()->GetColumnPopup()->GetMaxDropDownItemCount(), 7);
  TcxGridNewItemRowOptions* newItemRow = view->GetNewItemRow();
  EXPECT_TRUE(newItemRow->GetVisible());
  EXPECT_EQ(newItemRow->GetInfoText(), L"Add a job");
  EXPECT_EQ(newItemRow->GetSeparatorColor(), clRed);
  EXPECT_EQ(newItemRow->GetSeparatorWidth(), 4);
  // They are written under their present names only.
  const std::wstring written = ComponentToText(*copy);
  EXPECT_NE(written.find(L"Filtering.ColumnPopup.DropDownWidth = 140"), std::wstring::npos);
  EXPECT_EQ(written.find(L"ColumnPopupDropDownWidth"), std::wstring::npos);
  EXPECT_NE(written.find(L"NewItemRow.SeparatorColor = clRed"), std::wstring::npos);
  EXPECT_EQ(written.find(L"NewItemRowSeparatorColor"), std::wstring::npos);
}

TEST_F(GridTableViewTest, TheFormHoldsOnlyTheSelectionSettingsThatCellMultiSelectLeavesOpen) {
  NameForFormText(kViewName);
  TcxGridTableOptionsSelection* selection = View().GetOptionsSelection();
  const auto written = [&] {
    const std::wstring text = ComponentToText(Form());
    std::wstring lines;
    for (const wchar_t* name :
         {L"CellMultiSelect", L"CellSelect", L"InvertSelect", L"MultiSelect"}) {
      const std::wstring line = std::wstring(L"OptionsSelection.") + name + L" = ";
      if (text.find(line) != std::wstring::npos) lines += std::wstring(name) + L" ";
    }
    return lines;
  };
  EXPECT_EQ(written(), L"");
  // The job list's settings.
  selection->SetCellSelect(false);
  selection->SetInvertSelect(false);
  EXPECT_EQ(written(), L"CellSelect InvertSelect ");
  selection->SetMultiSelect(true);
  EXPECT_EQ(written(), L"CellSelect InvertSelect MultiSelect ");
  selection->SetCellMultiSelect(true);
  EXPECT_EQ(written(), L"CellMultiSelect ");
  // A multi-selection that the data controller takes up on its own is written too.
  selection->SetCellMultiSelect(false);
  View().GetDataController()->SetMultiSelect(true);
  EXPECT_TRUE(selection->GetMultiSelect());
  EXPECT_EQ(written(), L"MultiSelect ");
}

TEST_F(GridTableViewTest, AColumnGroupedThroughTheGroupByBoxHidesUntilItIsUngrouped) {
  TcxGridColumn& column = Column(1);
  column.GroupBy(0);
  EXPECT_EQ(column.GetGroupIndex(), 0);
  EXPECT_FALSE(column.GetVisible());
  column.GroupBy(-1);
  EXPECT_EQ(column.GetGroupIndex(), -1);
  EXPECT_TRUE(column.GetVisible());
  // The job list keeps grouped columns where they are.
  View().GetOptionsCustomize()->SetColumnHidingOnGrouping(false);
  column.GroupBy(0);
  EXPECT_TRUE(column.GetVisible());
}

TEST_F(GridTableViewTest, SwitchingGroupBySortingStartsGroupingAndSortingAfresh) {
  AppendRecords(3);
  Column(0).GroupBy(0);
  Column(2).SetSortOrder(soDescending);
  ASSERT_EQ(View().GetGroupedColumnCount(), 1);
  ASSERT_FALSE(Column(0).GetVisible());
  View().GetOptionsCustomize()->SetGroupBySorting(true);
  EXPECT_EQ(View().GetGroupedColumnCount(), 0);
  EXPECT_EQ(View().GetSortedItemCount(), 0);
  EXPECT_EQ(Column(2).GetSortOrder(), soNone);
  EXPECT_TRUE(Column(0).GetVisible());
}

TEST_F(GridTableViewTest, ACopyOfAViewThatGroupsBySortingKeepsItsGroupingAndSorting) {
  AppendRecords(3);
  View().GetOptionsCustomize()->SetGroupBySorting(true);
  Column(0).SetGroupIndex(0);
  Column(2).SetSortOrder(soDescending);
  auto* copy = NewIn<TcxGridTableView>(&Form());
  Grid().AddView(copy);
  copy->Assign(&View());
  EXPECT_TRUE(copy->GetOptionsCustomize()->GetGroupBySorting());
  ASSERT_EQ(copy->GetGroupedColumnCount(), 1);
  EXPECT_EQ(copy->GetGroupedColumn(0)->GetIndex(), 0);
  EXPECT_EQ(copy->GetColumn(2)->GetSortOrder(), soDescending);
}

TEST_F(GridTableViewTest, AFixedRowHeightIsNeverBelowTheNaturalOne) {
  const int natural = Rows().CalculateDataRowHeight();
  ASSERT_GT(natural, 2);
  TcxGridTableOptionsView* options = View().GetOptionsView();
  const struct {
    int value;
    int stored;
  } cases[] = {
      {-3, 0}, {2, natural}, {natural + 7, natural + 7}, {natural + 1, natural + 1}, {0, 0}};
  for (const auto& [value, stored] : cases) {
    options->SetDataRowHeight(value);
    EXPECT_EQ(options->GetDataRowHeight(), stored) << value;
  }
}

TEST_F(GridTableViewTest, TheMergingEventsHaveTheLastWordInThatOrder) {
  TcxGridColumn& column = Column(0);
  column.SetPropertiesClassName(L"TcxTextEditProperties");
  TcxCustomEditProperties* properties = column.GetProperties();
  const Variant value(L"a.avi");
  EXPECT_TRUE(column.AreCellMergingValuesEqual(nullptr, properties, value, nullptr, properties,
                                               Variant(L"a.avi")));
  EXPECT_FALSE(column.AreCellMergingValuesEqual(nullptr, properties, value, nullptr, properties,
                                                Variant(L"b.avi")));
  std::wstring calls;
  column.OnCompareValuesForCellMerging = [&](TcxGridColumn*, TcxCustomEditProperties*,
                                             const Variant&, TcxCustomEditProperties*,
                                             const Variant&, bool& equal) {
    calls += equal ? L"values:equal " : L"values:differ ";
    equal = !equal;
  };
  column.OnCompareRowValuesForCellMerging =
      [&](TcxGridColumn*, TcxGridDataRow*, TcxCustomEditProperties*, const Variant&,
          TcxGridDataRow*, TcxCustomEditProperties*, const Variant&,
          bool& equal) { calls += equal ? L"rows:equal" : L"rows:differ"; };
  EXPECT_TRUE(column.AreCellMergingValuesEqual(nullptr, properties, value, nullptr, properties,
                                               Variant(L"b.avi")));
  EXPECT_EQ(calls, L"values:differ rows:equal");
}

TEST_F(GridTableViewTest, APreviewTakesOnlyAColumnOfItsOwnView) {
  auto* other = NewIn<TcxGridTableView>(&Form());
  Grid().AddView(other);
  TcxGridColumn* stranger = other->CreateColumn();
  TcxGridPreview* preview = View().GetPreview();
  preview->SetVisible(true);
  preview->SetColumn(stranger);
  EXPECT_EQ(preview->GetColumn(), nullptr);
  EXPECT_FALSE(preview->GetActive());
  EXPECT_TRUE(stranger->GetVisible());
  preview->SetColumn(&Column(2));
  EXPECT_TRUE(preview->GetActive());
  // A freed preview column leaves the preview without one.
  Column(2).Free();
  EXPECT_EQ(preview->GetColumn(), nullptr);
  EXPECT_EQ(View().GetVisibleColumnCount(), 2);
}

TEST_F(GridTableViewTest, AColumnDrawsItsHeaderAndFooterCellsBeforeTheView) {
  View().GetOptionsView()->SetFooter(true);
  Column(1).GetSummary()->SetFooterKind(skCount);
  AppendRecords(2);
  TcxGridColumn& column = Column(1);
  std::wstring calls;
  bool columnDone = true;
  const auto paint = [&](const wchar_t* who, TColor color) {
    return [&, who, color](TcxGridTableView*, TcxCanvas& canvas, TcxGridColumnHeaderViewInfo* cell,
                           bool& done) {
      if (cell->GetColumn() != &column) return;
      calls += who;
      canvas.FillRectByColor(cell->Bounds, color);
      done = color == clAqua || columnDone;
    };
  };
  column.OnCustomDrawHeader = paint(L"column ", clLime);
  View().OnCustomDrawColumnHeader = paint(L"view ", clAqua);
  column.OnCustomDrawFooterCell = paint(L"column ", clLime);
  View().OnCustomDrawFooterCell = paint(L"view ", clAqua);
  for (const bool done : {true, false}) {
    columnDone = done;
    calls.clear();
    View().Changed(gcsLayout);
    Settle();
    const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
    TcxGridFooterViewInfo& footers = *ViewInfo().GetFooterViewInfo();
    TRect footer;
    for (int index = 0; index < footers.GetCount(); ++index) {
      if (footers.GetItem(index)->GetColumn() == &column) footer = footers.GetItem(index)->Bounds;
    }
    ASSERT_FALSE(footer.IsEmpty());
    // Done in the column's handler leaves the view's out; the grid draws nothing over the cell.
    EXPECT_EQ(calls, done ? L"column column " : L"column view column view ") << done;
    for (const TRect& bounds : {Header().GetItem(1)->Bounds, footer}) {
      // The neighbours' borders may touch the edges.
      const TRect inner{bounds.Left + 1, bounds.Top + 1, bounds.Right - 1, bounds.Bottom - 1};
      EXPECT_EQ(pixels.Count(done ? clLime : clAqua, inner), inner.Width() * inner.Height())
          << done;
    }
  }
}

TEST_F(GridTableViewTest, GroupPositionsSurviveFormTextWhateverTheOrderOfTheColumns) {
  NameForFormText(kViewName);
  const wchar_t* names[] = {L"ColFile", L"ColSize", L"ColStatus"};
  for (int index = 0; index < 3; ++index) Column(index).SetName(names[index]);
  AppendRecords(2);
  // The columns group in the reverse of their order in the form.
  Column(2).SetGroupIndex(0);
  Column(1).SetGroupIndex(1);
  Column(0).SetGroupIndex(2);
  const std::wstring text = ComponentToText(Form());

  const Owned<TForm> copy = ReadForm(text);
  auto* view = FindIn<TcxGridTableView>(*copy, kViewName);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetGroupedColumnCount(), 3);
  EXPECT_EQ(view->GetGroupedColumn(0)->GetName(), L"ColStatus");
  EXPECT_EQ(view->GetGroupedColumn(1)->GetName(), L"ColSize");
  EXPECT_EQ(view->GetGroupedColumn(2)->GetName(), L"ColFile");
  EXPECT_EQ(ComponentToText(*copy), text);
}

TEST_F(GridTableViewTest, SpecialRowSeparatorsAreAtLeastTwoPixels) {
  for (int width : {0, 1}) {
    View().GetNewItemRow()->SetSeparatorWidth(width);
    EXPECT_EQ(View().GetNewItemRow()->GetSeparatorWidth(), 2) << width;
  }
}

TEST_F(GridTableViewTest, ARestoredColumnWidthThatNoScreenHoldsIsIgnored) {
  AppendRecords(3);
  TcxGridColumn& column = Column(1);
  const struct {
    Variant value;
    int width;
  } cases[] = {
      {Variant(120), 120},
      {Variant(2147483647), 120},
      {Variant(-5), 120},
      {Variant(10), column.GetMinWidth()},
  };
  for (const auto& [value, width] : cases) {
    column.SetStoredPropertyValue(L"Width", value);
    Settle();
    EXPECT_EQ(column.GetWidth(), width) << value.ToString();
  }
  EXPECT_EQ(Header().GetItem(1)->GetWidth(), column.GetMinWidth());
}

TEST_F(GridTableViewTest, ARestoredGroupPositionThatNoColumnCanHaveIsIgnored) {
  AppendRecords(3);
  TcxGridColumn& column = Column(1);
  const struct {
    int value;
    int groupIndex;
  } cases[] = {{99, -1}, {-7, -1}, {3, -1}, {0, 0}, {-1, -1}};
  for (const auto& [value, groupIndex] : cases) {
    column.SetStoredPropertyValue(L"GroupIndex", Variant(value));
    EXPECT_EQ(column.GetGroupIndex(), groupIndex) << value;
  }
}

TEST_F(GridTableViewTest, StoredGroupFootersTakeTextsAndModes) {
  const struct {
    Variant value;
    TcxGridGroupFootersMode mode;
  } cases[] = {
      {Variant(L"True"), gfVisibleWhenExpanded},
      {Variant(2), gfAlwaysVisible},
      {Variant(L"False"), gfInvisible},
      {Variant(7), gfInvisible},
  };
  for (const auto& [value, mode] : cases) {
    View().SetStoredPropertyValue(L"GroupFooters", value);
    EXPECT_EQ(View().GetOptionsView()->GetGroupFooters(), mode) << value.ToString();
  }
}

TEST(TableViewRegistration, TheGridOffersTheTableViewAsTable) {
  TcxGridRegisteredViews& views = cxGridRegisteredViews();
  const TClass found = views.FindByClassName(L"TcxGridTableView");
  ASSERT_TRUE(found);
  EXPECT_EQ(found, ClassOf<TcxGridTableView>());
  std::wstring name;
  for (int index = 0; index < views.GetCount(); ++index) {
    if (views.GetItem(index) == found) name = views.GetDisplayName(index);
  }
  EXPECT_EQ(name, L"Table");
}

TEST_F(GridTableViewTest, AClickedCellTakesTypedTextIntoItsRecord) {
  AppendRecords(3);
  TcxGridDataController* data = View().GetDataController();
  const TRect cell = Row(1).ExistingCell(1)->Bounds;
  const TPoint point = ScreenPoint({cell.Left + 5, (cell.Top + cell.Bottom) / 2});
  test::Click(point);
  Settle();
  EXPECT_EQ(data->GetFocusedRowIndex(), 1);
  // The editor of the focused cell opens on typing, and Enter posts what was typed.
  test::Type(L"xyz");
  Settle();
  ASSERT_TRUE(Column(1).IsEditing());
  test::PressKey(VK_RETURN);
  Settle();
  EXPECT_FALSE(Column(1).IsEditing());
  const int record = data->GetRowInfo(1).RecordIndex;
  EXPECT_EQ(data->GetDisplayText(record, 1), L"xyz");
  EXPECT_EQ(data->GetDisplayText(record, 0), L"r1c0");
}

TEST_F(GridTableViewTest, DownOnTheLastRowAppendsARecordOnlyWithAppending) {
  AppendRecords(3);
  TcxGridDataController* data = View().GetDataController();
  Grid().SetFocus();
  Controller().FocusRecordIndex(2, false);
  Settle();
  test::PressKey(VK_DOWN);
  Settle();
  EXPECT_EQ(data->GetFocusedRowIndex(), 2);
  EXPECT_FALSE(data->IsEditing());

  View().GetOptionsData()->SetAppending(true);
  test::PressKey(VK_DOWN);
  Settle();
  EXPECT_TRUE(data->GetEditState().Contains(desInserting)) << "a new record is appended";
  EXPECT_EQ(data->GetFocusedRowIndex(), 3);
  // Going back up from the untouched new record drops it.
  test::PressKey(VK_UP);
  Settle();
  EXPECT_FALSE(data->IsEditing());
  EXPECT_EQ(data->GetRecordCount(), 3);
  EXPECT_EQ(data->GetFocusedRowIndex(), 2);
}

TEST_F(GridTableViewTest, DownFromAnEditorWritesTheValueUnlessItIsInvalid) {
  AppendRecords(4);
  Column(1).GetProperties()->OnValidate = [](TObject*, Variant& value, std::wstring& errorText,
                                             bool& error) {
    error = value.ToString() == L"bad";
    errorText = L"Not that";
  };
  TcxGridDataController* data = View().GetDataController();
  const auto text = [data](int row) {
    return data->GetDisplayText(data->GetRowInfo(row).RecordIndex, 1);
  };
  const TRect cell = Row(1).ExistingCell(1)->Bounds;
  test::Click(ScreenPoint({cell.Left + 5, (cell.Top + cell.Bottom) / 2}));
  Settle();
  test::Type(L"good");
  test::PressKey(VK_DOWN);
  Settle();
  EXPECT_EQ(data->GetFocusedRowIndex(), 2);
  EXPECT_EQ(text(1), L"good");

  test::Type(L"bad");
  Settle();
  ASSERT_TRUE(Column(1).IsEditing());
  {
    test::MessageBoxAnswer box(IDOK);
    test::PressKey(VK_DOWN);
    EXPECT_TRUE(test::WaitUntil([&] { return !box.GetText().empty(); }));
    EXPECT_EQ(box.GetText(), L"Not that");
  }
  Settle();
  EXPECT_EQ(data->GetFocusedRowIndex(), 2) << "the move stops at the error";
  EXPECT_TRUE(Column(1).IsEditing());
  EXPECT_EQ(text(2), L"r2c1");
}

// The program's list: whole rows, one selected, painted only while the grid has the focus.
TEST_F(GridTableViewTest, TheFocusedRowOfARowSelectListIsPaintedSelectedWhileFocused) {
  TcxGridTableView& view = View();
  view.GetOptionsSelection()->SetCellSelect(false);
  view.GetOptionsSelection()->SetInvertSelect(false);
  view.GetOptionsSelection()->SetHideSelection(true);
  auto* selection = NewIn<TcxStyle>(&Form());
  selection->SetColor(static_cast<TColor>(0xEFEFEF));
  view.GetStyles()->SetSelection(selection);
  AppendRecords(3);
  view.GetDataController()->ChangeFocusedRow(1);
  Settle();
  const TRect cell = Row(1).ExistingCell(1)->Bounds;
  const TPoint inside{cell.Right - 3, cell.Top + 2};
  EXPECT_NE(test::Pixels::Of(*view.GetSite()).At(inside), static_cast<TColor>(0xEFEFEF));
  view.GetSite()->SetFocus();
  Settle();
  EXPECT_EQ(test::Pixels::Of(*view.GetSite()).At(inside), static_cast<TColor>(0xEFEFEF));
}

// Scrolling moves the painted pixels and paints only the band that comes into sight; the result
// must be what a full repaint gives.
TEST_F(GridTableViewTest, ScrollingLooksLikeAFullRepaint) {
  View().GetOptionsView()->SetDataRowHeight(20);
  AppendRecords(40);
  TcxGridSite& site = *View().GetSite();
  const struct {
    bool forward;
    int count;
  } steps[] = {{true, 1}, {true, 3}, {false, 2}, {true, 1}};
  for (const auto& [forward, count] : steps) {
    Controller().ScrollRecords(forward, count);
    Settle();
    const test::Pixels scrolled = test::Pixels::Of(site);
    site.Invalidate();
    Settle();
    const test::Pixels repainted = test::Pixels::Of(site);
    int differing = 0;
    TPoint first{-1, -1};
    const TRect area = repainted.GetBounds();
    for (int y = area.Top; y < area.Bottom; ++y) {
      for (int x = area.Left; x < area.Right; ++x) {
        if (scrolled.At({x, y}) == repainted.At({x, y})) continue;
        if (differing++ == 0) first = {x, y};
      }
    }
    EXPECT_EQ(differing, 0) << forward << " " << count << " first at " << first.X << "," << first.Y;
  }
  EXPECT_EQ(Controller().GetTopRecordIndex(), 3);
}

TEST_F(GridTableViewTest, HorizontalScrollingLooksLikeAFullRepaint) {
  View(8);
  AppendRecords(5);
  TcxGridSite& site = *View().GetSite();
  for (int leftPos : {30, 110, 45, 0}) {
    Controller().SetLeftPos(leftPos);
    Settle();
    EXPECT_EQ(Controller().GetLeftPos(), leftPos);
    const test::Pixels scrolled = test::Pixels::Of(site);
    site.Invalidate();
    Settle();
    EXPECT_TRUE(scrolled == test::Pixels::Of(site)) << leftPos;
  }
}

TEST_F(GridTableViewTest, DraggingAHeaderEdgeSizesTheColumnWithinItsMinimum) {
  AppendRecords(2);
  TcxGridColumnHeaderViewInfo* header = Header().GetItem(0);
  const int y = (header->Bounds.Top + header->Bounds.Bottom) / 2;
  const int edge = header->Bounds.Right - 1;
  test::Drag(ScreenPoint({edge, y}), ScreenPoint({edge + 40, y}));
  Settle();
  EXPECT_EQ(Column(0).GetWidth(), 120);
  test::Drag(ScreenPoint({Header().GetItem(0)->Bounds.Right - 1, y}), ScreenPoint({5, y}));
  Settle();
  EXPECT_EQ(Column(0).GetWidth(), Column(0).GetMinWidth());
}

// The site's vertical bar scrolls the rows: an arrow by one, the track by a page (whose last row
// stays in sight as the first), and the thumb stands where the top row is.
TEST_F(GridTableViewTest, TheScrollBarOfTheSiteScrollsTheRows) {
  AppendRecords(50);
  TcxControlScrollBar* bar = View().GetSite()->GetVScrollBar();
  ASSERT_TRUE(bar && bar->GetVisible());
  const int page = ViewInfo().GetVisibleRecordCount();
  ASSERT_GT(page, 2);
  const auto clickOn = [&](TcxScrollBarPart part, int top) {
    test::Click(test::At(*bar, bar->GetPartBounds(part).Center()));
    Settle();
    EXPECT_EQ(Controller().GetTopRecordIndex(), top) << Ord(part);
    EXPECT_EQ(bar->GetPosition(), top) << Ord(part);
    EXPECT_EQ(Row(0).GetGridRecord()->GetRecordIndex(), top) << Ord(part);
  };
  clickOn(sbpLineDown, 1);
  clickOn(sbpPageDown, page);
  clickOn(sbpLineUp, page - 1);
  clickOn(sbpPageUp, 0);
  // At the end the last row stands at the bottom, with no room left below it.
  for (int pages = 0; pages < 50 && Controller().GetTopRecordIndex() < 50 - page; ++pages) {
    test::Click(test::At(*bar, bar->GetPartBounds(sbpPageDown).Center()));
    Settle();
  }
  clickOn(sbpLineDown, 50 - page);
}

// A notch of the wheel over the rows scrolls them by the system's number of wheel lines.
TEST_F(GridTableViewTest, TheWheelScrollsTheRowsByTheSystemsLines) {
  AppendRecords(50);
  const int lines = Mouse().GetWheelScrollLines();
  ASSERT_GT(lines, 0);
  ASSERT_LT(lines, 50 - ViewInfo().GetVisibleRecordCount());
  test::MoveMouse(ScreenPoint(Row(1).Bounds.Center()));
  test::TurnWheel(-1);
  Settle();
  EXPECT_EQ(Controller().GetTopRecordIndex(), lines);
  test::TurnWheel(1);
  Settle();
  EXPECT_EQ(Controller().GetTopRecordIndex(), 0);
}

// The horizontal bar scrolls the columns: an arrow by ten pixels, the track by the width that
// scrolls, and never past the data's end.
TEST_F(GridTableViewTest, TheHorizontalScrollBarOfTheSiteScrollsTheColumns) {
  AppendRecords(2);
  Column(2).SetWidth(ViewInfo().GetClientWidth());
  Settle();
  TcxControlScrollBar* bar = View().GetSite()->GetHScrollBar();
  ASSERT_TRUE(bar && bar->GetVisible());
  const int excess = ViewInfo().GetDataWidth() - ViewInfo().GetClientWidth();
  ASSERT_GT(excess, 20);
  const auto clickOn = [&](TcxScrollBarPart part, int leftPos) {
    test::Click(test::At(*bar, bar->GetPartBounds(part).Center()));
    Settle();
    EXPECT_EQ(Controller().GetLeftPos(), leftPos) << Ord(part);
    EXPECT_EQ(bar->GetPosition(), leftPos) << Ord(part);
    EXPECT_EQ(Header().GetItem(0)->Bounds.Left, ViewInfo().GetClientBounds().Left - leftPos);
  };
  clickOn(sbpLineDown, 10);
  clickOn(sbpPageDown, excess);
  clickOn(sbpLineUp, excess - 10);
  clickOn(sbpPageUp, 0);
}

// A header dragged into the group-by box groups by its column, and dragged back out of the box
// onto the header ungroups it again.
TEST_F(GridTableViewTest, DraggingAHeaderToTheGroupByBoxGroupsByItsColumn) {
  View().GetOptionsView()->SetGroupByBox(true);
  AppendRecords(4);
  const TRect header = Header().GetItem(1)->Bounds;
  const TRect box = ViewInfo().GetGroupByBoxViewInfo()->Bounds;
  ASSERT_FALSE(box.IsEmpty());
  const int y = (header.Top + header.Bottom) / 2;
  test::Drag(ScreenPoint({header.Center().X, y}), ScreenPoint({box.Left + 20, box.Center().Y}));
  Settle();
  EXPECT_EQ(Column(1).GetGroupIndex(), 0);
  EXPECT_EQ(Column(0).GetGroupIndex(), -1);

  TcxGridGroupByBoxViewInfo* groupByBox = ViewInfo().GetGroupByBoxViewInfo();
  ASSERT_EQ(groupByBox->GetCount(), 1);
  const TRect grouped = groupByBox->GetItem(0)->Bounds;
  const TRect target = Header().GetItem(0)->Bounds;
  test::Drag(ScreenPoint(grouped.Center()), ScreenPoint({target.Left + 5, target.Center().Y}));
  Settle();
  EXPECT_EQ(Column(1).GetGroupIndex(), -1);
  EXPECT_TRUE(Column(1).GetVisible());
}

// A record's hit test names it by view data, kind and index, so it answers the record of its row
// also after the records have been made anew.
TEST_F(GridTableViewTest, ARecordHitTestOutlivesTheRecordsItWasTakenFrom) {
  AppendRecords(6);
  auto* hitTest =
      dynamic_cast<TcxGridRecordHitTest*>(ViewInfo().GetHitTest(Row(2).Bounds.Center()));
  ASSERT_NE(hitTest, nullptr);
  ASSERT_EQ(hitTest->GetGridRecord()->GetRecordIndex(), 2);
  Column(0).SetSortOrder(soDescending);
  Settle();
  TcxCustomGridRecord* record = hitTest->GetGridRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetIndex(), 2);
  EXPECT_EQ(record->GetRecordIndex(), 3);
}

// A header dragged onto the far half of another header moves its column there, unless the column
// may not be moved; either way the drag does not sort.
TEST_F(GridTableViewTest, DraggingAHeaderMovesItsColumnWhereMovingIsAllowed) {
  for (const bool movable : {true, false}) {
    TcxGridColumn& first = Column(0);
    first.GetOptions()->SetMoving(movable);
    Settle();
    const TRect from = Header().GetItem(0)->Bounds;
    const TRect to = Header().GetItem(2)->Bounds;
    const int y = (from.Top + from.Bottom) / 2;
    test::Drag(ScreenPoint({(from.Left + from.Right) / 2, y}), ScreenPoint({to.Right - 5, y}));
    Settle();
    EXPECT_EQ(first.GetVisibleIndex(), movable ? 2 : 0) << movable;
    EXPECT_FALSE(View().GetSite()->GetDragAndDropState() == ddsInProcess);
    // A drag is no click on the header.
    EXPECT_EQ(first.GetSortOrder(), soNone) << movable;
    // Back where it was for the next case.
    first.SetIndex(0);
  }
}

// With cell multi-selection only the selected columns are copied; a visible preview comes last.
TEST_F(GridTableViewTest, CopiedColumnsFollowTheColumnSelectionAndThePreview) {
  TcxGridTableView& view = View();
  AppendRecords(2);
  view.GetOptionsBehavior()->SetCopyCaptionsToClipboard(false);
  view.GetOptionsSelection()->SetCellMultiSelect(true);
  view.GetDataController()->ChangeFocusedRow(0);
  Controller().SelectFocusedRecord();
  Controller().SelectColumns(&Column(0), &Column(1));
  view.CopyToClipboard(false);
  EXPECT_EQ(Clipboard::GetAsText(), L"r0c0\tr0c1");
  view.GetOptionsSelection()->SetCellMultiSelect(false);
  view.GetPreview()->SetColumn(&Column(0));
  view.GetPreview()->SetVisible(true);
  view.CopyToClipboard(true);
  EXPECT_EQ(Clipboard::GetAsText(), L"r0c1\tr0c2\tr0c0\r\nr1c1\tr1c2\tr1c0");
}

// A header cell paints the bitmap of its Header style, unless the view's own header bitmap is set.
TEST_F(GridTableViewTest, HeaderCellsPaintTheHeaderStylesBitmapUnlessTheViewHasItsOwn) {
  TcxGridTableView& view = View();
  AppendRecords(2);
  const auto solid = [](TColor color) {
    Owned<TBitmap> bitmap = New<TBitmap>(4, 4);
    bitmap->GetCanvas().GetBrush().SetColor(color);
    bitmap->GetCanvas().FillRect({0, 0, 4, 4});
    return bitmap;
  };
  auto* header = NewIn<TcxStyle>(&Form());
  header->SetColor(clYellow);
  header->SetBitmap(solid(clLime).get());
  view.GetStyles()->SetStyle(TcxGridTableViewStyles::kHeader, header);
  Settle();
  const TRect cell = Header().GetItem(1)->Bounds;
  const TPoint inside{cell.Left + 3, cell.Top + 3};
  EXPECT_EQ(test::Pixels::Of(*view.GetSite()).At(inside), clLime);
  view.GetBackgroundBitmaps()->SetBitmapValue(TcxGridTableBackgroundBitmaps::kHeader,
                                              solid(clAqua).get());
  Settle();
  EXPECT_EQ(test::Pixels::Of(*view.GetSite()).At(inside), clAqua);
}

// A group summary's style comes from the sorted-summary style when that summary orders the groups,
// else from its column, else from the view; an unset sorted style falls back on that same chain.
TEST_F(GridTableViewTest, GroupSummaryStylesComeFromTheSortedStyleTheColumnAndTheView) {
  TcxGridTableView& view = View();
  AppendRecords(3);
  Column(1).GetSummary()->SetGroupKind(skCount);
  Column(2).GetSummary()->SetGroupKind(skCount);
  Column(0).SetGroupIndex(0);
  Settle();
  auto* row = dynamic_cast<TcxGridGroupRow*>(view.GetViewData()->RecordAt(0));
  ASSERT_NE(row, nullptr);
  TcxDataGroupSummaryItems* items = row->GetGroupSummaryItems();
  ASSERT_EQ(items->GetCount(), 2);
  const auto style = [this](TColor color) {
    auto* made = NewIn<TcxStyle>(&Form());
    made->SetColor(color);
    return made;
  };
  TcxGridTableViewStyles& styles = *view.GetStyles();
  styles.SetStyle(TcxGridTableViewStyles::kGroupSummary, style(clBlue));
  Column(2).GetStyles()->SetStyle(TcxGridColumnStyles::kGroupSummary, style(clRed));
  TcxDataSummaryItem* byB = items->GetItem(0);
  TcxDataSummaryItem* byC = items->GetItem(1);
  EXPECT_EQ(styles.GetGroupSummaryParams(row, byB).Color, clBlue);
  EXPECT_EQ(styles.GetGroupSummaryParams(row, byC).Color, clRed);
  // Ordering the groups by the second summary, which makes the rows anew: unset, the sorted style
  // gives its column's.
  byC->SetSorted(true);
  Settle();
  row = dynamic_cast<TcxGridGroupRow*>(view.GetViewData()->RecordAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(styles.GetGroupSummaryParams(row, byC).Color, clRed);
  styles.SetStyle(TcxGridTableViewStyles::kGroupSortedSummary, style(clLime));
  EXPECT_EQ(styles.GetGroupSummaryParams(row, byC).Color, clLime);
  EXPECT_EQ(styles.GetGroupSummaryParams(row, byB).Color, clBlue);
}

// A header's colour comes from the column's event, the column's style, the view's event, the
// view's style and the look's default, in that order.
TEST_F(GridTableViewTest, HeaderColoursComeFromTheColumnBeforeTheView) {
  TcxGridTableView& view = View();
  auto style = [this](TColor color) {
    auto* made = NewIn<TcxStyle>(&Form());
    made->SetColor(color);
    return made;
  };
  view.GetStyles()->SetStyle(TcxGridTableViewStyles::kHeader, style(clBlue));
  Column(1).GetStyles()->SetStyle(TcxGridColumnStyles::kHeader, style(clRed));
  TcxStyle* fromViewEvent = style(clGreen);
  view.GetStyles()->OnGetHeaderStyle = [&](TcxGridTableView*, TcxGridColumn* column,
                                           TcxStyle*& chosen) {
    if (column == &Column(2)) chosen = fromViewEvent;
  };
  TcxStyle* fromColumnEvent = style(clYellow);
  Column(1).GetStyles()->OnGetHeaderStyle = [&](TcxGridTableView*, TcxGridColumn*,
                                                TcxStyle*& chosen) { chosen = fromColumnEvent; };
  Settle();
  EXPECT_EQ(Column(0).GetStyles()->GetHeaderParams().Color, clBlue);
  EXPECT_EQ(Column(1).GetStyles()->GetHeaderParams().Color, clYellow);
  EXPECT_EQ(Column(2).GetStyles()->GetHeaderParams().Color, clGreen);
  Column(1).GetStyles()->OnGetHeaderStyle = nullptr;
  EXPECT_EQ(Column(1).GetStyles()->GetHeaderParams().Color, clRed);
  view.GetStyles()->SetStyle(TcxGridTableViewStyles::kHeader, nullptr);
  EXPECT_EQ(Column(0).GetStyles()->GetHeaderParams().Color,
            view.GetOptionsView()->LookAndFeelPainter().DefaultHeaderColor());
}

TEST_F(GridTableViewTest, TheNavigatorStandsLeftOfTheHorizontalScrollBar) {
  AppendRecords(30);
  for (int index = 0; index < 3; ++index) Column(index).SetWidth(kGridWidth / 4);
  Settle();
  TcxGridSite& site = *View().GetSite();
  ASSERT_FALSE(site.IsHScrollBarVisible()) << "the columns fit";
  // The bar is kept while the navigator shows, and the navigator takes the start of its line.
  View().GetOptionsView()->SetNavigator(true);
  Settle();
  ASSERT_TRUE(site.IsHScrollBarVisible());
  const TRect bar = site.GetHScrollBar()->GetBoundsRect();
  TcxNavigatorSiteViewInfo& navigator = *ViewInfo().GetNavigatorSiteViewInfo();
  EXPECT_EQ(navigator.Bounds.Top, bar.Top);
  EXPECT_EQ(navigator.Bounds.Height(), bar.Height());
  EXPECT_EQ(navigator.Bounds.Right, bar.Left);
  EXPECT_EQ(navigator.Bounds.Left, site.GetClientBounds().Left);
  EXPECT_EQ(navigator.Bounds.Width(),
            View().GetOptionsView()->GetNavigatorOffset() + ViewInfo().GetNavigatorSize().cx);
  EXPECT_GT(ViewInfo().GetNavigatorSize().cx, 0);

  // Growing the grid moves the bar only after the layout; the buttons still go with it.
  Grid().SetBounds(Grid().GetLeft(), Grid().GetTop(), kGridWidth + 60, kGridHeight + 90);
  Settle();
  const TRect moved = site.GetHScrollBar()->GetBoundsRect();
  ASSERT_GT(moved.Top, bar.Top);
  EXPECT_EQ(ViewInfo().GetNavigatorSiteViewInfo()->Bounds.Top, moved.Top);
  TcxNavigatorViewInfo& buttons = *ViewInfo().GetNavigatorViewInfo();
  ASSERT_GT(buttons.GetButtonCount(), 0);
  EXPECT_EQ(buttons.GetButtonInfo(0).Bounds.Top, moved.Top);
  EXPECT_LE(buttons.GetButtonInfo(buttons.GetButtonCount() - 1).Bounds.Right, moved.Left);
}

TEST_F(GridTableViewTest, WithCellAutoHeightALongTextWrapsUpToTheLineLimit) {
  Column(0).SetWidth(60);
  AppendRecord(L"one two three four five six seven eight");
  AppendRecord(L"one");
  Settle();
  const int single = Row(1).Bounds.Height();
  EXPECT_EQ(Row(0).Bounds.Height(), single) << "no wrapping without the option";

  View().GetOptionsView()->SetCellAutoHeight(true);
  Settle();
  const int wrapped = Row(0).Bounds.Height();
  const int line = ViewInfo().GetCanvas().TextHeight(L"Qq");
  EXPECT_GE(wrapped, single + 2 * line) << "at least three lines";
  EXPECT_EQ(Row(1).Bounds.Height(), single);

  View().GetOptionsView()->SetCellTextMaxLineCount(2);
  Settle();
  const int twoLines = Row(0).Bounds.Height();
  EXPECT_GT(twoLines, single);
  EXPECT_LT(twoLines, wrapped);
  EXPECT_LT(twoLines, single + 2 * line);
}

// A tiled bitmap behind the rows would be copied out of step: such a view repaints when it scrolls.
TEST_F(GridTableViewTest, ScrollingOverABackgroundBitmapLooksLikeAFullRepaint) {
  View().GetOptionsView()->SetDataRowHeight(20);
  AppendRecords(40);
  const auto tile = New<TBitmap>();
  tile->SetSize(3, 3);
  tile->GetCanvas().GetBrush().SetColor(clWhite);
  tile->GetCanvas().FillRect({0, 0, 3, 3});
  tile->GetCanvas().SetPixel(0, 0, clLime);
  View().GetBackgroundBitmaps()->SetContent(tile.get());
  Settle();
  TcxGridSite& site = *View().GetSite();
  ASSERT_GT(test::Pixels::Of(site).Count(clLime), 100) << "the tiles show between the texts";
  for (const int count : {1, 2}) {
    Controller().ScrollRecords(true, count);
    Settle();
    const test::Pixels scrolled = test::Pixels::Of(site);
    site.Invalidate();
    Settle();
    EXPECT_TRUE(scrolled == test::Pixels::Of(site)) << count;
  }
  EXPECT_EQ(Controller().GetTopRecordIndex(), 3);
}

namespace {

// Where two pictures of one control differ: the count and the first place, for a message.
std::string Differences(const test::Pixels& shown, const test::Pixels& repainted) {
  int count = 0;
  TPoint first{-1, -1};
  const TRect area = repainted.GetBounds();
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (shown.At({x, y}) == repainted.At({x, y})) continue;
      if (count++ == 0) first = {x, y};
    }
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.X) + "," +
         std::to_string(first.Y);
}

}  // namespace

// After a column is sized by its header edge, the picture is the one a full repaint gives: no
// sizing line, no cell or header piece left at its old place.
TEST_F(GridTableViewTest, SizingAColumnLooksLikeAFullRepaint) {
  View(6);
  AppendRecords(12);
  TcxGridSite& site = *View().GetSite();
  const struct {
    bool autoWidth;
    int leftPos;
    int column;
    int by;
  } cases[] = {{false, 0, 0, 40}, {false, 60, 2, -30}, {true, 0, 1, 25}, {true, 0, 3, -20}};
  for (const auto& [autoWidth, leftPos, column, by] : cases) {
    View().GetOptionsView()->SetColumnAutoWidth(autoWidth);
    Settle();
    Controller().SetLeftPos(leftPos);
    Settle();
    const int width = Column(column).GetWidth();
    const TRect header = Header().GetItem(column)->Bounds;
    const int y = header.Center().Y;
    test::Drag(ScreenPoint({header.Right - 1, y}), ScreenPoint({header.Right - 1 + by, y}));
    Settle();
    ASSERT_NE(Column(column).GetWidth(), width) << column;
    const test::Pixels shown = test::Pixels::Of(site);
    site.Invalidate();
    Settle();
    EXPECT_EQ(Differences(shown, test::Pixels::Of(site)), "")
        << "auto width " << autoWidth << ", column " << column << " by " << by;
  }
}

// Rows take ContentEven or ContentOdd by the parity of their index, counted from 0, and Content
// where the style of their parity is not set.
TEST_F(GridTableViewTest, EvenAndOddRowsTakeTheStyleOfTheirParity) {
  TcxGridTableView& view = View();
  view.GetOptionsSelection()->SetHideSelection(true);
  AppendRecords(4);
  const auto style = [this](TColor color) {
    auto* made = NewIn<TcxStyle>(&Form());
    made->SetColor(color);
    return made;
  };
  TcxGridTableViewStyles& styles = *view.GetStyles();
  const TColor plain =
      ResolveColor(view.GetOptionsView()->LookAndFeelPainter().DefaultContentColor());
  const struct {
    int index;
    TColor color;
    TColor even, odd;
  } steps[] = {
      {TcxGridTableViewStyles::kContentEven, clLime, clLime, plain},
      {TcxGridTableViewStyles::kContent, clAqua, clLime, clAqua},
      {TcxGridTableViewStyles::kContentOdd, clYellow, clLime, clYellow},
  };
  for (const auto& [index, color, even, odd] : steps) {
    styles.SetStyle(index, style(color));
    Settle();
    const test::Pixels pixels = test::Pixels::Of(*view.GetSite());
    for (int row = 0; row < 4; ++row) {
      const TRect cell = Row(row).ExistingCell(2)->Bounds;
      EXPECT_EQ(pixels.At({cell.Right - 3, cell.Top + 2}), row % 2 == 0 ? even : odd)
          << "row " << row << " after style " << index;
    }
  }
}

// Equal neighbours merge into one cell: a click on any part of it focuses its row there, and the
// whole merged cell shows the selection, in one piece, while either of its rows is focused; each
// move of the focus leaves the picture that a full repaint gives.
TEST_F(GridTableViewTest, AMergedCellIsClickedAndSelectedAsOne) {
  TcxGridTableView& view = View();
  view.GetOptionsSelection()->SetCellSelect(false);
  auto* selection = NewIn<TcxStyle>(&Form());
  selection->SetColor(clLime);
  view.GetStyles()->SetSelection(selection);
  TcxGridDataController* data = view.GetDataController();
  for (const wchar_t* group : {L"north", L"north", L"south"}) {
    const int record = data->AppendRecord();
    data->SetValue(record, 0, Variant(group));
    data->SetValue(record, 1, Variant(L"r" + std::to_wstring(record)));
  }
  Column(0).GetOptions()->SetCellMerging(true);
  Grid().SetFocus();
  Settle();
  TcxGridDataCellViewInfo* merged = Row(0).ExistingCell(0);
  const TRect below = Row(1).ExistingCell(0)->Bounds;
  ASSERT_EQ(merged->Bounds.Bottom, below.Bottom) << "the first cell spans the second";
  ASSERT_FALSE(Row(1).ExistingCell(0)->GetVisible());

  const TRect whole = merged->Bounds;
  const TPoint other = Row(2).ExistingCell(1)->Bounds.Center();
  const TPoint lowerHalf{below.Center().X, below.Bottom - 4};
  const TPoint upperHalf{whole.Center().X, whole.Top + 4};
  // The grid's lines may cross the cell's edges; the cell's own pixels lie inside them.
  const TRect inside = whole.Inset({2, 2, 2, 2});
  const int area = inside.Width() * inside.Height();
  const struct {
    std::function<void()> act;
    const char* what;
    int focused;
    bool selected;
  } steps[] = {
      {[&] { test::Click(ScreenPoint(other)); }, "a click elsewhere", 2, false},
      {[&] { test::Click(ScreenPoint(lowerHalf)); }, "a click on the lower half", 1, true},
      {[&] { test::Click(ScreenPoint(other)); }, "a click elsewhere", 2, false},
      {[&] { test::Click(ScreenPoint(upperHalf)); }, "a click on the upper half", 0, true},
      {[] { test::PressKey(VK_DOWN); }, "Down", 1, true},
      {[] { test::PressKey(VK_DOWN); }, "Down", 2, false},
  };
  for (const auto& [act, what, focused, selected] : steps) {
    act();
    Settle();
    EXPECT_EQ(data->GetFocusedRecordIndex(), focused) << what;
    EXPECT_EQ(Row(0).ExistingCell(0)->Bounds, whole) << what;
    const test::Pixels shown = test::Pixels::Of(*view.GetSite());
    // Selected, all of it but the text; else none of it.
    const int lime = shown.Count(clLime, inside);
    if (selected) {
      EXPECT_GT(lime, area * 9 / 10) << what;
    } else {
      EXPECT_EQ(lime, 0) << what;
    }
    view.GetSite()->Invalidate();
    Settle();
    EXPECT_TRUE(shown == test::Pixels::Of(*view.GetSite())) << what << ": as a full repaint";
  }
}

// Group rows are custom drawn: the caption cell by the view's handler, a summary by its column's
// handler before the view's; "done" leaves the grid's own drawing of that cell out.
TEST_F(GridTableViewTest, GroupCaptionsAndSummariesAreCustomDrawnTheColumnBeforeTheView) {
  TcxGridTableView& view = View();
  AppendRecords(3);
  Column(1).GetSummary()->SetGroupKind(skCount);
  view.GetOptionsView()->SetGroupSummaryLayout(gslAlignWithColumns);
  Column(0).SetGroupIndex(0);
  Settle();
  std::wstring calls;
  bool captionDone = true;
  bool columnDone = true;
  const auto first = [](TcxCustomGridRecord* row) { return row && row->GetIndex() == 0; };
  view.OnCustomDrawGroupCell = [&](TcxCustomGridTableView*, TcxCanvas& canvas,
                                   TcxGridTableCellViewInfo* cell, bool& done) {
    if (!first(cell->GetGridRecord())) return;
    calls += L"caption ";
    canvas.FillRectByColor(cell->Bounds, clYellow);
    done = captionDone;
  };
  const auto summary = [&](const wchar_t* who, TColor color, const bool& answer) {
    return [&, who, color](TObject*, TcxCanvas& canvas, TcxGridGroupRow* row, TcxGridColumn*,
                           TcxDataSummaryItem*, TcxCustomGridViewCellViewInfo* cell, bool& done) {
      if (!first(row)) return;
      calls += who;
      canvas.FillRectByColor(cell->Bounds, color);
      done = answer;
    };
  };
  const bool always = true;
  Column(1).OnCustomDrawGroupSummaryCell = summary(L"column ", clLime, columnDone);
  view.OnCustomDrawGroupSummaryCell = summary(L"view ", clAqua, always);
  const struct {
    bool captionDone, columnDone;
    const wchar_t* calls;
    TColor summary;
  } cases[] = {
      {true, true, L"caption column ", clLime},
      {false, false, L"caption column view ", clAqua},
  };
  for (const auto& testCase : cases) {
    captionDone = testCase.captionDone;
    columnDone = testCase.columnDone;
    calls.clear();
    view.Changed(gcsLayout);
    Settle();
    EXPECT_EQ(calls, testCase.calls);
    auto* row = dynamic_cast<TcxGridGroupRowViewInfo*>(Rows().GetRowViewInfo(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetSummaryCellCount(), 1);
    const test::Pixels pixels = test::Pixels::Of(*view.GetSite());
    const TRect cell = row->GetSummaryCell(0)->Bounds;
    EXPECT_EQ(pixels.Count(testCase.summary, cell), cell.Width() * cell.Height());
    // The caption: left of the summary, inside the borders.
    const TRect caption = row->GetGroupCell()->GetTextBounds(true, false);
    const TRect text{caption.Left, caption.Top, std::min(caption.Right, cell.Left), caption.Bottom};
    const int yellow = pixels.Count(clYellow, text);
    // Not done, the grid draws its caption over the handler's fill, in the brush it left.
    if (testCase.captionDone) {
      EXPECT_EQ(yellow, text.Width() * text.Height());
    } else {
      EXPECT_LT(yellow, text.Width() * text.Height() * 9 / 10);
      EXPECT_GT(yellow, 0);
    }
  }
}

// The insertion arrows point at the place where a dragged header would go: above and below the
// gap between two headers or after the last one, and beside the group-by box's place, also in an
// empty box, wherever that lies in the view.
TEST_F(GridTableViewTest, TheDropArrowsStandAtTheDropPlace) {
  View().GetOptionsView()->SetGroupByBox(true);
  AppendRecords(4);
  struct Drop {
    const char* what;
    TPoint to;
    // The arrows' tips meet this point of the site from above and below.
    int x, top, bottom;
  };
  const auto dragSecondHeader = [this](const Drop& drop) {
    const TPoint from = Header().GetItem(1)->Bounds.Center();
    test::HoldMouse(ScreenPoint(from));
    test::MoveMouse(ScreenPoint(from + TPoint(8, 0)));
    test::MoveMouse(ScreenPoint(drop.to - TPoint(1, 0)));
    test::MoveMouse(ScreenPoint(drop.to));
    auto* moving = dynamic_cast<TcxCustomGridMovingObject*>(Controller().GetDragAndDropObject());
    ASSERT_NE(moving, nullptr) << drop.what;
    const TRect above = moving->GetArrow(0)->GetBoundsRect();
    const TRect below = moving->GetArrow(1)->GetBoundsRect();
    EXPECT_TRUE(moving->GetArrow(0)->GetVisible() && moving->GetArrow(1)->GetVisible())
        << drop.what;
    const TPoint site = ScreenPoint({0, 0});
    EXPECT_EQ(above.Bottom - site.Y, drop.top) << drop.what;
    EXPECT_EQ(below.Top - site.Y, drop.bottom) << drop.what;
    EXPECT_EQ(above.Center().X - site.X, drop.x) << drop.what;
    test::PressKey(VK_ESCAPE);
    test::ReleaseMouse();
    Settle();
  };
  const TRect empty = Laid().GetGroupByBoxViewInfo()->Bounds;
  const TRect last = Header().GetItem(2)->Bounds;
  dragSecondHeader({"after the last header",
                    {last.Right + 30, last.Center().Y},
                    last.Right,
                    last.Top,
                    last.Bottom});
  dragSecondHeader({"into the empty group-by box",
                    {empty.Left + 40, empty.Center().Y},
                    empty.Left + 6,
                    empty.Top + 8,
                    empty.Bottom - 8});

  Column(2).SetGroupIndex(0);
  const TRect grouped = Laid().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
  const TRect first = Header().GetItem(0)->Bounds;
  dragSecondHeader({"before the first header",
                    {first.Left + 5, first.Center().Y},
                    first.Left,
                    first.Top,
                    first.Bottom});
  dragSecondHeader({"after the grouped column",
                    {grouped.Right + 30, grouped.Center().Y},
                    grouped.Right + 2,  // the box's arrow offset
                    grouped.Top,
                    grouped.Bottom});
}

}  // namespace trovana::ui

// A grid on a shown form with one table view of text columns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

namespace trovana::ui {

class GridTableViewTest : public test::WindowTest {
 protected:
  static constexpr int kGridWidth = 400;
  static constexpr int kGridHeight = 200;

  // Made at the first call: a grid of kGridWidth x kGridHeight at (10, 10) on the form.
  TcxGrid& Grid();
  // Made at the first call, with that many visible columns named "A", "B" and so on.
  TcxGridTableView& View(int columnCount = 3);
  TcxGridColumn& Column(int index) { return *View().GetColumn(index); }
  TcxGridTableController& Controller() { return *View().GetController(); }
  TcxGridDataController& Data() { return *View().GetDataController(); }
  TcxGridTableViewInfo& ViewInfo() { return *View().GetViewInfo(); }
  // The layout once the waiting changes have run.
  TcxGridTableViewInfo& Laid() {
    Settle();
    return ViewInfo();
  }
  TcxGridHeaderViewInfo& Header() { return *ViewInfo().GetHeaderViewInfo(); }
  TcxGridRowsViewInfo& Rows() { return *ViewInfo().GetRowsViewInfo(); }
  TcxGridDataRowViewInfo& Row(int position) {
    return *static_cast<TcxGridDataRowViewInfo*>(Rows().GetItem(position));
  }
  // Records whose cells read "r<record>c<column>", or the given text in the first column.
  void AppendRecords(int count);
  void AppendRecord(const std::wstring& first);
  // One record for each row of texts, which fill its cells from the first column on.
  void Fill(const std::vector<std::vector<std::wstring>>& rows);
  // Names the form, the grid and the view, as form text wants them named.
  void NameForFormText(const wchar_t* viewName);
  // Lets the waiting layouts and paints run.
  void Settle();
  void FocusGrid();
  // A point of the site in screen coordinates.
  TPoint ScreenPoint(TPoint client);
  // The centre of the row at that position of the laid-out view, in screen coordinates.
  TPoint RowCentre(int position) {
    return ScreenPoint(Laid().GetRowsViewInfo()->GetItem(position)->Bounds.Center());
  }
  // Frees the grid the first time that it runs; Freed tells whether it has.
  std::function<void()> FreeGridOnce();

  bool Freed = false;

 private:
  // A test may free the grid, and with it the view; the next call then makes them again.
  Link<TcxGrid> FGrid;
  Link<TcxGridTableView> FView;
};

}  // namespace trovana::ui

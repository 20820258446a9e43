// The grid's table view: scrolling, the update lock, painting and the first picture, each against
// a baseline timed in the same run.
#include <commctrl.h>

#include <memory>
#include <string>

#include "bench/bench.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

constexpr int kManyRecords = 1'000'000;
constexpr int kFewRecords = 1'000;
constexpr int kColumnWidth = 80;
constexpr int kPaintedRows = 30;
constexpr int kPaintedColumns = 10;
// Narrow enough that the grid and the list view fit side by side on the screen; nothing that is
// timed may lie outside it.
constexpr int kPaintedColumnWidth = 56;
// Tall enough for the header and kPaintedRows rows of either control, with room to spare.
constexpr int kPaintedHeight = 720;
constexpr int kRepaintsPerRun = 10;
constexpr int kScrollsPerRun = 10;
constexpr int kChangedCells = 1'000;

std::wstring CellText(int record, int column) {
  return L"Cell " + std::to_wstring(record) + L"." + std::to_wstring(column);
}

void Settle() {
  for (int round = 0; round < 3; ++round) {
    Application().ProcessMessages();
    ::Sleep(5);
  }
  Application().ProcessMessages();
}

// A shown form that holds a grid, or the system's list view, at the given size.
class Window {
 public:
  Window(int width, int height) : FForm(New<TForm>(nullptr)) {
    FForm->SetBounds(0, 0, width + 30, height + 50);
  }

  TForm& Form() const { return *FForm; }

  // A grid with one level that shows a table view of `columnCount` text columns.
  TcxGridTableView& AddGrid(const TRect& bounds, int columnCount, int columnWidth = kColumnWidth) {
    auto* grid = NewIn<TcxGrid>(FForm.get());
    grid->SetBoundsRect(bounds);
    grid->SetParent(FForm.get());
    auto* view = NewIn<TcxGridTableView>(FForm.get());
    grid->AddView(view);
    AddColumns(*view, columnCount, columnWidth);
    auto* level = NewIn<TcxGridLevel>(FForm.get());
    grid->GetRootLevel()->AddChild(level);
    level->SetGridView(view);
    return *view;
  }

  void Show() {
    FForm->Show();
    Settle();
  }

  static void AddColumns(TcxGridTableView& view, int columnCount, int columnWidth = kColumnWidth) {
    for (int index = 0; index < columnCount; ++index) {
      TcxGridColumn* column = view.CreateColumn();
      column->SetCaption(L"Col " + std::to_wstring(index + 1));
      column->SetWidth(columnWidth);
    }
  }

 private:
  Owned<TForm> FForm;
};

// Fills a data controller under its lock, each cell with its own text.
void Fill(TcxCustomDataController& data, int recordCount, int columnCount) {
  UpdateLock lock(data);
  data.SetRecordCount(recordCount);
  for (int record = 0; record < recordCount; ++record) {
    for (int column = 0; column < columnCount; ++column) {
      data.SetValue(record, column, Variant(CellText(record, column)));
    }
  }
}

void Repaint(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Scrolls one row and then one page down, kScrollsPerRun times, each step painted at once.
bench::Work Scrolling(TcxGridTableView& view) {
  const auto scroll = [&view](TScrollCode code) {
    int pos = 0;
    view.GetController()->Scroll(sbVertical, code, pos);
    view.GetSite()->Update();
  };
  return {[scroll] {
            for (int step = 0; step < kScrollsPerRun; ++step) {
              scroll(scLineDown);
              scroll(scPageDown);
            }
          },
          [&view] {
            view.GetController()->SetTopRecordIndex(0);
            view.GetSite()->Update();
          }};
}

// Scrolling costs the same whatever the number of records, since only the rows in sight are laid
// out and painted.
TROVANA_BENCHMARK(ScrollGrowth) {
  constexpr int kColumns = 4;
  constexpr int kHeight = 400;
  Window window(2 * (kColumns * kColumnWidth + 40), kHeight);
  const TRect left(10, 10, 10 + kColumns * kColumnWidth + 20, 10 + kHeight);
  TcxGridTableView& many = window.AddGrid(left, kColumns);
  TcxGridTableView& few = window.AddGrid(left.Moved(left.Width() + 10, 0), kColumns);
  Fill(*many.GetDataController(), kManyRecords, kColumns);
  Fill(*few.GetDataController(), kFewRecords, kColumns);
  window.Show();
  bench::Compare("grid.scroll-growth", 1.5, Scrolling(many), Scrolling(few));
}

// Cells changed inside one update lock cost one layout when the lock ends.
TROVANA_BENCHMARK(UpdateLock) {
  constexpr int kColumns = 5;
  Window window(kColumns * kColumnWidth + 20, 400);
  TcxGridTableView& view =
      window.AddGrid({10, 10, 10 + kColumns * kColumnWidth + 20, 410}, kColumns);
  constexpr int kRecords = kChangedCells / kColumns;
  Fill(*view.GetDataController(), kRecords, kColumns);
  window.Show();
  int layouts = 0;
  view.GetControl()->OnLayoutChanged = [&layouts](TcxCustomGrid*, TcxCustomGridView*) {
    ++layouts;
  };
  TcxGridDataController& data = *view.GetDataController();
  view.BeginUpdate();
  for (int record = 0; record < kRecords; ++record) {
    for (int column = 0; column < kColumns; ++column) {
      data.SetValue(record, column, Variant(L"Changed " + CellText(record, column)));
    }
  }
  view.EndUpdate();
  Settle();
  view.GetSite()->Update();
  bench::Report("grid.update-lock", layouts, 1);
}

// The system's list view in report mode, with the same columns and texts as the grid.
HWND ReportListView(TForm& form, const TRect& bounds) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&controls);
  const HWND list = ::CreateWindowExW(
      WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
      bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), form.GetHandle(), nullptr,
      ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
  ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int column = 0; column < kPaintedColumns; ++column) {
    std::wstring caption = L"Col " + std::to_wstring(column + 1);
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    info.cx = kPaintedColumnWidth;
    info.pszText = caption.data();
    info.iSubItem = column;
    ::SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
  }
  for (int row = 0; row < kPaintedRows; ++row) {
    for (int column = 0; column < kPaintedColumns; ++column) {
      std::wstring text = CellText(row, column);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.iSubItem = column;
      item.pszText = text.data();
      ::SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0,
                     reinterpret_cast<LPARAM>(&item));
    }
  }
  return list;
}

// A full repaint of 30 rows of 10 text columns, against the system's list view.
TROVANA_BENCHMARK(Paint) {
  constexpr int kWidth = kPaintedColumns * kPaintedColumnWidth + 24;
  Window window(2 * kWidth + 10, kPaintedHeight);
  const TRect left(10, 10, 10 + kWidth, 10 + kPaintedHeight);
  TcxGridTableView& view = window.AddGrid(left, kPaintedColumns, kPaintedColumnWidth);
  Fill(*view.GetDataController(), kPaintedRows, kPaintedColumns);
  const HWND list = ReportListView(window.Form(), left.Moved(kWidth + 10, 0));
  window.Show();
  const auto repainting = [](HWND handle) {
    return bench::Work{[handle] {
      for (int count = 0; count < kRepaintsPerRun; ++count) Repaint(handle);
    }};
  };
  bench::Compare("grid.paint", 1.5, repainting(view.GetControl()->GetHandle()), repainting(list));
  ::DestroyWindow(list);
}

// From a controller filled with a million records inside the view's lock to the grid's first
// picture, against filling the controller of a view that no grid shows.
TROVANA_BENCHMARK(FirstPaint) {
  constexpr int kColumns = 4;
  constexpr int kHeight = 400;
  const TRect bounds(10, 10, 10 + kColumns * kColumnWidth + 20, 10 + kHeight);
  std::unique_ptr<Window> window;
  TcxGridTableView* shown = nullptr;
  const bench::Work firstPicture{[&] {
                                   shown->EndUpdate();
                                   Application().ProcessMessages();
                                   shown->GetSite()->Update();
                                 },
                                 [&] {
                                   window.reset();
                                   window = std::make_unique<Window>(bounds.Right, bounds.Bottom);
                                   shown = &window->AddGrid(bounds, kColumns);
                                   window->Show();
                                   shown->BeginUpdate();
                                   Fill(*shown->GetDataController(), kManyRecords, kColumns);
                                 }};
  Owned<TcxGridTableView> unshown;
  const bench::Work filling{[&] { Fill(*unshown->GetDataController(), kManyRecords, kColumns); },
                            [&] {
                              unshown.reset();
                              unshown = New<TcxGridTableView>(nullptr);
                              Window::AddColumns(*unshown, kColumns);
                            }};
  bench::Compare("grid.first-paint", 0.25, firstPicture, filling);
}

}  // namespace
}  // namespace trovana::ui

// A grid on a shown form whose view lays out its records as rows of data cells, one cell for each
// visible item, side by side: the least that the record views' layout, painting and hit tests need.
#pragma once

#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"

namespace trovana::ui {

class TLayoutRecord : public TcxCustomGridRecord {
  TROVANA_CLASS(TLayoutRecord, TcxCustomGridRecord)

 public:
  bool HasCells() const override { return true; }
  ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const override;
};

// A row: its cells stand side by side, each as wide as its item, and it is as high as its highest
// cell. It counts how often it is measured and made.
class TLayoutRowViewInfo : public TcxCustomGridRecordViewInfo {
  TROVANA_CLASS(TLayoutRowViewInfo, TcxCustomGridRecordViewInfo)

 public:
  static int Created;
  static int Measured;

  void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record) override;
  void Destroy() override;

  int GetCellCount() const { return static_cast<int>(FCells.size()); }
  TcxGridTableDataCellViewInfo* GetCell(int index) const { return FCells[index].get(); }

  // TcxCustomGridRecordViewInfo
  TcxGridTableDataCellViewInfo* GetCellViewInfoByItem(TcxCustomGridTableItem* item) override;
  TRect GetCellBounds(TcxCustomGridTableItem* item) override;

  // TcxCustomGridCellViewInfo
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  int CalculateHeight() override;
  int GetWidth() override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void Offset(int dx, int dy) override;
  void Paint(TcxCanvas* canvas = nullptr) override;

 protected:
  void CalculateExpandButtonBounds(TRect& bounds) override { bounds = {}; }

 private:
  std::vector<Owned<TcxGridTableDataCellViewInfo>> FCells;
};

// The rows one under the other, as many as reach into the bounds; those wholly inside are the
// visible ones.
class TLayoutRowsViewInfo : public TcxCustomGridRecordsViewInfo {
  TROVANA_CLASS(TLayoutRowsViewInfo, TcxCustomGridRecordsViewInfo)

 public:
  void CalculateVisibleCount() override;

 protected:
  void Calculate() override;
  int GetItemLeftBound(int position) override;
  int GetItemTopBound(int position) override;
  int GetItemsOffset(int recordCount) override;
  void OffsetItem(int position, int offset) override;
};

// Lays its view out anew from the start on each calculation, its parts first, as a table view does.
class TLayoutViewInfo : public TcxCustomGridTableViewInfo {
  TROVANA_CLASS(TLayoutViewInfo, TcxCustomGridTableViewInfo)

 protected:
  ClassRef<TcxCustomGridRecordsViewInfo> GetRecordsViewInfoClass() const override;
  void Calculate() override;
};

// Paints the filter box before the records, as a table view paints its parts.
class TLayoutPainter : public TcxCustomGridTablePainter {
  TROVANA_CLASS(TLayoutPainter, TcxCustomGridTablePainter)

 protected:
  void PaintContent() override;
};

class TLayoutController : public TcxCustomGridTableController {
  TROVANA_CLASS(TLayoutController, TcxCustomGridTableController)

 public:
  void MakeItemVisible(TcxCustomGridTableItem*) override {}
  bool IsRecordsScrollHorizontal() const override { return false; }
};

class TLayoutViewData : public TcxCustomGridTableViewData {
  TROVANA_CLASS(TLayoutViewData, TcxCustomGridTableViewData)

 protected:
  ClassRef<TcxCustomGridRecord> GetRecordClass(const TcxDataRowInfo&) const override;
};

class TLayoutView : public TcxCustomGridTableView {
  TROVANA_CLASS(TLayoutView, TcxCustomGridTableView)

 public:
  ClassRef<TcxCustomGridTableItem> GetItemClass() const override;

 protected:
  ClassRef<TcxCustomGridController> GetControllerClass() const override;
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override;
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override;
};

class RecordLayoutTest : public test::WindowTest {
 protected:
  static constexpr int kItemWidth = 80;

  TcxGrid& Grid();
  // A view in a top level of the grid, made at the first call, with this many items.
  TLayoutView& View(int itemCount = 2);
  TcxGridDataController& Data() { return *As<TcxGridDataController>(View().GetDataController()); }
  TLayoutController& Controller() { return *As<TLayoutController>(View().GetController()); }
  TcxCustomGridTableViewInfo& ViewInfo() { return *View().GetViewInfo(); }
  TcxCustomGridRecordsViewInfo& Rows() { return *ViewInfo().GetRecordsViewInfo(); }
  TLayoutRowViewInfo& Row(int position) {
    return *As<TLayoutRowViewInfo>(Rows().GetItem(position));
  }

  // Appends records whose texts are "r<record>c<item>", inside one update.
  void AppendRecords(int count);
  // Lets the grid run the changes that it has queued, and paint.
  void Settle();

 private:
  TcxGrid* FGrid = nullptr;
  TLayoutView* FView = nullptr;
};

}  // namespace trovana::ui

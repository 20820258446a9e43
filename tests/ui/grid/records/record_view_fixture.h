// A grid on a shown form whose view shows records of the simplest kind: one line per row, with a
// cell for each item, for the tests of the record views' framework.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"

namespace trovana::ui {

class TTestRecord : public TcxCustomGridRecord {
  TROVANA_CLASS(TTestRecord, TcxCustomGridRecord)

 public:
  bool HasCells() const override { return true; }
  ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const override;
};

class TTestRecordViewInfo : public TcxCustomGridRecordViewInfo {
  TROVANA_CLASS(TTestRecordViewInfo, TcxCustomGridRecordViewInfo)

 protected:
  void CalculateExpandButtonBounds(TRect& bounds) override { bounds = {}; }
};

// The records one under the other, each a line high.
class TTestRecordsViewInfo : public TcxCustomGridRecordsViewInfo {
  TROVANA_CLASS(TTestRecordsViewInfo, TcxCustomGridRecordsViewInfo)

 protected:
  int GetItemLeftBound(int position) override;
  int GetItemTopBound(int position) override;
  int GetItemsOffset(int recordCount) override;
  void OffsetItem(int position, int offset) override;
};

class TTestTableViewInfo : public TcxCustomGridTableViewInfo {
  TROVANA_CLASS(TTestTableViewInfo, TcxCustomGridTableViewInfo)

 protected:
  ClassRef<TcxCustomGridRecordsViewInfo> GetRecordsViewInfoClass() const override;
};

class TTestTableController : public TcxCustomGridTableController {
  TROVANA_CLASS(TTestTableController, TcxCustomGridTableController)

 public:
  void MakeItemVisible(TcxCustomGridTableItem*) override {}
  bool IsRecordsScrollHorizontal() const override { return false; }
};

class TTestTableViewData : public TcxCustomGridTableViewData {
  TROVANA_CLASS(TTestTableViewData, TcxCustomGridTableViewData)

 protected:
  ClassRef<TcxCustomGridRecord> GetRecordClass(const TcxDataRowInfo&) const override;
};

class TTestTableView : public TcxCustomGridTableView {
  TROVANA_CLASS(TTestTableView, TcxCustomGridTableView)

 public:
  ClassRef<TcxCustomGridTableItem> GetItemClass() const override;

  // Counts the changes that the view asks for, by scope.
  int ChangesOf(TcxGridChangeScope scope) const { return FChanges[Ord(scope)]; }
  void ForgetChanges() { FChanges = {}; }

 protected:
  ClassRef<TcxCustomGridController> GetControllerClass() const override;
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override;
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override;
  void ChangedNotify(TcxGridChangeScope scope) override;

 private:
  std::array<int, 3> FChanges{};
};

class RecordViewTest : public test::WindowTest {
 protected:
  TcxGrid& Grid();
  // A view in a top level of the grid, made at the first call.
  TTestTableView& View();
  TcxGridDataController& Data() { return *As<TcxGridDataController>(View().GetDataController()); }

  // An item of the view, owned by the form.
  TcxCustomGridTableItem& AddItem(const std::wstring& name = {});
  // Appends a record with these texts, one for each item in order.
  int AppendRecord(const std::vector<std::wstring>& texts);

 private:
  TcxGrid* FGrid = nullptr;
  TTestTableView* FView = nullptr;
};

}  // namespace trovana::ui

// The hit tests of a view that shows records.
#pragma once

#include "trovana/ui/grid/view/grid_types.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxCustomGridTableItem;
class TcxCustomGridTableViewData;

// The filter box.
class TcxGridFilterHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFilterHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFilter; }
};

// The activate button of the filter box.
class TcxGridFilterActivateButtonHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFilterActivateButtonHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFilterActivateButton; }
};

// The close button of the filter box.
class TcxGridFilterCloseButtonHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFilterCloseButtonHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFilterCloseButton; }
};

// The drop-down button of the filter box.
class TcxGridFilterDropDownButtonHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFilterDropDownButtonHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFilterDropDownButton; }
};

// The customize button of the filter box.
class TcxGridFilterCustomizeButtonHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFilterCustomizeButtonHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFilterCustomizeButton; }
};

// A record, outside its cells. It finds the record again after the records have been rebuilt.
class TcxGridRecordHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridRecordHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htRecord; }

  TcxCustomGridRecord* GetGridRecord() const;
  void SetGridRecord(TcxCustomGridRecord* record);
  // Whether a press here may focus the record.
  virtual bool CanClick() const { return true; }

 private:
  Link<TcxCustomGridTableViewData> FViewData;
  TcxGridRecordKind FRecordKind = rkData;
  int FRecordIndex = -1;
};

// A cell of a record.
class TcxGridRecordCellHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridRecordCellHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htCell; }

  Link<TcxCustomGridTableItem> Item;
};

// The expand button of a master row or a group row.
class TcxGridExpandButtonHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridExpandButtonHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htExpandButton; }
  bool CanClick() const override { return false; }
};

}  // namespace trovana::ui

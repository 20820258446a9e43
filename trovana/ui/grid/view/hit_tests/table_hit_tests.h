// The hit tests of the table view.
#pragma once

#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"

namespace trovana::ui {

class TcxDataSummaryItem;
class TcxGridColumn;

// A part that stands for a column.
class TcxCustomGridColumnHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxCustomGridColumnHitTest, TcxCustomGridViewHitTest)

 public:
  Link<TcxGridColumn> Column;
  TcxGridItemContainerKind ColumnContainerKind = ickNone;
};

// The group-by box.
class TcxGridGroupByBoxHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridGroupByBoxHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htGroupByBox; }
};

// The header, outside the headers of the columns.
class TcxGridHeaderHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridHeaderHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htHeader; }
};

// The header of a column, from which the column can be moved.
class TcxGridColumnHeaderHitTest : public TcxCustomGridColumnHitTest {
  TROVANA_CLASS(TcxGridColumnHeaderHitTest, TcxCustomGridColumnHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htColumnHeader; }
  // The moving object that the view's controller names, for a column that may be moved.
  ClassRef<TcxCustomGridDragAndDropObject> GetDragAndDropObjectClass() const override;
};

// The edge at which a column is sized.
class TcxGridColumnHeaderHorzSizingEdgeHitTest : public TcxCustomGridColumnHitTest {
  TROVANA_CLASS(TcxGridColumnHeaderHorzSizingEdgeHitTest, TcxCustomGridColumnHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htColumnHeaderHorzSizingEdge; }
  TCursor Cursor() const override;
  ClassRef<TcxCustomGridDragAndDropObject> GetDragAndDropObjectClass() const override;
};

// The filter button of a column.
class TcxGridColumnHeaderFilterButtonHitTest : public TcxCustomGridColumnHitTest {
  TROVANA_CLASS(TcxGridColumnHeaderFilterButtonHitTest, TcxCustomGridColumnHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htColumnHeaderFilterButton; }
};

// The footer, outside its cells.
class TcxGridFooterHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridFooterHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFooter; }
};

// A cell of the footer.
class TcxGridFooterCellHitTest : public TcxCustomGridColumnHitTest {
  TROVANA_CLASS(TcxGridFooterCellHitTest, TcxCustomGridColumnHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htFooterCell; }

  Link<TcxDataSummaryItem> SummaryItem;
};

// A group footer, outside its cells.
class TcxGridGroupFooterHitTest : public TcxGridFooterHitTest {
  TROVANA_CLASS(TcxGridGroupFooterHitTest, TcxGridFooterHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htGroupFooter; }
};

// A cell of a group footer.
class TcxGridGroupFooterCellHitTest : public TcxGridFooterCellHitTest {
  TROVANA_CLASS(TcxGridGroupFooterCellHitTest, TcxGridFooterCellHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htGroupFooterCell; }
};

// The indicator, outside the cells of the rows.
class TcxGridIndicatorHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridIndicatorHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htIndicator; }
};

// The header cell of the indicator.
class TcxGridIndicatorHeaderHitTest : public TcxGridIndicatorHitTest {
  TROVANA_CLASS(TcxGridIndicatorHeaderHitTest, TcxGridIndicatorHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htIndicatorHeader; }
};

// The indicator cell of a row.
class TcxGridRowIndicatorHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridRowIndicatorHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htRowIndicator; }
  TCursor Cursor() const override;

  bool MultiSelect = false;
};

// The edge at which a row is sized.
class TcxGridRowSizingEdgeHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridRowSizingEdgeHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htRowSizingEdge; }
  TCursor Cursor() const override;
  ClassRef<TcxCustomGridDragAndDropObject> GetDragAndDropObjectClass() const override;
};

// The indent of a row within its groups.
class TcxGridRowLevelIndentHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridRowLevelIndentHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htRowLevelIndent; }
  bool CanClick() const override { return false; }
};

// A summary in a group row.
class TcxGridGroupSummaryHitTest : public TcxGridRecordHitTest {
  TROVANA_CLASS(TcxGridGroupSummaryHitTest, TcxGridRecordHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htGroupSummary; }

  Link<TcxDataSummaryItem> SummaryItem;
};

// The preview of a row.
class TcxGridPreviewHitTest : public TcxGridRecordCellHitTest {
  TROVANA_CLASS(TcxGridPreviewHitTest, TcxGridRecordCellHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htPreview; }
};

}  // namespace trovana::ui

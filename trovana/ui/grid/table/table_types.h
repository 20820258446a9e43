// The enumerations and event types of the table view.
#pragma once

#include "trovana/ui/grid/records/record_types.h"

namespace trovana {
class Variant;
}

namespace trovana::ui {

class TcxCustomGridIndicatorItemViewInfo;
class TcxCustomGridViewCellViewInfo;
class TcxDataSummaryItem;
class TcxGridColumn;
class TcxGridColumnHeaderViewInfo;
class TcxGridDataRow;
class TcxGridGroupRow;
class TcxGridTableCellViewInfo;
class TcxGridTableView;

// Which grid lines the cells draw.
TROVANA_ENUM(TcxGridLines, glBoth, glNone, glVertical, glHorizontal);

inline bool HasHorizontalGridLines(TcxGridLines lines) {
  return lines == glBoth || lines == glHorizontal;
}

// When the groups show their footers.
TROVANA_ENUM(TcxGridGroupFootersMode, gfInvisible, gfVisibleWhenExpanded, gfAlwaysVisible);

// Plain group rows, or rows with a separator line on the window's colour.
TROVANA_ENUM(TcxGridGroupRowStyle, grsStandard, grsOffice11);

// Where the group summaries stand in a group row: after the caption, or under their columns.
TROVANA_ENUM(TcxGridGroupSummaryLayout, gslStandard, gslAlignWithColumns,
             gslAlignWithColumnsAndDistribute);

TROVANA_ENUM(TcxGridPreviewPlace, ppBottom, ppTop);

// Whether a value typed into the filter row filters when its cell is left, or at once.
TROVANA_ENUM(TcxGridFilterRowApplyChangesMode, fracOnCellExit, fracImmediately);

using TcxGridColumnEvent = Event<void(TcxGridTableView* sender, TcxGridColumn* column)>;
using TcxGridColumnCustomDrawHeaderEvent =
    Event<void(TcxGridTableView* sender, TcxCanvas& canvas, TcxGridColumnHeaderViewInfo* viewInfo,
               bool& done)>;
using TcxGridTableCellCustomDrawEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCanvas& canvas,
               TcxGridTableCellViewInfo* viewInfo, bool& done)>;
using TcxGridGroupSummaryCellCustomDrawEvent = Event<void(
    TObject* sender, TcxCanvas& canvas, TcxGridGroupRow* row, TcxGridColumn* column,
    TcxDataSummaryItem* summaryItem, TcxCustomGridViewCellViewInfo* viewInfo, bool& done)>;
using TcxGridIndicatorCellCustomDrawEvent =
    Event<void(TcxGridTableView* sender, TcxCanvas& canvas,
               TcxCustomGridIndicatorItemViewInfo* viewInfo, bool& done)>;

// The column's say in whether two neighbouring cells merge; `areEqual` comes in with the answer so
// far.
using TcxGridColumnCompareValuesEvent =
    Event<void(TcxGridColumn* sender, TcxCustomEditProperties* properties1, const Variant& value1,
               TcxCustomEditProperties* properties2, const Variant& value2, bool& areEqual)>;
using TcxGridColumnCompareRowValuesEvent =
    Event<void(TcxGridColumn* sender, TcxGridDataRow* row1, TcxCustomEditProperties* properties1,
               const Variant& value1, TcxGridDataRow* row2, TcxCustomEditProperties* properties2,
               const Variant& value2, bool& areEqual)>;

// The style events of footers, groups and headers. A handler may replace the style.
using TcxGridGetFooterStyleExEvent =
    Event<void(TcxGridTableView* sender, TcxCustomGridRecord* row, TcxGridColumn* column,
               int footerGroupLevel, TcxStyle*& style)>;
using TcxGridGetFooterSummaryStyleEvent =
    Event<void(TcxGridTableView* sender, TcxCustomGridRecord* row, TcxGridColumn* column,
               int footerGroupLevel, TcxDataSummaryItem* summaryItem, TcxStyle*& style)>;
using TcxGridGetGroupStyleEvent =
    Event<void(TcxGridTableView* sender, TcxCustomGridRecord* record, int level, TcxStyle*& style)>;
using TcxGridGetGroupSummaryStyleEvent =
    Event<void(TcxGridTableView* sender, TcxGridGroupRow* row, TcxGridColumn* column,
               TcxDataSummaryItem* summaryItem, TcxStyle*& style)>;
using TcxGridGetHeaderStyleEvent =
    Event<void(TcxGridTableView* sender, TcxGridColumn* column, TcxStyle*& style)>;

}  // namespace trovana::ui

// The enumerations and event types of the views that show records, and their classes' names.
#pragma once

#include <string>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/set.h"
#include "trovana/ui/grid/view/grid_types.h"

namespace trovana {
class Variant;
}

namespace trovana::ui {

class TcxCanvas;
class TcxCustomEdit;
class TcxCustomEditProperties;
class TcxCustomGridCellViewInfo;
class TcxCustomGridRecord;
class TcxCustomGridRecordViewInfo;
class TcxCustomGridTableController;
class TcxCustomGridTableDateTimeHandling;
class TcxCustomGridTableItem;
class TcxCustomGridTableView;
class TcxCustomGridTableViewData;
class TcxCustomGridTableViewInfo;
class TcxGridDateRanges;
class TcxGridFilterValueList;
class TcxGridTableDataCellViewInfo;
class TcxStyle;

TROVANA_ENUM(TcxGridDateTimeFilter, dtfRelativeDays, dtfRelativeDayPeriods, dtfRelativeWeeks,
             dtfRelativeMonths, dtfRelativeYears, dtfPastFuture, dtfMonths, dtfYears);
using TcxGridDateTimeFilters = Set<TcxGridDateTimeFilter>;

TROVANA_ENUM(TcxGridDateTimeGrouping, dtgDefault, dtgByDateAndTime, dtgRelativeToToday, dtgByHour,
             dtgByDate, dtgByMonth, dtgByYear);

// What a value of a date column is wanted for.
enum class TcxGridDataOperation { kSorting, kGrouping, kFiltering };

using TcxGridCustomTableViewEvent = Event<void(TcxCustomGridTableView* sender)>;
using TcxGridCustomTableItemEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item)>;
using TcxGridAllowRecordOperationEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridRecord* record, bool& allow)>;
using TcxGridCellClickEvent =
    Event<void(TcxCustomGridTableView* sender, TcxGridTableDataCellViewInfo* cellViewInfo,
               TMouseButton button, TShiftState shift, bool& handled)>;
using TcxGridTableDataCellCustomDrawEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCanvas& canvas,
               TcxGridTableDataCellViewInfo* viewInfo, bool& done)>;
using TcxGridPartCustomDrawBackgroundEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCanvas& canvas,
               TcxCustomGridCellViewInfo* viewInfo, bool& done)>;
using TcxGridEditingEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item, bool& allow)>;
using TcxGridEditKeyEvent = Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item,
                                       TcxCustomEdit* edit, WORD& key, TShiftState shift)>;
using TcxGridEditKeyPressEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item, TcxCustomEdit* edit,
               wchar_t& key)>;
using TcxGridFilterCustomizationEvent = Event<void(TcxCustomGridTableView* sender, bool& done)>;
using TcxGridFilterDialogShowEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item, bool& done)>;
using TcxGridFocusedItemChangedEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* prevFocusedItem,
               TcxCustomGridTableItem* focusedItem)>;
using TcxGridFocusedRecordChangedEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridRecord* prevFocusedRecord,
               TcxCustomGridRecord* focusedRecord, bool newItemRecordFocusingChanged)>;
using TcxGridGetCellHeightEvent = Event<void(
    TcxCustomGridTableView* sender, TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
    TcxGridTableDataCellViewInfo* cellViewInfo, int& height)>;
using TcxGridGetCellStyleEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridRecord* record,
               TcxCustomGridTableItem* item, TcxStyle*& style)>;
using TcxGridGetDragDropTextEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridRecord* record,
               TcxCustomGridTableItem* item, std::wstring& text)>;
using TcxGridInitDateRangesEvent =
    Event<void(TcxCustomGridTableItem* sender, TcxGridDateRanges* dateRanges)>;
using TcxGridInitEditEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item, TcxCustomEdit* edit)>;
using TcxGridInitEditValueEvent =
    Event<void(TcxCustomGridTableView* sender, TcxCustomGridTableItem* item, TcxCustomEdit* edit,
               Variant& value)>;

}  // namespace trovana::ui

#include "trovana/ui/grid/table/options/table_view_options.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/streaming/value_type.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

namespace trovana::ui {

namespace {

TcxGridTableView* TableViewOf(const TcxCustomGridOptions& options) {
  return static_cast<TcxGridTableView*>(options.GetGridView());
}

}  // namespace

// TcxGridTableOptionsBehavior

TROVANA_DEFINE_CLASS(TcxGridTableOptionsBehavior)

void TcxGridTableOptionsBehavior::Publish(PropertyTable<Self>& table) {
  table.Expose({"AlwaysShowEditor", "BestFitMaxRecordCount", "CellHints", "CopyCaptionsToClipboard",
                "DragDropText", "DragFocusing", "DragHighlighting", "DragOpening", "DragScrolling",
                "FocusCellOnCycle", "FocusCellOnTab", "FocusFirstCellOnNewRecord",
                "GoToNextCellOnEnter", "ImmediateEditor", "IncSearch", "IncSearchItem",
                "NavigatorHints", "PullFocusing"});
  table.Add("ColumnHeaderHints", &Self::GetColumnHeaderHints, &Self::SetColumnHeaderHints)
      .Default(true);
  table
      .Add("CopyPreviewToClipboard", &Self::GetCopyPreviewToClipboard,
           &Self::SetCopyPreviewToClipboard)
      .Default(true);
  table
      .Add("ExpandMasterRowOnDblClick", &Self::GetExpandMasterRowOnDblClick,
           &Self::SetExpandMasterRowOnDblClick)
      .Default(true);
}

void TcxGridTableOptionsBehavior::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetColumnHeaderHints(other->GetColumnHeaderHints());
    SetCopyPreviewToClipboard(other->GetCopyPreviewToClipboard());
    SetExpandMasterRowOnDblClick(other->GetExpandMasterRowOnDblClick());
  }
  Inherited::Assign(source);
}

// TcxGridTableOptionsCustomize

TROVANA_DEFINE_CLASS(TcxGridTableOptionsCustomize)

void TcxGridTableOptionsCustomize::Publish(PropertyTable<Self>& table) {
  table.Expose({"ColumnFiltering", "ColumnGrouping", "ColumnHiding", "ColumnMoving",
                "ColumnSorting", "ColumnsQuickCustomization",
                "ColumnsQuickCustomizationMaxDropDownCount",
                "ColumnsQuickCustomizationReordering"});
  table
      .Add("ColumnHidingOnGrouping", &Self::GetColumnHidingOnGrouping,
           &Self::SetColumnHidingOnGrouping)
      .Default(true);
  table.Add("ColumnHorzSizing", &Self::GetColumnHorzSizing, &Self::SetColumnHorzSizing)
      .Default(true);
  table.Add("DataRowSizing", &Self::GetDataRowSizing, &Self::SetDataRowSizing).Default(false);
  table.Add("GroupBySorting", &Self::GetGroupBySorting, &Self::SetGroupBySorting).Default(false);
  table.Add("GroupRowSizing", &Self::GetGroupRowSizing, &Self::SetGroupRowSizing).Default(false);
}

void TcxGridTableOptionsCustomize::SetGroupBySorting(bool value) {
  if (value == FGroupBySorting) return;
  FGroupBySorting = value;
  TcxGridTableView* view = TableViewOf(*this);
  {
    // Grouping and sorting no longer follow each other: both start again from nothing.
    const UpdateLock<TcxCustomGridView> lock(*view);
    view->GetController()->Ungroup();
    view->GetDataController()->ClearSorting(false);
  }
  Changed(gcsProperty);
}

void TcxGridTableOptionsCustomize::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetColumnHidingOnGrouping(other->GetColumnHidingOnGrouping());
    SetColumnHorzSizing(other->GetColumnHorzSizing());
    SetDataRowSizing(other->GetDataRowSizing());
    // The grouping and sorting come from the same source as the setting, so they are kept and not
    // started afresh as a change of the setting alone would.
    ChangeValue(FGroupBySorting, other->GetGroupBySorting(), gcsProperty);
    SetGroupRowSizing(other->GetGroupRowSizing());
  }
  Inherited::Assign(source);
}

// TcxGridTableOptionsData

TROVANA_DEFINE_CLASS(TcxGridTableOptionsData)

void TcxGridTableOptionsData::Publish(PropertyTable<Self>& table) {
  table.Expose(
      {"Appending", "CancelOnExit", "Deleting", "DeletingConfirmation", "Editing", "Inserting"});
}

// TcxGridTableOptionsSelection

TROVANA_DEFINE_CLASS(TcxGridTableOptionsSelection)

void TcxGridTableOptionsSelection::Publish(PropertyTable<Self>& table) {
  table.Expose(
      {"HideFocusRectOnExit", "HideFocusRect", "HideSelection", "UnselectFocusedRecordOnExit"});
  table.Add("CellMultiSelect", &Self::GetCellMultiSelect, &Self::SetCellMultiSelect).Default(false);
  // After CellMultiSelect, which decides what these may be.
  table.Expose("CellSelect").Stored(&Self::IsCellSelectStored);
  table.Expose("InvertSelect").Stored(&Self::IsInvertSelectStored);
  table.Expose("MultiSelect").Stored(&Self::IsMultiSelectStored);
}

void TcxGridTableOptionsSelection::SetCellMultiSelect(bool value) {
  if (value == FCellMultiSelect) return;
  FCellMultiSelect = value;
  // Each setter runs with the new value in place, so that none refuses what follows from it.
  SetCellSelect(true);
  SetInvertSelect(!value);
  SetMultiSelect(value);
  Changed(gcsProperty);
}

void TcxGridTableOptionsSelection::SetCellSelect(bool value) {
  if (FCellMultiSelect && !value) return;
  Inherited::SetCellSelect(value);
}

void TcxGridTableOptionsSelection::SetInvertSelect(bool value) {
  if (FCellMultiSelect && value) return;
  Inherited::SetInvertSelect(value);
}

void TcxGridTableOptionsSelection::SetMultiSelect(bool value) {
  if (FCellMultiSelect && !value) return;
  Inherited::SetMultiSelect(value);
}

bool TcxGridTableOptionsSelection::IsCellSelectStored() const {
  return !FCellMultiSelect && !GetCellSelect();
}

bool TcxGridTableOptionsSelection::IsInvertSelectStored() const {
  return !FCellMultiSelect && !GetInvertSelect();
}

bool TcxGridTableOptionsSelection::IsMultiSelectStored() const {
  return !FCellMultiSelect && GetMultiSelect();
}

void TcxGridTableOptionsSelection::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetCellMultiSelect(other->GetCellMultiSelect());
  }
  Inherited::Assign(source);
}

// TcxGridTableOptionsView

TROVANA_DEFINE_CLASS(TcxGridTableOptionsView)

void TcxGridTableOptionsView::Publish(PropertyTable<Self>& table) {
  table.Expose({"CellAutoHeight", "CellEndEllipsis", "CellTextMaxLineCount", "FocusRect",
                "HeaderAutoHeight", "HeaderEndEllipsis", "Navigator", "NavigatorOffset",
                "NoDataToDisplayInfoText", "ShowEditButtons", "ShowColumnFilterButtons",
                "ScrollBars"});
  table.Add("ColumnAutoWidth", &Self::GetColumnAutoWidth, &Self::SetColumnAutoWidth).Default(false);
  table.Add("DataRowHeight", &Self::GetDataRowHeight, &Self::SetDataRowHeight).Default(0);
  // Written only when the view itself turns them off, not when its level does.
  table
      .Add("ExpandButtonsForEmptyDetails", &Self::GetExpandButtonsForEmptyDetails,
           &Self::SetExpandButtonsForEmptyDetails)
      .Stored(&Self::IsExpandButtonsForEmptyDetailsStored);
  table.Add("Footer", &Self::GetFooter, &Self::SetFooter).Default(false);
  table.Add("FooterAutoHeight", &Self::GetFooterAutoHeight, &Self::SetFooterAutoHeight)
      .Default(false);
  table.Add("FooterMultiSummaries", &Self::GetFooterMultiSummaries, &Self::SetFooterMultiSummaries)
      .Default(false);
  table.Add("GridLineColor", &Self::GetGridLineColor, &Self::SetGridLineColor).Default(clDefault);
  table.Add("GridLines", &Self::GetGridLines, &Self::SetGridLines).Default(glBoth);
  table.Add("GroupByBox", &Self::GetGroupByBox, &Self::SetGroupByBox).Default(true);
  table
      .Add("GroupFooterMultiSummaries", &Self::GetGroupFooterMultiSummaries,
           &Self::SetGroupFooterMultiSummaries)
      .Default(false);
  table.Add("GroupFooters", &Self::GetGroupFooters, &Self::SetGroupFooters).Default(gfInvisible);
  table.Add("GroupRowHeight", &Self::GetGroupRowHeight, &Self::SetGroupRowHeight).Default(0);
  table.Add("GroupRowStyle", &Self::GetGroupRowStyle, &Self::SetGroupRowStyle).Default(grsStandard);
  table.Add("GroupSummaryLayout", &Self::GetGroupSummaryLayout, &Self::SetGroupSummaryLayout)
      .Default(gslStandard);
  table.Add("Header", &Self::GetHeader, &Self::SetHeader).Default(true);
  table.Add("HeaderHeight", &Self::GetHeaderHeight, &Self::SetHeaderHeight).Default(0);
  table.Add("Indicator", &Self::GetIndicator, &Self::SetIndicator).Default(false);
  table.Add("IndicatorWidth", &Self::GetIndicatorWidth, &Self::SetIndicatorWidth)
      .Default(kDefaultIndicatorWidth);
  table.Add("RowSeparatorColor", &Self::GetRowSeparatorColor, &Self::SetRowSeparatorColor)
      .Default(clDefault);
  table.Add("RowSeparatorWidth", &Self::GetRowSeparatorWidth, &Self::SetRowSeparatorWidth)
      .Default(0);
}

bool TcxGridTableOptionsView::GetExpandButtonsForEmptyDetails() const {
  if (!FExpandButtonsForEmptyDetails) return false;
  const TcxGridLevel* level = GetGridView()->GetLevel();
  return !level || level->GetOptions()->GetTabsForEmptyDetails();
}

void TcxGridTableOptionsView::SetDataRowHeight(int value) {
  CheckDataRowHeight(value);
  if (value == FDataRowHeight) return;
  FDataRowHeight = value;
  Changed(gcsSize);
}

void TcxGridTableOptionsView::SetGroupRowHeight(int value) {
  CheckGroupRowHeight(value);
  if (value == FGroupRowHeight) return;
  FGroupRowHeight = value;
  Changed(gcsSize);
}

namespace {

// The rows of the view's current layout, which know the natural heights; none while the view is
// being read.
TcxGridRowsViewInfo* RowsOf(const TcxGridTableOptionsView& options) {
  TcxGridTableView* view = TableViewOf(options);
  if (view->IsLoading() || !view->GetViewInfo()) return nullptr;
  return view->GetViewInfo()->GetRowsViewInfo();
}

void CheckRowHeight(int& value, int minimum) {
  if (value < 0) value = 0;
  if (value > 0) value = std::max(value, minimum);
}

}  // namespace

void TcxGridTableOptionsView::CheckDataRowHeight(int& value) const {
  TcxGridRowsViewInfo* rows = value > 0 ? RowsOf(*this) : nullptr;
  CheckRowHeight(value, rows ? rows->CalculateDataRowHeight() : 0);
}

void TcxGridTableOptionsView::CheckGroupRowHeight(int& value) const {
  TcxGridRowsViewInfo* rows = value > 0 ? RowsOf(*this) : nullptr;
  CheckRowHeight(value, rows ? rows->CalculateGroupRowDefaultHeight(true) : 0);
}

TColor TcxGridTableOptionsView::GetEffectiveGridLineColor() const {
  return FGridLineColor == clDefault ? LookAndFeelPainter().DefaultGridLineColor() : FGridLineColor;
}

TColor TcxGridTableOptionsView::GetEffectiveRowSeparatorColor() const {
  return FRowSeparatorColor == clDefault ? LookAndFeelPainter().DefaultSeparatorColor()
                                         : FRowSeparatorColor;
}

namespace {

TcxGridTableViewInfo* ViewInfoOf(const TcxGridTableOptionsView& options) {
  return TableViewOf(options)->GetViewInfo();
}

}  // namespace

TcxGridGroupSummaryLayout TcxGridTableOptionsView::GetEffectiveGroupSummaryLayout() const {
  TcxGridTableViewInfo* viewInfo = ViewInfoOf(*this);
  if (viewInfo && !viewInfo->SupportsGroupSummaryLayout()) return gslStandard;
  return FGroupSummaryLayout;
}

bool TcxGridTableOptionsView::IsFooterMultiSummaries() const {
  TcxGridTableViewInfo* viewInfo = ViewInfoOf(*this);
  return FFooterMultiSummaries && (!viewInfo || viewInfo->SupportsMultiSummaries());
}

bool TcxGridTableOptionsView::IsGroupFooterMultiSummaries() const {
  TcxGridTableViewInfo* viewInfo = ViewInfoOf(*this);
  return FGroupFooterMultiSummaries && (!viewInfo || viewInfo->SupportsMultiSummaries());
}

void TcxGridTableOptionsView::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // The new item row's settings under the names that old forms give them; never written.
  TcxGridNewItemRowOptions* newItemRow = TableViewOf(*this)->GetNewItemRow();
  filer.DefineProperty(L"NewItemRow", [newItemRow](TReader& reader) {
    newItemRow->SetVisible(reader.ReadBoolean());
  });
  filer.DefineProperty(L"NewItemRowInfoText", [newItemRow](TReader& reader) {
    newItemRow->SetInfoText(reader.ReadString());
  });
  filer.DefineProperty(L"NewItemRowSeparatorColor", [newItemRow](TReader& reader) {
    newItemRow->SetSeparatorColor(reader.NextValue() == TValueType::vaIdent
                                      ? StringToColor(reader.ReadIdent())
                                      : static_cast<TColor>(reader.ReadInteger()));
  });
  filer.DefineProperty(L"NewItemRowSeparatorWidth", [newItemRow](TReader& reader) {
    newItemRow->SetSeparatorWidth(reader.ReadInteger());
  });
}

void TcxGridTableOptionsView::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetColumnAutoWidth(other->GetColumnAutoWidth());
    SetDataRowHeight(other->GetDataRowHeight());
    SetExpandButtonsForEmptyDetails(other->GetExpandButtonsForEmptyDetails());
    SetFooter(other->GetFooter());
    SetFooterAutoHeight(other->GetFooterAutoHeight());
    SetFooterMultiSummaries(other->GetFooterMultiSummaries());
    SetGridLineColor(other->GetGridLineColor());
    SetGridLines(other->GetGridLines());
    SetGroupByBox(other->GetGroupByBox());
    SetGroupFooterMultiSummaries(other->GetGroupFooterMultiSummaries());
    SetGroupFooters(other->GetGroupFooters());
    SetGroupRowHeight(other->GetGroupRowHeight());
    SetGroupRowStyle(other->GetGroupRowStyle());
    SetGroupSummaryLayout(other->GetGroupSummaryLayout());
    SetHeader(other->GetHeader());
    SetHeaderHeight(other->GetHeaderHeight());
    SetIndicator(other->GetIndicator());
    SetIndicatorWidth(other->GetIndicatorWidth());
    SetRowSeparatorColor(other->GetRowSeparatorColor());
    SetRowSeparatorWidth(other->GetRowSeparatorWidth());
  }
  Inherited::Assign(source);
}

// TcxGridTableDateTimeHandling, TcxGridTableFiltering

TROVANA_DEFINE_CLASS(TcxGridTableDateTimeHandling)

void TcxGridTableDateTimeHandling::Publish(PropertyTable<Self>& table) {
  table.Expose({"DateFormat", "Filters", "Grouping", "HourFormat", "IgnoreTimeForFiltering",
                "MonthFormat", "UseLongDateFormat", "UseShortTimeFormat", "YearFormat"});
}

TROVANA_DEFINE_CLASS(TcxGridTableFiltering)

void TcxGridTableFiltering::Publish(PropertyTable<Self>& table) {
  table.Expose(
      {"ColumnFilteredItemsList", "ColumnMRUItemsList", "ColumnMRUItemsListCount", "ColumnPopup"});
}

void TcxGridTableFiltering::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // The column popup's settings under the names that old forms give them; never written.
  TcxGridItemFilterPopupOptions* popup = GetColumnPopup();
  filer.DefineProperty(L"ColumnPopupDropDownWidth",
                       [popup](TReader& reader) { popup->SetDropDownWidth(reader.ReadInteger()); });
  filer.DefineProperty(L"ColumnPopupMaxDropDownItemCount", [popup](TReader& reader) {
    popup->SetMaxDropDownItemCount(reader.ReadInteger());
  });
}

}  // namespace trovana::ui

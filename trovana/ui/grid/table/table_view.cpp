#include "trovana/ui/grid/table/table_view.h"

#include <algorithm>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/summary_items.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridTableView)

namespace {

// The published setters of option objects copy into the view's own.
template <auto Getter>
auto AssignOptions() {
  return [](TcxGridTableView& view, decltype((view.*Getter)()) value) {
    (view.*Getter)()->Assign(value);
  };
}

constexpr std::wstring_view kStoredFooter = L"Footer";
constexpr std::wstring_view kStoredGroupByBox = L"GroupByBox";
constexpr std::wstring_view kStoredGroupFooters = L"GroupFooters";
constexpr std::wstring_view kStoredNewItemRow = L"NewItemRow";

}  // namespace

void TcxGridTableView::Publish(PropertyTable<Self>& table) {
  using V = TcxGridTableView;
  table.Add("BackgroundBitmaps", &Self::GetBackgroundBitmaps,
            AssignOptions<&V::GetBackgroundBitmaps>());
  table.Add("DataController", &Self::GetDataController, AssignOptions<&V::GetDataController>());
  table.Add("DateTimeHandling", &Self::GetDateTimeHandling,
            AssignOptions<&V::GetDateTimeHandling>());
  table.Add("Filtering", &Self::GetFiltering, AssignOptions<&V::GetFiltering>());
  table.Add("FilterRow", &Self::GetFilterRow, AssignOptions<&V::GetFilterRow>());
  table.Add("NewItemRow", &Self::GetNewItemRow, AssignOptions<&V::GetNewItemRow>());
  table.Add("OptionsBehavior", &Self::GetOptionsBehavior, AssignOptions<&V::GetOptionsBehavior>());
  table.Add("OptionsCustomize", &Self::GetOptionsCustomize,
            AssignOptions<&V::GetOptionsCustomize>());
  table.Add("OptionsData", &Self::GetOptionsData, AssignOptions<&V::GetOptionsData>());
  table.Add("OptionsSelection", &Self::GetOptionsSelection,
            AssignOptions<&V::GetOptionsSelection>());
  table.Add("OptionsView", &Self::GetOptionsView, AssignOptions<&V::GetOptionsView>());
  table.Add("Preview", &Self::GetPreview, AssignOptions<&V::GetPreview>());
  table.Add("Styles", &Self::GetStyles, AssignOptions<&V::GetStyles>());
  table.Expose("OnInitGroupingDateRanges");
  table.Add("OnColumnHeaderClick", &Self::OnColumnHeaderClick);
  table.Add("OnColumnPosChanged", &Self::OnColumnPosChanged);
  table.Add("OnColumnSizeChanged", &Self::OnColumnSizeChanged);
  table.Add("OnCustomDrawColumnHeader", &Self::OnCustomDrawColumnHeader);
  table.Add("OnCustomDrawFooterCell", &Self::OnCustomDrawFooterCell);
  table.Add("OnCustomDrawGroupCell", &Self::OnCustomDrawGroupCell);
  table.Add("OnCustomDrawGroupSummaryCell", &Self::OnCustomDrawGroupSummaryCell);
  table.Add("OnCustomDrawIndicatorCell", &Self::OnCustomDrawIndicatorCell);
  table.Add("OnLeftPosChanged", &Self::OnLeftPosChanged);
}

// The parts

TcxGridTableController* TcxGridTableView::GetController() const {
  return static_cast<TcxGridTableController*>(Inherited::GetController());
}

void TcxGridTableView::SetDataController(const TcxGridDataController* value) {
  GetDataController()->Assign(value);
}

TcxGridTablePainter* TcxGridTableView::GetPainter() const {
  return static_cast<TcxGridTablePainter*>(Inherited::GetPainter());
}

TcxGridViewData* TcxGridTableView::GetViewData() const {
  return static_cast<TcxGridViewData*>(Inherited::GetViewData());
}

TcxGridTableViewInfo* TcxGridTableView::GetViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetViewInfo());
}

TcxGridTableBackgroundBitmaps* TcxGridTableView::GetBackgroundBitmaps() const {
  return static_cast<TcxGridTableBackgroundBitmaps*>(Inherited::GetBackgroundBitmaps());
}

void TcxGridTableView::SetBackgroundBitmaps(const TcxGridTableBackgroundBitmaps* value) {
  GetBackgroundBitmaps()->Assign(value);
}

TcxGridTableViewStyles* TcxGridTableView::GetStyles() const {
  return static_cast<TcxGridTableViewStyles*>(Inherited::GetStyles());
}

void TcxGridTableView::SetStyles(const TcxGridTableViewStyles* value) {
  GetStyles()->Assign(value);
}

bool TcxGridTableView::IsPreviewVisible() const { return FPreview && FPreview->GetActive(); }

// The classes of the parts

ClassRef<TcxCustomGridController> TcxGridTableView::GetControllerClass() const {
  return ClassOf<TcxGridTableController>();
}

ClassRef<TcxCustomDataController> TcxGridTableView::GetDataControllerClass() const {
  return ClassOf<TcxGridDataController>();
}

ClassRef<TcxCustomGridPainter> TcxGridTableView::GetPainterClass() const {
  return ClassOf<TcxGridTablePainter>();
}

ClassRef<TcxCustomGridViewData> TcxGridTableView::GetViewDataClass() const {
  return ClassOf<TcxGridViewData>();
}

ClassRef<TcxCustomGridViewInfo> TcxGridTableView::GetViewInfoClass() const {
  return ClassOf<TcxGridTableViewInfo>();
}

ClassRef<TcxCustomGridBackgroundBitmaps> TcxGridTableView::GetBackgroundBitmapsClass() const {
  return ClassOf<TcxGridTableBackgroundBitmaps>();
}

ClassRef<TcxCustomGridOptionsBehavior> TcxGridTableView::GetOptionsBehaviorClass() const {
  return ClassOf<TcxGridTableOptionsBehavior>();
}

ClassRef<TcxCustomGridOptionsData> TcxGridTableView::GetOptionsDataClass() const {
  return ClassOf<TcxGridTableOptionsData>();
}

ClassRef<TcxCustomGridOptionsSelection> TcxGridTableView::GetOptionsSelectionClass() const {
  return ClassOf<TcxGridTableOptionsSelection>();
}

ClassRef<TcxCustomGridOptionsView> TcxGridTableView::GetOptionsViewClass() const {
  return ClassOf<TcxGridTableOptionsView>();
}

ClassRef<TcxCustomGridViewStyles> TcxGridTableView::GetStylesClass() const {
  return ClassOf<TcxGridTableViewStyles>();
}

ClassRef<TcxCustomGridTableItem> TcxGridTableView::GetItemClass() const {
  return ClassOf<TcxGridColumn>();
}

ClassRef<TcxCustomGridTableDateTimeHandling> TcxGridTableView::GetDateTimeHandlingClass() const {
  return ClassOf<TcxGridTableDateTimeHandling>();
}

ClassRef<TcxCustomGridTableFiltering> TcxGridTableView::GetFilteringClass() const {
  return ClassOf<TcxGridTableFiltering>();
}

ClassRef<TcxCustomGridTableOptionsCustomize> TcxGridTableView::GetOptionsCustomizeClass() const {
  return ClassOf<TcxGridTableOptionsCustomize>();
}

ClassRef<TcxDataSummaryGroupItemLink> TcxGridTableView::GetSummaryGroupItemLinkClass() const {
  return ClassOf<TcxGridTableSummaryGroupItemLink>();
}

ClassRef<TcxDataSummaryItem> TcxGridTableView::GetSummaryItemClass() const {
  return ClassOf<TcxGridTableSummaryItem>();
}

ClassRef<TcxGridFilterRowOptions> TcxGridTableView::GetFilterRowOptionsClass() const {
  return ClassOf<TcxGridFilterRowOptions>();
}

ClassRef<TcxGridNewItemRowOptions> TcxGridTableView::GetNewItemRowOptionsClass() const {
  return ClassOf<TcxGridNewItemRowOptions>();
}

ClassRef<TcxGridPreview> TcxGridTableView::GetPreviewClass() const {
  return ClassOf<TcxGridPreview>();
}

// Life

void TcxGridTableView::CreateOptions() {
  Inherited::CreateOptions();
  FFilterRow = GetFilterRowOptionsClass().New(this);
  FNewItemRow = GetNewItemRowOptionsClass().New(this);
  FPreview = GetPreviewClass().New(this);
}

void TcxGridTableView::DestroyOptions() {
  FPreview = nullptr;
  FNewItemRow = nullptr;
  FFilterRow = nullptr;
  Inherited::DestroyOptions();
}

void TcxGridTableView::DoAssign(const TcxCustomGridView* source) {
  const auto* other = dynamic_cast<const TcxGridTableView*>(source);
  if (other) AssignEvents(*other);
  Inherited::DoAssign(source);
  if (other) {
    FFilterRow->Assign(other->GetFilterRow());
    FNewItemRow->Assign(other->GetNewItemRow());
    FPreview->Assign(other->GetPreview());
  }
}

void TcxGridTableView::AssignEvents(const TcxGridTableView& source) {
  OnColumnHeaderClick = source.OnColumnHeaderClick;
  OnColumnPosChanged = source.OnColumnPosChanged;
  OnColumnSizeChanged = source.OnColumnSizeChanged;
  OnCustomDrawColumnHeader = source.OnCustomDrawColumnHeader;
  OnCustomDrawFooterCell = source.OnCustomDrawFooterCell;
  OnCustomDrawGroupCell = source.OnCustomDrawGroupCell;
  OnCustomDrawGroupSummaryCell = source.OnCustomDrawGroupSummaryCell;
  OnCustomDrawIndicatorCell = source.OnCustomDrawIndicatorCell;
  OnLeftPosChanged = source.OnLeftPosChanged;
}

// What the layout may do

bool TcxGridTableView::CanCellMerging() const {
  return FCellMergingAllowed && !IsPreviewVisible() &&
         GetOptionsView()->GetRowSeparatorWidth() == 0;
}

bool TcxGridTableView::CanOffsetHorizontally() const {
  const TcxCustomGrid* grid = GetControl();
  if (grid && grid->IsChangeLocked()) return false;
  return !(IsMaster() && GetGroupedColumnCount() > 0);
}

bool TcxGridTableView::HideExpandButtonsForEmptyDetails() const {
  return !GetOptionsView()->GetExpandButtonsForEmptyDetails();
}

bool TcxGridTableView::UseSizeChangeOnResize() const {
  return Inherited::UseSizeChangeOnResize() || GetOptionsView()->GetColumnAutoWidth() ||
         IsPreviewVisible() || IsMaster();
}

bool TcxGridTableView::CanOffsetRecords(int recordDelta) const {
  return Inherited::CanOffsetRecords(recordDelta) && !IsMaster();
}

bool TcxGridTableView::CanUseFixedRecordHeight() const {
  if (!Inherited::CanUseFixedRecordHeight()) return false;
  TcxGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridRowsViewInfo* rows = viewInfo ? viewInfo->GetRowsViewInfo() : nullptr;
  if (rows && rows->HasNoHorzSeparation()) return false;
  return !IsPreviewVisible() && GetGroupedColumnCount() == 0 && !IsMaster();
}

bool TcxGridTableView::HasVariableRecordHeight() const {
  return Inherited::HasVariableRecordHeight() || (IsPreviewVisible() && FPreview->GetAutoHeight());
}

bool TcxGridTableView::IsCellSelected(TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
                                      TcxGridTableCellViewInfo* cell, bool useViewInfo) const {
  const TcxGridTableController* controller = GetController();
  const auto* row = dynamic_cast<const TcxCustomGridRow*>(record);
  if (controller && controller->GetCellMultiSelect() && row && row->HasSelectableCells()) {
    const auto* column = dynamic_cast<const TcxGridColumn*>(item);
    if (!column || !column->GetSelected()) return false;
    const auto* dataCell = dynamic_cast<TcxGridTableDataCellViewInfo*>(cell);
    return !(dataCell && const_cast<TcxGridTableDataCellViewInfo*>(dataCell)->IsEditing());
  }
  return Inherited::IsCellSelected(record, item, cell, useViewInfo);
}

void TcxGridTableView::ItemVisibilityChanged(TcxCustomGridTableItem* item, bool visible) {
  TcxGridTableController* controller = GetController();
  if (!visible && controller && controller->GetSelectionAnchorColumn() == item) {
    controller->SetSelectionAnchorColumn(
        controller->GetFocusedColumn() != item ? controller->GetFocusedColumn() : nullptr);
  }
  Inherited::ItemVisibilityChanged(item, visible);
}

TcxCustomGridTableView::TItems TcxGridTableView::GetClipboardItems(bool copyAll) const {
  TItems items;
  const TcxGridTableController* controller = GetController();
  if (copyAll || !controller || !controller->GetCellMultiSelect()) {
    items = GetVisibleItemsList();
  } else {
    items = Inherited::GetClipboardItems(copyAll);
    for (auto index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
      if (!static_cast<TcxGridColumn*>(items[index])->GetSelected()) {
        items.erase(items.begin() + index);
      }
    }
  }
  if (GetOptionsBehavior()->GetCopyPreviewToClipboard() && IsPreviewVisible()) {
    items.push_back(FPreview->GetColumn());
  }
  return items;
}

void TcxGridTableView::DetailDataChanged(TcxCustomGridView* detail) {
  Inherited::DetailDataChanged(detail);
  if (HideExpandButtonsForEmptyDetails()) SizeChanged(true);
}

// Stored settings

bool TcxGridTableView::GetStoredProperties(std::vector<std::wstring>& names) {
  for (std::wstring_view name :
       {kStoredFooter, kStoredGroupByBox, kStoredGroupFooters, kStoredNewItemRow}) {
    names.emplace_back(name);
  }
  return Inherited::GetStoredProperties(names);
}

void TcxGridTableView::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (name == kStoredFooter) {
    value = GetOptionsView()->GetFooter();
  } else if (name == kStoredGroupByBox) {
    value = GetOptionsView()->GetGroupByBox();
  } else if (name == kStoredGroupFooters) {
    value = static_cast<int>(GetOptionsView()->GetGroupFooters());
  } else if (name == kStoredNewItemRow) {
    value = FNewItemRow->GetVisible();
  } else {
    Inherited::GetStoredPropertyValue(name, value);
  }
}

void TcxGridTableView::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (name == kStoredFooter) {
    GetOptionsView()->SetFooter(value.ToBoolean());
  } else if (name == kStoredGroupByBox) {
    GetOptionsView()->SetGroupByBox(value.ToBoolean());
  } else if (name == kStoredGroupFooters) {
    if (value.IsString()) {
      GetOptionsView()->SetGroupFooters(value.ToBoolean() ? gfVisibleWhenExpanded : gfInvisible);
    } else {
      // A mode that does not exist is left alone.
      const int mode = value.ToInteger();
      if (mode >= 0 && mode <= static_cast<int>(gfAlwaysVisible)) {
        GetOptionsView()->SetGroupFooters(static_cast<TcxGridGroupFootersMode>(mode));
      }
    }
  } else if (name == kStoredNewItemRow) {
    FNewItemRow->SetVisible(value.ToBoolean());
  } else {
    Inherited::SetStoredPropertyValue(name, value);
  }
}

// Design

void TcxGridTableView::DesignBeforeChange(TcxCustomGridView* layoutCopy) {
  Inherited::DesignBeforeChange(layoutCopy);
  if (auto* copy = dynamic_cast<TcxGridTableView*>(layoutCopy)) copy->FCellMergingAllowed = false;
}

void TcxGridTableView::DesignDoChange(TcxCustomGridView* layoutCopy) {
  Inherited::DesignDoChange(layoutCopy);
  const auto* copy = dynamic_cast<const TcxGridTableView*>(layoutCopy);
  if (!copy) return;
  TcxGridTableOptionsView* options = GetOptionsView();
  const TcxGridTableOptionsView* from = copy->GetOptionsView();
  options->SetDataRowHeight(from->GetDataRowHeight());
  options->SetFooter(from->GetFooter());
  options->SetGroupByBox(from->GetGroupByBox());
  options->SetGroupFooters(from->GetGroupFooters());
  options->SetGroupRowHeight(from->GetGroupRowHeight());
}

std::wstring TcxGridTableView::DesignGetCaption() const { return L"Columns customization"; }

// Events

void TcxGridTableView::DoColumnHeaderClick(TcxGridColumn* column) {
  OnColumnHeaderClick(this, column);
}

void TcxGridTableView::DoColumnPosChanged(TcxGridColumn* column) {
  OnColumnPosChanged(this, column);
}

void TcxGridTableView::DoColumnSizeChanged(TcxGridColumn* column) {
  OnColumnSizeChanged(this, column);
}

bool TcxGridTableView::DoCustomDrawColumnHeader(TcxCanvas& canvas,
                                                TcxGridColumnHeaderViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawColumnHeader()) OnCustomDrawColumnHeader(this, canvas, viewInfo, done);
  return done;
}

bool TcxGridTableView::DoCustomDrawFooterCell(TcxCanvas& canvas,
                                              TcxGridFooterCellViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawFooterCell()) {
    OnCustomDrawFooterCell(this, canvas, viewInfo, done);
  }
  return done;
}

bool TcxGridTableView::DoCustomDrawGroupCell(TcxCanvas& canvas,
                                             TcxGridGroupCellViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawGroupCell()) {
    OnCustomDrawGroupCell(this, canvas, viewInfo, done);
  }
  return done;
}

bool TcxGridTableView::DoCustomDrawGroupSummaryCell(TcxCanvas& canvas,
                                                    TcxGridGroupSummaryCellViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawGroupSummaryCell()) {
    OnCustomDrawGroupSummaryCell(this, canvas, viewInfo->GetRowViewInfo()->GetGridRecord(),
                                 viewInfo->GetColumn(), viewInfo->GetSummaryItem(), viewInfo, done);
  }
  return done;
}

bool TcxGridTableView::DoCustomDrawIndicatorCell(TcxCanvas& canvas,
                                                 TcxCustomGridIndicatorItemViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawIndicatorCell()) OnCustomDrawIndicatorCell(this, canvas, viewInfo, done);
  return done;
}

void TcxGridTableView::DoLeftPosChanged() { OnLeftPosChanged(this); }

}  // namespace trovana::ui

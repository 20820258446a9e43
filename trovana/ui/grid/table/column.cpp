#include "trovana/ui/grid/table/column.h"

#include <algorithm>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/editors/edit/properties/alignment.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"

namespace trovana::ui {
namespace {

constexpr int kMaxStoredWidth = 32767;

}  // namespace

// TcxGridColumnOptions

TROVANA_DEFINE_CLASS(TcxGridColumnOptions)

void TcxGridColumnOptions::Publish(PropertyTable<Self>& table) {
  table.Expose({"Grouping", "Moving", "ShowCaption", "SortByDisplayText", "Sorting"});
  table.Add("CellMerging", &Self::GetCellMerging, &Self::SetCellMerging).Default(false);
  table.Add("GroupFooters", &Self::GetGroupFooters, &Self::SetGroupFooters).Default(true);
  table.Add("HorzSizing", &Self::GetHorzSizing, &Self::SetHorzSizing).Default(true);
}

void TcxGridColumnOptions::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetCellMerging(other->GetCellMerging());
    SetGroupFooters(other->GetGroupFooters());
    SetHorzSizing(other->GetHorzSizing());
  }
  Inherited::Assign(source);
}

// TcxGridColumnSummary

TROVANA_DEFINE_CLASS(TcxGridColumnSummary)

void TcxGridColumnSummary::Publish(PropertyTable<Self>& table) {
  table.Add("FooterKind", &Self::GetFooterKind, &Self::SetFooterKind).Default(skNone);
  table.Add("FooterFormat", &Self::GetFooterFormat, &Self::SetFooterFormat).Default(L"");
  table.Add("GroupFooterKind", &Self::GetGroupFooterKind, &Self::SetGroupFooterKind)
      .Default(skNone);
  table.Add("GroupFooterFormat", &Self::GetGroupFooterFormat, &Self::SetGroupFooterFormat)
      .Default(L"");
  table.Add("GroupKind", &Self::GetGroupKind, &Self::SetGroupKind).Default(skNone);
  table.Add("GroupFormat", &Self::GetGroupFormat, &Self::SetGroupFormat).Default(L"");
  table
      .Add("SortByGroupFooterSummary", &Self::GetSortByGroupFooterSummary,
           &Self::SetSortByGroupFooterSummary)
      .Default(false);
  table.Add("SortByGroupSummary", &Self::GetSortByGroupSummary, &Self::SetSortByGroupSummary)
      .Default(false);
}

TcxDataSummaryItems* TcxGridColumnSummary::GetSummaryItems(int index) const {
  const TcxCustomGridTableView* view = GetGridView();
  if (!view || !view->GetDataController()) return nullptr;
  TcxDataSummary& summary = view->GetDataController()->GetSummary();
  if (index == kFooter) return &summary.GetFooterSummaryItems();
  return &summary.GetDefaultGroupSummaryItems();
}

TcxSummaryPosition TcxGridColumnSummary::PositionOf(int index) {
  return index == kGroup ? spGroup : spFooter;
}

int TcxGridColumnSummary::GetItemIndex() const { return GetItem()->GetIndex(); }

TcxSummaryKind TcxGridColumnSummary::GetKind(int index) const {
  const TcxDataSummaryItems* items = GetSummaryItems(index);
  return items ? items->GetKindForItem(GetItemIndex(), PositionOf(index)) : skNone;
}

void TcxGridColumnSummary::SetKind(int index, TcxSummaryKind value) {
  if (TcxDataSummaryItems* items = GetSummaryItems(index)) {
    items->SetKindForItem(GetItemIndex(), PositionOf(index), value);
  }
}

std::wstring TcxGridColumnSummary::GetFormat(int index) const {
  const TcxDataSummaryItems* items = GetSummaryItems(index);
  return items ? items->GetFormatForItem(GetItemIndex(), PositionOf(index)) : std::wstring();
}

void TcxGridColumnSummary::SetFormat(int index, const std::wstring& value) {
  if (TcxDataSummaryItems* items = GetSummaryItems(index)) {
    items->SetFormatForItem(GetItemIndex(), PositionOf(index), value);
  }
}

bool TcxGridColumnSummary::GetSortByGroupFooterSummary() const {
  const TcxDataSummaryItems* items = GetSummaryItems(kGroupFooter);
  return items && items->GetSortedForItem(GetItemIndex(), spFooter);
}

void TcxGridColumnSummary::SetSortByGroupFooterSummary(bool value) {
  if (TcxDataSummaryItems* items = GetSummaryItems(kGroupFooter)) {
    items->SetSortedForItem(GetItemIndex(), spFooter, value);
  }
}

bool TcxGridColumnSummary::GetSortByGroupSummary() const {
  const TcxDataSummaryItems* items = GetSummaryItems(kGroup);
  return items && items->GetSortedForItem(GetItemIndex(), spGroup);
}

void TcxGridColumnSummary::SetSortByGroupSummary(bool value) {
  if (TcxDataSummaryItems* items = GetSummaryItems(kGroup)) {
    items->SetSortedForItem(GetItemIndex(), spGroup, value);
  }
}

void TcxGridColumnSummary::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    for (int index : {kFooter, kGroupFooter, kGroup}) {
      SetFormat(index, other->GetFormat(index));
      SetKind(index, other->GetKind(index));
    }
    SetSortByGroupFooterSummary(other->GetSortByGroupFooterSummary());
    SetSortByGroupSummary(other->GetSortByGroupSummary());
  }
  Inherited::Assign(source);
}

// TcxGridColumn

TROVANA_DEFINE_CLASS(TcxGridColumn)

void TcxGridColumn::Publish(PropertyTable<Self>& table) {
  table.Expose({"BestFitMaxWidth", "DateTimeGrouping"});
  table.Add("FooterAlignmentHorz", &Self::GetFooterAlignmentHorz, &Self::SetFooterAlignmentHorz)
      .Stored(&Self::IsFooterAlignmentHorzStored);
  table.Expose("GroupIndex");
  table
      .Add("GroupSummaryAlignment", &Self::GetGroupSummaryAlignment,
           &Self::SetGroupSummaryAlignment)
      .Stored(&Self::IsGroupSummaryAlignmentStored);
  table.Expose({"HeaderAlignmentHorz", "HeaderAlignmentVert"});
  table.Add("HeaderGlyph", &Self::GetHeaderGlyph, &Self::SetHeaderGlyph)
      .Stored(&Self::IsHeaderGlyphStored);
  table
      .Add("HeaderGlyphAlignmentHorz", &Self::GetHeaderGlyphAlignmentHorz,
           &Self::SetHeaderGlyphAlignmentHorz)
      .Default(taLeftJustify);
  table
      .Add("HeaderGlyphAlignmentVert", &Self::GetHeaderGlyphAlignmentVert,
           &Self::SetHeaderGlyphAlignmentVert)
      .Default(vaCenter);
  table.Expose({"MinWidth", "Options", "SortIndex", "SortOrder", "Styles"});
  // The summaries are written with the data controller's summary items; written here too, they
  // would be made a second time when the form is read.
  table.Add("Summary", &Self::GetSummary, &Self::SetSummary).Stored(false);
  table.Expose({"VisibleForCustomization", "Width", "OnInitGroupingDateRanges"});
  table.Add("OnCompareRowValuesForCellMerging", &Self::OnCompareRowValuesForCellMerging);
  table.Add("OnCompareValuesForCellMerging", &Self::OnCompareValuesForCellMerging);
  table.Add("OnCustomDrawFooterCell", &Self::OnCustomDrawFooterCell);
  table.Add("OnCustomDrawGroupSummaryCell", &Self::OnCustomDrawGroupSummaryCell);
  table.Add("OnCustomDrawHeader", &Self::OnCustomDrawHeader);
  table.Add("OnHeaderClick", &Self::OnHeaderClick);
}

TcxGridTableView* TcxGridColumn::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridTableController* TcxGridColumn::GetController() const {
  TcxGridTableView* view = GetGridView();
  return view ? view->GetController() : nullptr;
}

TcxGridColumnStyles* TcxGridColumn::GetStyles() const {
  return static_cast<TcxGridColumnStyles*>(Inherited::GetStyles());
}

void TcxGridColumn::SetStyles(const TcxGridColumnStyles* value) { Inherited::SetStyles(value); }

// Sub-objects

void TcxGridColumn::CreateSubClasses() {
  Inherited::CreateSubClasses();
  FHeaderGlyph = New<TBitmap>();
  FHeaderGlyph->OnChange = [this](TObject*) { Changed(gcsLayout); };
  FSummary = GetSummaryClass().New(this);
}

void TcxGridColumn::DestroySubClasses() {
  FSummary = nullptr;
  FHeaderGlyph = nullptr;
  Inherited::DestroySubClasses();
}

void TcxGridColumn::Destroy() {
  if (FSelected) {
    if (TcxGridTableController* controller = GetController()) controller->UnselectColumn(this);
  }
  SetIsPreview(false);
  Inherited::Destroy();
}

ClassRef<TcxCustomGridTableItemOptions> TcxGridColumn::GetOptionsClass() const {
  return ClassOf<TcxGridColumnOptions>();
}

ClassRef<TcxCustomGridTableItemStyles> TcxGridColumn::GetStylesClass() const {
  return ClassOf<TcxGridColumnStyles>();
}

ClassRef<TcxGridColumnSummary> TcxGridColumn::GetSummaryClass() const {
  return ClassOf<TcxGridColumnSummary>();
}

// Alignments and glyph

TAlignment TcxGridColumn::GetEditorAlignment() const {
  const TcxCustomEditProperties* properties = GetProperties();
  return properties ? properties->GetAlignment()->GetHorz() : taLeftJustify;
}

TAlignment TcxGridColumn::GetFooterAlignmentHorz() const {
  return FIsFooterAlignmentHorzAssigned ? FFooterAlignmentHorz : GetEditorAlignment();
}

void TcxGridColumn::SetFooterAlignmentHorz(TAlignment value) {
  if (value == GetFooterAlignmentHorz() && !IsLoading()) return;
  FFooterAlignmentHorz = value;
  FIsFooterAlignmentHorzAssigned = true;
  Changed(gcsLayout);
}

bool TcxGridColumn::IsFooterAlignmentHorzStored() const {
  return FIsFooterAlignmentHorzAssigned && FFooterAlignmentHorz != GetEditorAlignment();
}

TAlignment TcxGridColumn::GetGroupSummaryAlignment() const {
  return FIsGroupSummaryAlignmentAssigned ? FGroupSummaryAlignment : GetEditorAlignment();
}

void TcxGridColumn::SetGroupSummaryAlignment(TAlignment value) {
  if (value == GetGroupSummaryAlignment() && !IsLoading()) return;
  FGroupSummaryAlignment = value;
  FIsGroupSummaryAlignmentAssigned = true;
  Changed(gcsLayout);
}

bool TcxGridColumn::IsGroupSummaryAlignmentStored() const {
  return FIsGroupSummaryAlignmentAssigned && FGroupSummaryAlignment != GetEditorAlignment();
}

void TcxGridColumn::SetHeaderGlyph(const TBitmap* value) { FHeaderGlyph->Assign(value); }

bool TcxGridColumn::IsHeaderGlyphStored() const { return !FHeaderGlyph->IsEmpty(); }

void TcxGridColumn::SetHeaderGlyphAlignmentHorz(TAlignment value) {
  if (value == FHeaderGlyphAlignmentHorz) return;
  FHeaderGlyphAlignmentHorz = value;
  Changed(gcsLayout);
}

void TcxGridColumn::SetHeaderGlyphAlignmentVert(TcxAlignmentVert value) {
  if (value == FHeaderGlyphAlignmentVert) return;
  FHeaderGlyphAlignmentVert = value;
  Changed(gcsLayout);
}

// Selection and preview

void TcxGridColumn::SetSelected(bool value) {
  if (value == FSelected) return;
  TcxGridTableController* controller = GetController();
  if (!controller) {
    FSelected = value;
  } else if (value) {
    controller->SelectColumn(this);
  } else {
    controller->UnselectColumn(this);
  }
}

bool TcxGridColumn::IsPreview() const {
  TcxGridTableView* view = GetGridView();
  return view && view->GetPreview() && view->GetPreview()->GetColumn() == this;
}

void TcxGridColumn::SetIsPreview(bool value) {
  TcxGridTableView* view = GetGridView();
  if (!view || !view->GetPreview()) return;
  if (value) {
    view->GetPreview()->SetColumn(this);
  } else if (IsPreview()) {
    view->GetPreview()->SetColumn(nullptr);
  }
}

// Grouping

bool TcxGridColumn::HideOnGrouping() const {
  const TcxGridTableView* view = GetGridView();
  return view && view->GetOptionsCustomize()->GetColumnHidingOnGrouping();
}

void TcxGridColumn::GroupBy(int groupIndex, bool showAfterUngrouping) {
  if (!CanGroup()) return;
  const bool wasVisible = GetWasVisibleBeforeGrouping();
  // The regrouping's handlers may free the column, with its view.
  const Link<TcxGridColumn> alive(this);
  SetGroupIndex(groupIndex);
  if (!alive) return;
  if (groupIndex == -1) {
    if (showAfterUngrouping && GetShowAfterUngrouping() && wasVisible) SetVisible(true);
  } else if (HideOnGrouping() && CanBeMoved()) {
    SetVisible(false);
  }
}

// Cell merging

bool TcxGridColumn::AreCellMergingValuesEqual(TcxGridDataRow* row1,
                                              TcxCustomEditProperties* properties1,
                                              const Variant& value1, TcxGridDataRow* row2,
                                              TcxCustomEditProperties* properties2,
                                              const Variant& value2) {
  bool areEqual =
      properties1 == properties2 && properties1 && properties1->AreEditValuesEqual(value1, value2);
  OnCompareValuesForCellMerging(this, properties1, value1, properties2, value2, areEqual);
  OnCompareRowValuesForCellMerging(this, row1, properties1, value1, row2, properties2, value2,
                                   areEqual);
  return areEqual;
}

bool TcxGridColumn::CanCellMerging() const {
  const TcxGridTableView* view = GetGridView();
  return GetOptions()->GetCellMerging() && view && view->CanCellMerging();
}

bool TcxGridColumn::CanShowGroupFooters() const { return GetOptions()->GetGroupFooters(); }

// Widths

bool TcxGridColumn::GetVisible() const { return Inherited::GetVisible() && !IsPreview(); }

bool TcxGridColumn::GetVisibleForCustomization() const {
  return Inherited::GetVisibleForCustomization() && !IsPreview();
}

bool TcxGridColumn::IsVisibleStored() const { return Inherited::IsVisibleStored() && !IsPreview(); }

bool TcxGridColumn::IsVisibleForCustomizationStored() const {
  return Inherited::IsVisibleForCustomizationStored() && !IsPreview();
}

bool TcxGridColumn::HasFixedWidth() const { return !GetOptions()->GetHorzSizing(); }

bool TcxGridColumn::CanChangeWidth() const {
  const TcxGridTableView* view = GetGridView();
  return Inherited::CanChangeWidth() && view && view->GetOptionsCustomize()->GetColumnHorzSizing();
}

void TcxGridColumn::ApplyAutoWidths() {
  TcxGridTableView* view = GetGridView();
  if (!view || !view->GetOptionsView()->GetColumnAutoWidth()) return;
  if (TcxGridTableViewInfo* viewInfo = view->GetViewInfo()) {
    if (TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo())
      header->ApplyWidthsToColumns();
  }
}

void TcxGridColumn::ForceWidth(int width) {
  ApplyAutoWidths();
  Inherited::ForceWidth(width);
  ApplyAutoWidths();
  Changed(gcsSize);
}

bool TcxGridColumn::IsWidthForced() const {
  if (Inherited::IsWidthForced()) return true;
  TcxGridTableView* view = GetGridView();
  if (!view || !view->GetForcingWidthItem()) return false;
  TcxGridTableController* controller = view->GetController();
  return controller && controller->IsFixedDuringForcedWidth(const_cast<Self*>(this));
}

void TcxGridColumn::NotifySizeChanged(bool fireEvents) {
  Inherited::NotifySizeChanged(fireEvents);
  if (fireEvents && GetGridView()) GetGridView()->DoColumnSizeChanged(this);
}

int TcxGridColumn::CalculateBestFitWidth() {
  int width = Inherited::CalculateBestFitWidth();
  TcxGridTableView* view = GetGridView();
  if (!view) return width;
  TcxGridTableViewInfo* viewInfo = view->GetViewInfo();
  if (!viewInfo) return width;
  const TcxBorders borders = viewInfo->GetCellBorders(IsMostRight(), false);
  for (TcxBorder side : {bLeft, bRight}) {
    if (borders.Contains(side)) width += viewInfo->GetGridLineWidth();
  }
  if (GetVisibleIndex() == -1 || !view->GetIsVisible()) return width;
  if (view->GetOptionsView()->GetHeader()) {
    if (TcxGridHeaderViewInfo* header = viewInfo->GetHeaderViewInfo()) {
      width = std::max(width, header->GetItem(GetVisibleIndex())->GetBestFitWidth());
    }
  }
  if (view->GetOptionsView()->GetFooter()) {
    if (TcxGridFooterViewInfo* footer = viewInfo->GetFooterViewInfo()) {
      width = std::max(width, footer->GetColumnBestFitWidth(this));
    }
  }
  if (TcxGridRowsViewInfo* rows = viewInfo->GetRowsViewInfo()) {
    for (int index = 0; index < rows->GetCount(); ++index) {
      TcxCustomGridRowViewInfo* row = rows->GetRowViewInfo(index);
      if (row && row->GetFootersViewInfo()) {
        width = std::max(width, row->GetFootersViewInfo()->GetCellBestFitWidth(this));
      }
    }
  }
  return width;
}

// Focus and editing

bool TcxGridColumn::IsFilterRowFocused() const {
  const TcxGridTableController* controller = GetController();
  return controller && controller->IsFilterRowFocused();
}

bool TcxGridColumn::CanFocus(TcxCustomGridRecord* record) const {
  const TcxGridTableView* view = GetGridView();
  if (view && record) {
    const TcxGridViewData* data = view->GetViewData();
    if (data && data->GetFilterRow() && record == data->GetFilterRow()) {
      return IsShown() && CanFilter(false);
    }
  }
  return Inherited::CanFocus(record);
}

bool TcxGridColumn::CanStartEditing() const {
  if (IsFilterRowFocused()) {
    const TcxGridTableController* controller = GetController();
    return CanFocus(controller->GetFocusedRecord()) && GetFocusedCellViewInfo();
  }
  return Inherited::CanStartEditing() && !CanCellMerging();
}

void TcxGridColumn::MakeFocused() {
  TcxGridTableController* controller = GetController();
  if (controller && !IsFocused()) {
    TcxGridTableView* view = GetGridView();
    const UpdateLock<TcxCustomGridView> lock(*view);
    controller->ClearColumnSelection();
    SetSelected(true);
    controller->SetSelectionAnchorColumn(this);
  }
  Inherited::MakeFocused();
}

bool TcxGridColumn::UsesFilterRowWildcard() const {
  const TcxGridTableView* view = GetGridView();
  if (view->GetFilterRow()->GetApplyChanges() != fracImmediately) return false;
  const TcxCustomEditProperties* properties = GetProperties();
  if (!properties) return false;
  TcxCustomFilterEditHelperClass helper =
      FilterEditsController().LookupHelper(properties->ClassType());
  return helper &&
         helper
             ->GetAllowedOperators(properties,
                                   GetDataController()->GetItemValueTypeClass(GetIndex()), false)
             .Contains(fokLike);
}

Variant TcxGridColumn::GetEditValue() {
  if (!IsFilterRowFocused()) return Inherited::GetEditValue();
  Variant value = GetGridView()->GetViewData()->GetFilterRow()->GetValue(GetIndex());
  if (UsesFilterRowWildcard()) GetController()->RemovePercentWildcard(value);
  return value;
}

void TcxGridColumn::SetEditValue(const Variant& value) {
  if (!IsFilterRowFocused()) {
    Inherited::SetEditValue(value);
    return;
  }
  Variant copy = value;
  if (UsesFilterRowWildcard()) GetController()->AddPercentWildcard(copy);
  // The filter changes, and its change handler may free the column or its view.
  const Link<TcxGridTableView> view(GetGridView());
  const KeepAlive pin(this);
  view->GetViewData()->GetFilterRow()->SetValue(GetIndex(), copy);
  if (!view || pin.IsFreed()) return;
  const auto* editing =
      static_cast<const TcxGridTableEditingController*>(GetController()->GetEditingController());
  if (!editing->IsApplyingFilterImmediately()) view->GetFiltering()->AddFilterToMRUItems();
}

// Events

bool TcxGridColumn::DoCustomDrawFooterCell(TcxCanvas& canvas, TcxGridFooterCellViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawFooterCell()) OnCustomDrawFooterCell(GetGridView(), canvas, viewInfo, done);
  return done;
}

bool TcxGridColumn::DoCustomDrawGroupSummaryCell(TcxCanvas& canvas,
                                                 TcxGridGroupSummaryCellViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawGroupSummaryCell()) {
    OnCustomDrawGroupSummaryCell(this, canvas, viewInfo->GetRowViewInfo()->GetGridRecord(), this,
                                 viewInfo->GetSummaryItem(), viewInfo, done);
  }
  return done;
}

bool TcxGridColumn::DoCustomDrawHeader(TcxCanvas& canvas, TcxGridColumnHeaderViewInfo* viewInfo) {
  bool done = false;
  if (HasCustomDrawHeader()) OnCustomDrawHeader(GetGridView(), canvas, viewInfo, done);
  return done;
}

void TcxGridColumn::DoHeaderClick() {
  // A handler may free the column or its view.
  const Link<TcxGridTableView> view(GetGridView());
  const KeepAlive pin(this);
  OnHeaderClick(this);
  if (view && !pin.IsFreed()) view->DoColumnHeaderClick(this);
}

// Stored settings

bool TcxGridColumn::GetStoredProperties(std::vector<std::wstring>& names) {
  names.push_back(L"GroupIndex");
  names.push_back(L"Width");
  return Inherited::GetStoredProperties(names);
}

void TcxGridColumn::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (name == L"Width") {
    value = GetWidth();
  } else if (name == L"GroupIndex") {
    value = GetGroupIndex();
  } else {
    Inherited::GetStoredPropertyValue(name, value);
  }
}

void TcxGridColumn::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (name == L"Width") {
    // A store is read as found: a width that no screen holds is damage, and would overflow the
    // sums of the layout.
    const int width = value.ToInteger();
    if (width >= 0 && width <= kMaxStoredWidth) SetWidth(width);
  } else if (name == L"GroupIndex") {
    // A position that no column can have is left alone.
    const int index = value.ToInteger();
    if (index >= -1 && index < GetGridView()->GetColumnCount()) SetGroupIndex(index);
  } else {
    Inherited::SetStoredPropertyValue(name, value);
  }
}

void TcxGridColumn::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    // The copied alignments count as set, also where they equal what the editor gives now.
    SetFooterAlignmentHorz(other->GetFooterAlignmentHorz());
    FFooterAlignmentHorz = other->GetFooterAlignmentHorz();
    FIsFooterAlignmentHorzAssigned = true;
    SetGroupSummaryAlignment(other->GetGroupSummaryAlignment());
    FGroupSummaryAlignment = other->GetGroupSummaryAlignment();
    FIsGroupSummaryAlignmentAssigned = true;
    SetHeaderGlyph(other->GetHeaderGlyph());
    SetHeaderGlyphAlignmentHorz(other->GetHeaderGlyphAlignmentHorz());
    SetHeaderGlyphAlignmentVert(other->GetHeaderGlyphAlignmentVert());
    SetSummary(other->GetSummary());
    OnCompareRowValuesForCellMerging = other->OnCompareRowValuesForCellMerging;
    OnCompareValuesForCellMerging = other->OnCompareValuesForCellMerging;
    OnCustomDrawFooterCell = other->OnCustomDrawFooterCell;
    OnCustomDrawGroupSummaryCell = other->OnCustomDrawGroupSummaryCell;
    OnCustomDrawHeader = other->OnCustomDrawHeader;
    OnHeaderClick = other->OnHeaderClick;
  }
  Inherited::Assign(source);
}

}  // namespace trovana::ui

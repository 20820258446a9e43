#include "trovana/ui/grid/records/options/table_options.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

TcxCustomGridTableView* TableViewOf(const TcxCustomGridOptions& options) {
  return static_cast<TcxCustomGridTableView*>(options.GetGridView());
}

}  // namespace

// TcxCustomGridTableOptionsBehavior

TROVANA_DEFINE_CLASS(TcxCustomGridTableOptionsBehavior)

void TcxCustomGridTableOptionsBehavior::Publish(PropertyTable<Self>& table) {
  table.Offer("AlwaysShowEditor", &Self::GetAlwaysShowEditor, &Self::SetAlwaysShowEditor)
      .Default(false);
  table
      .Offer("BestFitMaxRecordCount", &Self::GetBestFitMaxRecordCount,
             &Self::SetBestFitMaxRecordCount)
      .Default(0);
  table.Offer("CellHints", &Self::GetCellHints, &Self::SetCellHints).Default(false);
  table
      .Offer("CopyCaptionsToClipboard", &Self::GetCopyCaptionsToClipboard,
             &Self::SetCopyCaptionsToClipboard)
      .Default(true);
  table.Offer("DragDropText", &Self::GetDragDropText, &Self::SetDragDropText).Default(false);
  table.Offer("DragFocusing", &Self::GetDragFocusing, &Self::SetDragFocusing).Default(dfNone);
  table.Offer("DragHighlighting", &Self::GetDragHighlighting, &Self::SetDragHighlighting)
      .Default(true);
  table.Offer("DragOpening", &Self::GetDragOpening, &Self::SetDragOpening).Default(true);
  table.Offer("DragScrolling", &Self::GetDragScrolling, &Self::SetDragScrolling).Default(true);
  table.Offer("FocusCellOnCycle", &Self::GetFocusCellOnCycle, &Self::SetFocusCellOnCycle)
      .Default(false);
  table.Offer("FocusCellOnTab", &Self::GetFocusCellOnTab, &Self::SetFocusCellOnTab).Default(false);
  table
      .Offer("FocusFirstCellOnNewRecord", &Self::GetFocusFirstCellOnNewRecord,
             &Self::SetFocusFirstCellOnNewRecord)
      .Default(false);
  table.Offer("GoToNextCellOnEnter", &Self::GetGoToNextCellOnEnter, &Self::SetGoToNextCellOnEnter)
      .Default(false);
  table.Offer("ImmediateEditor", &Self::GetImmediateEditor, &Self::SetImmediateEditor)
      .Default(true);
  table.Offer("IncSearch", &Self::GetIncSearch, &Self::SetIncSearch).Default(false);
  table.Offer("IncSearchItem", &Self::GetIncSearchItem, &Self::SetIncSearchItem);
  table.Offer("NavigatorHints", &Self::GetNavigatorHints, &Self::SetNavigatorHints).Default(false);
  table.Offer("PullFocusing", &Self::GetPullFocusing, &Self::SetPullFocusing).Default(false);
}

void TcxCustomGridTableOptionsBehavior::SetFocusCellOnTab(bool value) {
  if (value == FFocusCellOnTab) return;
  FFocusCellOnTab = value;
  if (TcxGridSite* site = GetGridView()->GetSite()) {
    TcxWantedKeys keys = site->GetWantedKeys();
    if (value) {
      keys.Include(wkTab);
    } else {
      keys.Exclude(wkTab);
    }
    site->SetWantedKeys(keys);
  }
  Changed(gcsProperty);
}

void TcxCustomGridTableOptionsBehavior::SetIncSearch(bool value) {
  if (value == FIncSearch) return;
  if (!value) {
    if (TcxCustomGridTableController* controller = TableViewOf(*this)->GetController()) {
      controller->CancelIncSearching();
    }
  }
  FIncSearch = value;
  Changed(gcsProperty);
}

void TcxCustomGridTableOptionsBehavior::SetIncSearchItem(TcxCustomGridTableItem* value) {
  if (value == FIncSearchItem.get()) return;
  FIncSearchItem = value;
  Changed(gcsProperty);
}

void TcxCustomGridTableOptionsBehavior::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableOptionsBehavior*>(source)) {
    SetAlwaysShowEditor(other->GetAlwaysShowEditor());
    SetBestFitMaxRecordCount(other->GetBestFitMaxRecordCount());
    SetCellHints(other->GetCellHints());
    SetCopyCaptionsToClipboard(other->GetCopyCaptionsToClipboard());
    SetDragDropText(other->GetDragDropText());
    SetDragFocusing(other->GetDragFocusing());
    SetDragHighlighting(other->GetDragHighlighting());
    SetDragOpening(other->GetDragOpening());
    SetDragScrolling(other->GetDragScrolling());
    SetFocusCellOnCycle(other->GetFocusCellOnCycle());
    SetFocusCellOnTab(other->GetFocusCellOnTab());
    SetFocusFirstCellOnNewRecord(other->GetFocusFirstCellOnNewRecord());
    SetGoToNextCellOnEnter(other->GetGoToNextCellOnEnter());
    SetImmediateEditor(other->GetImmediateEditor());
    SetIncSearch(other->GetIncSearch());
    // An item of another view stays there; a clone finds its own of the same index.
    TcxCustomGridTableItem* item = other->GetIncSearchItem();
    if (item && item->GetGridView() != GetGridView()) {
      item = TableViewOf(*this)->GetItem(item->GetIndex());
    }
    SetIncSearchItem(item);
    SetNavigatorHints(other->GetNavigatorHints());
    SetPullFocusing(other->GetPullFocusing());
  }
  Inherited::Assign(source);
}

// TcxCustomGridTableOptionsCustomize

TROVANA_DEFINE_CLASS(TcxCustomGridTableOptionsCustomize)

void TcxCustomGridTableOptionsCustomize::Publish(PropertyTable<Self>& table) {
  table.Offer("ColumnFiltering", &Self::GetColumnFiltering, &Self::SetColumnFiltering)
      .Default(true);
  table.Offer("ColumnGrouping", &Self::GetColumnGrouping, &Self::SetColumnGrouping).Default(true);
  table.Offer("ColumnHiding", &Self::GetColumnHiding, &Self::SetColumnHiding).Default(false);
  table.Offer("ColumnMoving", &Self::GetColumnMoving, &Self::SetColumnMoving).Default(true);
  table.Offer("ColumnSorting", &Self::GetColumnSorting, &Self::SetColumnSorting).Default(true);
  table
      .Offer("ColumnsQuickCustomization", &Self::GetColumnsQuickCustomization,
             &Self::SetColumnsQuickCustomization)
      .Default(false);
  table
      .Offer("ColumnsQuickCustomizationMaxDropDownCount",
             &Self::GetColumnsQuickCustomizationMaxDropDownCount,
             &Self::SetColumnsQuickCustomizationMaxDropDownCount)
      .Default(0);
  table
      .Offer("ColumnsQuickCustomizationReordering", &Self::GetColumnsQuickCustomizationReordering,
             &Self::SetColumnsQuickCustomizationReordering)
      .Default(qcrDefault);
}

bool TcxCustomGridTableOptionsCustomize::CanReorderInQuickCustomization() const {
  if (GetGridView()->IsDesigning()) return true;
  switch (FColumnsQuickCustomizationReordering) {
    case qcrEnabled:
      return true;
    case qcrDefault:
      return FColumnMoving;
    default:
      return false;
  }
}

void TcxCustomGridTableOptionsCustomize::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableOptionsCustomize*>(source)) {
    SetColumnFiltering(other->GetColumnFiltering());
    SetColumnGrouping(other->GetColumnGrouping());
    SetColumnHiding(other->GetColumnHiding());
    SetColumnMoving(other->GetColumnMoving());
    SetColumnSorting(other->GetColumnSorting());
    SetColumnsQuickCustomization(other->GetColumnsQuickCustomization());
    SetColumnsQuickCustomizationMaxDropDownCount(
        other->GetColumnsQuickCustomizationMaxDropDownCount());
    SetColumnsQuickCustomizationReordering(other->GetColumnsQuickCustomizationReordering());
  }
  Inherited::Assign(source);
}

// TcxCustomGridTableOptionsData

TROVANA_DEFINE_CLASS(TcxCustomGridTableOptionsData)

void TcxCustomGridTableOptionsData::Publish(PropertyTable<Self>& table) {
  table.Offer("Appending", &Self::GetAppending, &Self::SetAppending).Default(false);
  table.Offer("CancelOnExit", &Self::GetCancelOnExit, &Self::SetCancelOnExit).Default(true);
  table.Offer("Deleting", &Self::GetDeleting, &Self::SetDeleting).Default(true);
  table
      .Offer("DeletingConfirmation", &Self::GetDeletingConfirmation, &Self::SetDeletingConfirmation)
      .Default(true);
  table.Offer("Editing", &Self::GetEditing, &Self::SetEditing).Default(true);
  table.Offer("Inserting", &Self::GetInserting, &Self::SetInserting).Default(true);
}

void TcxCustomGridTableOptionsData::SetDeleting(bool value) {
  if (value == FDeleting) return;
  FDeleting = value;
  RefreshNavigatorsAndChange(gcsProperty);
}

void TcxCustomGridTableOptionsData::SetEditing(bool value) {
  if (value == FEditing) return;
  FEditing = value;
  TcxCustomGridTableView* view = TableViewOf(*this);
  if (!value) {
    if (TcxGridEditingController* editing = view->GetEditingController()) {
      editing->SetEditingItem(nullptr);
    }
  }
  RefreshNavigatorsAndChange(gcsLayout);
}

void TcxCustomGridTableOptionsData::SetInserting(bool value) {
  if (value == FInserting) return;
  FInserting = value;
  RefreshNavigatorsAndChange(gcsProperty);
}

// The navigator's buttons ask the records whether they may take the focus, and that handler may
// free the view, and these options with it.
void TcxCustomGridTableOptionsData::RefreshNavigatorsAndChange(TcxGridChangeScope scope) {
  const Link<TcxCustomGridTableOptionsData> alive(this);
  TableViewOf(*this)->RefreshNavigators();
  if (alive) Changed(scope);
}

void TcxCustomGridTableOptionsData::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableOptionsData*>(source)) {
    // Deleting, Editing and Inserting refresh the navigator, whose handler may free the view.
    const Link<TcxCustomGridTableOptionsData> alive(this);
    SetAppending(other->GetAppending());
    SetCancelOnExit(other->GetCancelOnExit());
    SetDeleting(other->GetDeleting());
    if (!alive) return;
    SetDeletingConfirmation(other->GetDeletingConfirmation());
    SetEditing(other->GetEditing());
    if (!alive) return;
    SetInserting(other->GetInserting());
    if (!alive) return;
  }
  Inherited::Assign(source);
}

// TcxCustomGridTableOptionsSelection

TROVANA_DEFINE_CLASS(TcxCustomGridTableOptionsSelection)

void TcxCustomGridTableOptionsSelection::Publish(PropertyTable<Self>& table) {
  table.Offer("CellSelect", &Self::GetCellSelect, &Self::SetCellSelect).Default(true);
  table.Offer("HideFocusRectOnExit", &Self::GetHideFocusRectOnExit, &Self::SetHideFocusRectOnExit)
      .Default(true);
  // A second name of the same setting, which a form may use; it is never written.
  table.Offer("HideFocusRect", &Self::GetHideFocusRectOnExit, &Self::SetHideFocusRectOnExit)
      .Stored(false);
  table.Offer("HideSelection", &Self::GetHideSelection, &Self::SetHideSelection).Default(false);
  table.Offer("InvertSelect", &Self::GetInvertSelect, &Self::SetInvertSelect)
      .Stored(&Self::IsInvertSelectStored);
  table.Offer("MultiSelect", &Self::GetMultiSelect, &Self::SetMultiSelect)
      .Stored(&Self::IsMultiSelectStored);
  table
      .Offer("UnselectFocusedRecordOnExit", &Self::GetUnselectFocusedRecordOnExit,
             &Self::SetUnselectFocusedRecordOnExit)
      .Default(true);
}

void TcxCustomGridTableOptionsSelection::SetCellSelect(bool value) {
  if (value == FCellSelect) return;
  FCellSelect = value;
  if (TcxCustomGridTableController* controller = TableViewOf(*this)->GetController()) {
    if (value) {
      controller->FocusFirstItem();
    } else {
      controller->SetFocusedItem(nullptr);
    }
  }
  Changed(gcsProperty);
}

void TcxCustomGridTableOptionsSelection::SetInvertSelect(bool value) {
  ChangeValue(FInvertSelect, value, gcsLayout);
}

bool TcxCustomGridTableOptionsSelection::GetMultiSelect() const {
  const TcxCustomDataController* dataController = GetGridView()->GetDataController();
  return dataController && dataController->GetMultiSelect();
}

void TcxCustomGridTableOptionsSelection::SetMultiSelect(bool value) {
  if (value == GetMultiSelect()) return;
  GetGridView()->GetDataController()->SetMultiSelect(value);
  Changed(gcsProperty);
}

void TcxCustomGridTableOptionsSelection::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableOptionsSelection*>(source)) {
    SetCellSelect(other->GetCellSelect());
    SetHideFocusRectOnExit(other->GetHideFocusRectOnExit());
    SetHideSelection(other->GetHideSelection());
    SetInvertSelect(other->GetInvertSelect());
    SetMultiSelect(other->GetMultiSelect());
    SetUnselectFocusedRecordOnExit(other->GetUnselectFocusedRecordOnExit());
  }
  Inherited::Assign(source);
}

// TcxCustomGridTableOptionsView

TROVANA_DEFINE_CLASS(TcxCustomGridTableOptionsView)

void TcxCustomGridTableOptionsView::Publish(PropertyTable<Self>& table) {
  table.Offer("CellAutoHeight", &Self::GetCellAutoHeight, &Self::SetCellAutoHeight).Default(false);
  table.Offer("CellEndEllipsis", &Self::GetCellEndEllipsis, &Self::SetCellEndEllipsis)
      .Default(false);
  table
      .Offer("CellTextMaxLineCount", &Self::GetCellTextMaxLineCount, &Self::SetCellTextMaxLineCount)
      .Default(0);
  table.Offer("FocusRect", &Self::GetFocusRect, &Self::SetFocusRect).Default(true);
  table.Offer("HeaderAutoHeight", &Self::GetHeaderAutoHeight, &Self::SetHeaderAutoHeight)
      .Default(false);
  table.Offer("HeaderEndEllipsis", &Self::GetHeaderEndEllipsis, &Self::SetHeaderEndEllipsis)
      .Default(false);
  table.Offer("Navigator", &Self::GetNavigator, &Self::SetNavigator).Default(false);
  table.Offer("NavigatorOffset", &Self::GetNavigatorOffset, &Self::SetNavigatorOffset)
      .Default(kDefaultNavigatorOffset);
  table
      .Offer("NoDataToDisplayInfoText", &Self::GetNoDataToDisplayInfoText,
             &Self::SetNoDataToDisplayInfoText)
      .Stored(&Self::IsInfoTextStored);
  table.Offer("ShowEditButtons", &Self::GetShowEditButtons, &Self::SetShowEditButtons)
      .Default(gsebNever);
  table
      .Offer("ShowColumnFilterButtons", &Self::GetShowColumnFilterButtons,
             &Self::SetShowColumnFilterButtons)
      .Default(sfbWhenSelected);
}

// The text as the program carries it, before any translation.
std::wstring TcxCustomGridTableOptionsView::GetDefaultInfoText() {
  return scxGridNoDataInfoText.Text;
}

void TcxCustomGridTableOptionsView::SetHeaderAutoHeight(bool value) {
  if (value == FHeaderAutoHeight) return;
  FHeaderAutoHeight = value;
  HeaderAutoHeightChanged();
}

std::wstring TcxCustomGridTableOptionsView::GetNoDataToDisplayText() const {
  return IsInfoTextStored() ? FNoDataToDisplayInfoText
                            : cxGetLocalizedResString(scxGridNoDataInfoText);
}

void TcxCustomGridTableOptionsView::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableOptionsView*>(source)) {
    SetCellAutoHeight(other->GetCellAutoHeight());
    SetCellEndEllipsis(other->GetCellEndEllipsis());
    SetCellTextMaxLineCount(other->GetCellTextMaxLineCount());
    SetFocusRect(other->GetFocusRect());
    SetHeaderAutoHeight(other->GetHeaderAutoHeight());
    SetHeaderEndEllipsis(other->GetHeaderEndEllipsis());
    SetNavigator(other->GetNavigator());
    SetNavigatorOffset(other->GetNavigatorOffset());
    SetNoDataToDisplayInfoText(other->GetNoDataToDisplayInfoText());
    SetShowEditButtons(other->GetShowEditButtons());
    SetShowColumnFilterButtons(other->GetShowColumnFilterButtons());
  }
  Inherited::Assign(source);
}

}  // namespace trovana::ui

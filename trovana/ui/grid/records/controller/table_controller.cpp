#include "trovana/ui/grid/records/controller/table_controller.h"

#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/search/incremental_search.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/controls/message_dialog.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableController)

// TcxGridDragOpenInfoExpand

TcxGridDragOpenInfoExpand::TcxGridDragOpenInfoExpand(TcxCustomGridRecord* record)
    : FGridRecord(record) {}

bool TcxGridDragOpenInfoExpand::IsSameTarget(const TcxCustomGridDragOpenInfo& other) const {
  return TcxCustomGridDragOpenInfo::IsSameTarget(other) &&
         static_cast<const TcxGridDragOpenInfoExpand&>(other).FGridRecord.get() ==
             FGridRecord.get();
}

void TcxGridDragOpenInfoExpand::OpenTarget() {
  if (FGridRecord) FGridRecord->ExpandRecord(false);
}

namespace {

// Keys that have no name of their own among the virtual key codes.
constexpr WORD kKeyBackspace = VK_BACK;
constexpr WORD kKeyA = 'A';
constexpr WORD kKeyC = 'C';

// The drag image of records: a strip of focus frames at the left, then the text with a margin.
constexpr int kDragImageFrameIndent = 25;
constexpr int kDragImageFrameCount = 3;
constexpr int kDragImageTextMargin = 5;

bool IsExactly(TShiftState shift, TShiftKey key) { return shift == TShiftState{key}; }

// The modifier keys of a shift state, without the buttons and the double click.
TShiftState ModifiersOf(TShiftState shift) {
  TShiftState result;
  for (TShiftKey key : {ssShift, ssAlt, ssCtrl, ssTouch}) {
    if (shift.Contains(key)) result.Include(key);
  }
  return result;
}

IcxGridItemServices* GridServicesOf(TcxCustomDataController* controller) {
  return dynamic_cast<IcxGridItemServices*>(controller);
}

TcxCustomGridRecord* RecordOf(TcxCustomGridHitTest* hitTest) {
  auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest);
  return recordHitTest ? recordHitTest->GetGridRecord() : nullptr;
}

}  // namespace

// Life

void TcxCustomGridTableController::Create(TcxCustomGridView* gridView) {
  Inherited::Create(gridView);
  FEditingController = GetEditingControllerClass().New(this);
}

void TcxCustomGridTableController::Destroy() {
  StopPullFocusing();
  StopDragScrolling();
  StopScrollTimer();
  FGridModeBufferCountUpdateTimer.reset();
  FItemsCustomizationPopup.reset();
  FFilterPopup.reset();
  FFilterMRUItemsPopup.reset();
  FEditingController.reset();
  Inherited::Destroy();
}

TcxCustomGridTableView* TcxCustomGridTableController::GetGridView() const {
  return static_cast<TcxCustomGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridTableViewData* TcxCustomGridTableController::GetViewData() const {
  return GetGridView()->GetViewData();
}

TcxCustomGridTableViewInfo* TcxCustomGridTableController::GetViewInfo() const {
  return GetGridView()->GetViewInfo();
}

TcxCustomGridTableController* TcxCustomGridTableController::GetMasterController() const {
  TcxCustomGridView* master = GetGridView()->GetMasterGridView();
  return master ? dynamic_cast<TcxCustomGridTableController*>(master->GetController()) : nullptr;
}

int TcxCustomGridTableController::RecordIndexOf(const TcxCustomGridRecord* record) {
  return record ? record->GetIndex() : -1;
}

void TcxCustomGridTableController::SetPressedCell(TcxGridTableDataCellViewInfo* cell) {
  FPressedCell = cell;
}

ClassRef<TcxGridEditingController> TcxCustomGridTableController::GetEditingControllerClass() const {
  return ClassOf<TcxGridEditingController>();
}

ClassRef<TcxGridFilterMRUItemsPopup> TcxCustomGridTableController::GetFilterMRUItemsPopupClass()
    const {
  return ClassOf<TcxGridFilterMRUItemsPopup>();
}

ClassRef<TcxGridFilterPopup> TcxCustomGridTableController::GetFilterPopupClass() const {
  return ClassOf<TcxGridFilterPopup>();
}

// The check list of the items is the table view's.
ClassRef<TcxCustomGridItemsCustomizationPopup>
TcxCustomGridTableController::GetItemsCustomizationPopupClass() const {
  return nullptr;
}

TcxGridFilterMRUItemsPopup* TcxCustomGridTableController::GetFilterMRUItemsPopup() {
  if (!FFilterMRUItemsPopup && GetFilterMRUItemsPopupClass()) {
    FFilterMRUItemsPopup = GetFilterMRUItemsPopupClass().New(GetSite());
  }
  return FFilterMRUItemsPopup.get();
}

TcxGridFilterPopup* TcxCustomGridTableController::GetFilterPopup() {
  if (!FFilterPopup && GetFilterPopupClass()) FFilterPopup = GetFilterPopupClass().New(GetSite());
  return FFilterPopup.get();
}

TcxCustomGridItemsCustomizationPopup* TcxCustomGridTableController::GetItemsCustomizationPopup() {
  if (!FItemsCustomizationPopup && GetItemsCustomizationPopupClass()) {
    FItemsCustomizationPopup = GetItemsCustomizationPopupClass().New(GetSite());
  }
  return FItemsCustomizationPopup.get();
}

bool TcxCustomGridTableController::HasShownPopup() const {
  return IsPopupWindowShown(FFilterMRUItemsPopup.get()) || IsPopupWindowShown(FFilterPopup.get()) ||
         IsPopupWindowShown(FItemsCustomizationPopup.get());
}

// Records

TcxCustomGridRecord* TcxCustomGridTableController::GetFocusedRecord() const {
  const int rowIndex = GetDataController()->GetFocusedRowIndex();
  TcxCustomGridTableViewData* viewData = GetViewData();
  if (viewData->HasRecordAt(rowIndex)) return viewData->RecordAt(rowIndex);
  if (IsNewItemRowFocused()) return viewData->GetNewItemRecord();
  return nullptr;
}

int TcxCustomGridTableController::GetFocusedRecordIndex() const {
  return GetDataController()->GetFocusedRowIndex();
}

bool TcxCustomGridTableController::IsNewItemRowFocused() const {
  return GetDataController()->IsNewItemRowActive();
}

bool TcxCustomGridTableController::ChangeFocusedRecordIndex(int index) {
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  TcxCustomGridTableViewData* viewData = GetViewData();
  if (viewData->HasRecordAt(index) && !view->DoCanFocusRecord(viewData->RecordAt(index))) {
    return false;
  }
  if (!alive) return false;
  const int previous = GetDataController()->GetFocusedRowIndex();
  if (!GetDataController()->ChangeFocusedRow(index)) return false;
  if (!alive || !FFocusViewOnRecordFocus) return true;
  if (index == previous) MakeFocusedRecordVisible();
  if (alive && GetFocusedRecord()) view->SetFocused(true);
  return true;
}

void TcxCustomGridTableController::FocusRecordIndex(int index, bool syncSelection) {
  TcxGridListenerLink alive(GetGridView());
  if (!ChangeFocusedRecordIndex(index) || !syncSelection || !alive) return;
  if (GetGridView()->IsFocusedView() && GetMultiSelect()) {
    SetSelectionAnchorToFocused();
    SelectFocusedRecord();
  }
}

void TcxCustomGridTableController::FocusedRecordChanged(int prevRowIndex, int rowIndex,
                                                        bool newItemRowChanged) {
  FShowEditorOnMouseUp = false;
  TcxGridListenerLink alive(GetGridView());
  // The question asks for the editor's properties, whose handlers may free the grid.
  const bool hidesEdit = FEditingController->NeedsHideEditOnRecordChange();
  if (!alive) return;
  // A view that leaves lets go of the special rows, which moves the focused row: the value is then
  // dropped, as a check that raised would cut the leaving short.
  if (hidesEdit) FEditingController->HideEdit(!GetGridView()->InLeavingState());
  if (!alive) return;
  if (!GetDataController()->IsSelectionAnchorSet()) SetSelectionAnchor(rowIndex);
  GetGridView()->FocusedRecordChanged(prevRowIndex, rowIndex, newItemRowChanged);
}

// Items

bool TcxCustomGridTableController::SetFocusedItem(TcxCustomGridTableItem* item) {
  if (item && !item->CanFocus(GetFocusedRecord())) return false;
  if (item == FFocusedItem.get()) {
    MakeFocusedItemVisible();
    return true;
  }
  TcxGridListenerLink alive(GetGridView());
  // Closing the editor posts its value, and the cells shown anew may free the item to focus.
  const Link<TcxCustomGridTableItem> target(item);
  if (FFocusedItem && !FEditingController->IsEditingItemSetting()) {
    FEditingController->HideEdit(true);
  }
  if (!alive || (item && !target)) return false;
  TcxCustomGridTableItem* previous = FFocusedItem;
  FFocusedItem = item;
  FocusedItemChanged(previous);
  if (alive) RefreshEditor();
  return true;
}

int TcxCustomGridTableController::GetFocusedItemIndex() const {
  return FFocusedItem ? FFocusedItem->GetVisibleIndex() : -1;
}

void TcxCustomGridTableController::SetFocusedItemIndex(int index) {
  SetFocusedItem(GetGridView()->GetVisibleItem(index));
}

void TcxCustomGridTableController::FocusedItemChanged(TcxCustomGridTableItem* prevFocusedItem) {
  TcxCustomGridTableView* view = GetGridView();
  if (view->InDestroyingState() || view->InLoadingState()) return;
  TcxGridListenerLink alive(view);
  // The cells shown anew raise their handlers, which may free the view or either item; an item's
  // going may build the rows again, without this record.
  const Link<TcxCustomGridTableItem> previous(prevFocusedItem);
  FShowEditorOnMouseUp = false;
  CancelIncSearching();
  MakeFocusedItemVisible();
  if (!alive) return;
  if (TcxCustomGridRecord* focused = GetFocusedRecord()) {
    const Link<TcxCustomGridRecord> record(focused);
    if (previous) record->Invalidate(previous);
    if (!alive) return;
    if (record && FFocusedItem) record->Invalidate(FFocusedItem);
    if (!alive) return;
  }
  if (!prevFocusedItem || !FFocusedItem) view->RefreshNavigators();
  if (alive) view->DoFocusedItemChanged(previous, FFocusedItem);
}

void TcxCustomGridTableController::MakeFocusedItemVisible() {
  if (FFocusedItem) MakeItemVisible(FFocusedItem);
}

TcxCustomGridTableItem* TcxCustomGridTableController::GetEditingItem() const {
  return FEditingController->GetEditingItem();
}

bool TcxCustomGridTableController::IsEditing() const { return FEditingController->IsEditing(); }

// Finding records and items

namespace {

// Walks from a start index in a direction over a count of indexes, testing each.
template <class Test>
int FindNext(int startIndex, bool goForward, bool cycle, int count, bool& cycled, Test test) {
  cycled = false;
  if (count <= 0) return -1;
  int index = startIndex;
  for (int step = 0; step < count + 1; ++step) {
    if (index == -1) {
      if (goForward) {
        index = 0;
      } else if (cycle) {
        index = count - 1;
      } else {
        return -1;
      }
    } else {
      index += goForward ? 1 : -1;
      if (index < 0 || index >= count) {
        if (!cycle) return -1;
        index = goForward ? 0 : count - 1;
        cycled = true;
      }
    }
    if (index == startIndex) return -1;
    if (test(index)) return index;
  }
  return -1;
}

}  // namespace

int TcxCustomGridTableController::FindNextRecord(int startIndex, bool goForward, bool cycle,
                                                 bool& cycled) {
  TcxCustomDataController* data = GetDataController();
  if (data->IsGridMode()) {
    if (goForward && startIndex == GetViewData()->GetRecordCount() - 1 && !data->IsEOF()) {
      data->MoveGridModeBuffer(1);
      if (!data->IsEOF()) --startIndex;
    } else if (!goForward && startIndex == 0 && !data->IsBOF()) {
      data->MoveGridModeBuffer(-1);
      if (!data->IsBOF()) ++startIndex;
    }
  }
  TcxCustomGridTableViewData* viewData = GetViewData();
  // A focus handler may free the view: the search ends there, finding nothing.
  const TcxGridListenerLink alive(GetGridView());
  const int found =
      FindNext(startIndex, goForward, cycle, viewData->GetRecordCount(), cycled,
               [&](int index) { return viewData->RecordAt(index)->CanFocus() || !alive; });
  return alive ? found : -1;
}

int TcxCustomGridTableController::FindNextItem(int startIndex, bool goForward, bool cycle,
                                               bool& cycled) {
  TcxCustomGridTableView* view = GetGridView();
  TcxCustomGridRecord* record = GetFocusedRecord();
  return FindNext(startIndex, goForward, cycle, view->GetVisibleItemCount(), cycled,
                  [&](int index) { return view->GetVisibleItem(index)->CanFocus(record); });
}

bool TcxCustomGridTableController::CanFocusNextItem(int focusedItemIndex, int nextItemIndex,
                                                    bool goForward, bool goToNextRecordOnCycle) {
  return true;
}

// A record without cells of its own, such as a group row, has none to focus: the keys that would
// move between cells go to the record instead.
bool TcxCustomGridTableController::CanFocusRecordCells() const {
  TcxCustomGridRecord* record = GetFocusedRecord();
  return record && record->HasCells() && record->CanFocusCells() &&
         GetGridView()->GetOptionsSelection()->GetCellSelect();
}

// Moving the focus

bool TcxCustomGridTableController::FinishEditingBeforeMove(int& index, bool forward) {
  TcxGridListenerLink alive(GetGridView());
  TcxCustomDataController* data = GetDataController();
  if (data->IsEditing()) FEditingController->UpdateValue();
  if (!alive) return true;
  const TcxDataEditState state = data->GetEditState();
  if (state == TcxDataEditState{desInserting}) {
    if (forward != data->IsEOF()) {
      data->Cancel();
      return true;
    }
    return !alive;
  }
  if (state.Contains(desModified)) {
    data->Post();
    index = data->GetFocusedRowIndex();
  }
  return !alive;
}

bool TcxCustomGridTableController::FocusNextRecord(int startIndex, bool goForward, bool cycle,
                                                   bool goIntoDetail, bool goOutOfDetail) {
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  const bool wasFocusedView = view->IsFocusedView();
  if (FinishEditingBeforeMove(startIndex, goForward)) return true;
  TcxCustomDataController* data = GetDataController();
  if (data->IsGridMode() && startIndex == -1) {
    if (goForward) {
      data->GotoFirst();
    } else if (cycle) {
      data->GotoLast();
    }
    if (!alive) return true;
  }
  TcxCustomGridTableViewData* viewData = GetViewData();
  TcxCustomGridRecord* target = nullptr;
  if (goForward && goIntoDetail && view->IsMaster() && viewData->HasRecordAt(startIndex)) {
    target = viewData->RecordAt(startIndex)->FirstFocusableDetailRecord();
    if (!alive) return true;
  }
  if (!target) {
    bool cycled = false;
    const int index = FindNextRecord(startIndex, goForward, cycle, cycled);
    if (!alive) return true;
    if (index == -1) {
      if (goForward && CanAppend(true) && data->GetEditState() != TcxDataEditState{desInserting}) {
        CreateNewRecord(true);
        return true;
      }
      if (view->IsDetail() && goOutOfDetail && !data->IsGridMode()) {
        if (TcxCustomGridTableController* master = GetMasterController()) {
          TcxCustomGridTableView* masterView = master->GetGridView();
          const TcxGridListenerLink masterAlive(masterView);
          TcxCustomGridRecord* masterRecord =
              masterView->GetViewData()->RecordAt(view->GetMasterRowIndex());
          const int masterRowIndex = view->GetMasterRowIndex();
          if (goForward || !masterRecord || !masterRecord->CanFocus()) {
            if (!masterAlive) return true;
            return master->FocusNextRecord(masterRowIndex, goForward, cycle, !goForward,
                                           goOutOfDetail);
          }
          if (!masterAlive) return true;
          target = masterRecord;
        }
      }
    } else {
      target = viewData->RecordAt(index);
      if (!goForward && goIntoDetail && view->IsMaster()) {
        if (TcxCustomGridRecord* child = target->LastFocusableDetailRecord(true)) target = child;
        if (!alive) return true;
      }
    }
  }
  if (!target) return false;
  target->SetFocused(true);
  if (alive) AfterFocusMove(target, wasFocusedView);
  return true;
}

void TcxCustomGridTableController::AfterFocusMove(TcxCustomGridRecord* target,
                                                  bool wasFocusedView) {
  TcxCustomGridTableView* view = GetGridView();
  if (view->IsFocusedView() == wasFocusedView) return;
  const auto* options = view->GetOptionsSelection();
  if (options->GetUnselectFocusedRecordOnExit() && GetMultiSelect() &&
      GetSelectedRecordCount() == 1 && target->GetSelected() && !view->IsFocusedView()) {
    target->SetSelected(false);
  }
  if (TcxCustomGridTableController* master = GetMasterController()) master->SelectFocusedRecord();
}

bool TcxCustomGridTableController::FocusNextRecordWithSelection(int startIndex, bool goForward,
                                                                bool syncSelection,
                                                                bool goIntoDetail, bool cycle) {
  TcxGridListenerLink alive(GetGridView());
  const bool found = FocusNextRecord(startIndex, goForward, cycle, goIntoDetail, goIntoDetail);
  if (!alive) return true;
  if (found && syncSelection && GetGridView()->IsFocusedView() && GetMultiSelect()) {
    SetSelectionAnchorToFocused();
    SelectFocusedRecord();
  }
  return found;
}

bool TcxCustomGridTableController::FocusFirstRecord(bool syncSelection) {
  return FocusNextRecordWithSelection(-1, true, syncSelection, false);
}

bool TcxCustomGridTableController::FocusLastRecord(bool goIntoDetail, bool syncSelection) {
  return FocusNextRecordWithSelection(-1, false, syncSelection, goIntoDetail, true);
}

bool TcxCustomGridTableController::FocusNext(bool goIntoDetail, bool syncSelection) {
  return FocusNextRecordWithSelection(GetFocusedRecordIndex(), true, syncSelection, goIntoDetail);
}

bool TcxCustomGridTableController::FocusPrev(bool goIntoDetail, bool syncSelection) {
  return FocusNextRecordWithSelection(GetFocusedRecordIndex(), false, syncSelection, goIntoDetail);
}

bool TcxCustomGridTableController::IsFirstRecordFocused() const {
  TcxCustomDataController* data = GetDataController();
  if (data->IsGridMode()) return data->IsBOF();
  bool cycled = false;
  return const_cast<Self*>(this)->FindNextRecord(GetFocusedRecordIndex(), false, false, cycled) ==
         -1;
}

bool TcxCustomGridTableController::IsLastRecordFocused() const {
  TcxCustomDataController* data = GetDataController();
  if (data->IsGridMode()) return data->IsEOF();
  bool cycled = false;
  return const_cast<Self*>(this)->FindNextRecord(GetFocusedRecordIndex(), true, false, cycled) ==
         -1;
}

bool TcxCustomGridTableController::FocusNextItem(int startIndex, bool goForward, bool cycle,
                                                 bool goToNextRecordOnCycle) {
  bool cycled = false;
  const int index = FindNextItem(startIndex, goForward, cycle || goToNextRecordOnCycle, cycled);
  if (index == -1) return false;
  if (!CanFocusNextItem(startIndex, index, goForward, goToNextRecordOnCycle)) return false;
  TcxGridListenerLink alive(GetGridView());
  if (cycled && goToNextRecordOnCycle) {
    if (IsNewItemRowFocused()) {
      GetDataController()->Post();
    } else {
      FocusNextRecord(GetFocusedRecordIndex(), goForward, false, false, false);
    }
    if (!alive) return true;
  }
  return SetFocusedItem(GetGridView()->GetVisibleItem(index));
}

bool TcxCustomGridTableController::FocusFirstItem() { return FocusNextItem(-1, true, true, false); }

bool TcxCustomGridTableController::FocusNextCell(bool goForward, bool processCellsOnly,
                                                 bool honourFocusCellOnCycle) {
  TcxCustomGridTableView* view = GetGridView();
  const bool onCycle = honourFocusCellOnCycle && view->GetOptionsBehavior()->GetFocusCellOnCycle();
  if (CanFocusRecordCells()) {
    return FocusNextItem(GetFocusedItemIndex(), goForward, false, onCycle);
  }
  if (!onCycle || processCellsOnly) return false;
  TcxGridListenerLink alive(view);
  if (!FocusNextRecord(GetFocusedRecordIndex(), goForward, false, false, false)) return false;
  if (!alive) return true;
  return FocusNextItem(-1, goForward, true, false);
}

void TcxCustomGridTableController::FocusNextPage(bool syncSelection) {
  const KeepAlive pin(GetGridView());
  TcxGridListenerLink alive(GetGridView());
  MakeFocusedRecordVisible();
  if (!alive) return;
  const int visibleCount = GetViewInfo()->GetVisibleRecordCount();
  if (FTopRecordIndex + visibleCount == GetFocusedRecordIndex() + 1) ScrollPageDown();
  if (!alive) return;
  FocusRecordIndex(FTopRecordIndex + GetViewInfo()->GetVisibleRecordCount() - 1, syncSelection);
  if (!alive) return;
  if (TcxGridSite* site = GetSite()) site->Update();
}

void TcxCustomGridTableController::FocusPrevPage(bool syncSelection) {
  const KeepAlive pin(GetGridView());
  TcxGridListenerLink alive(GetGridView());
  if (GetFocusedRecordIndex() == FTopRecordIndex) ScrollPageUp();
  if (!alive) return;
  FocusRecordIndex(FTopRecordIndex, syncSelection);
  if (!alive) return;
  if (TcxGridSite* site = GetSite()) site->Update();
}

// Selection

bool TcxCustomGridTableController::GetMultiSelect() const {
  return GetGridView()->GetOptionsSelection()->GetMultiSelect();
}

void TcxCustomGridTableController::SetMovingItem(TcxCustomGridTableItem* item) {
  FMovingItem = item;
}

int TcxCustomGridTableController::GetSelectedRecordCount() const {
  return GetDataController()->GetSelectedCount();
}

TcxCustomGridRecord* TcxCustomGridTableController::GetSelectedRecord(int index) const {
  return GetViewData()->RecordAt(GetDataController()->GetSelectedRowIndex(index));
}

void TcxCustomGridTableController::SetSelectionAnchor(int rowIndex) {
  if (rowIndex != -1) GetDataController()->SetSelectionAnchor(rowIndex);
}

void TcxCustomGridTableController::SetSelectionAnchorToFocused() {
  SetSelectionAnchor(GetFocusedRecordIndex());
}

void TcxCustomGridTableController::SelectFocusedRecord() {
  TcxCustomGridRecord* record = GetFocusedRecord();
  if (GetSelectedRecordCount() == 1 && record && record->GetSelected()) return;
  TcxCustomGridTableView* view = GetGridView();
  view->BeginUpdate();
  const ScopeExit end([view] { view->EndUpdate(); });
  GetDataController()->ClearSelection();
  if (record) record->SetSelected(true);
}

void TcxCustomGridTableController::ToggleFocusedRecordSelection() {
  if (TcxCustomGridRecord* record = GetFocusedRecord()) record->SetSelected(!record->GetSelected());
}

void TcxCustomGridTableController::ChangeRecordSelection(TcxCustomGridRecord* record,
                                                         bool selected) {
  if (record && GetMultiSelect()) record->SetSelected(selected);
}

void TcxCustomGridTableController::SelectAll() { GetDataController()->SelectAll(); }

void TcxCustomGridTableController::ClearSelection() { GetDataController()->ClearSelection(); }

void TcxCustomGridTableController::InvalidateFocusedRecord() {
  if (TcxCustomGridRecord* record = GetFocusedRecord()) record->Invalidate();
}

// A record shown anew raises the handlers of its cells, which may free the view, and with it this
// controller.
void TcxCustomGridTableController::InvalidateSelection() {
  const TcxGridListenerLink alive(GetGridView());
  for (int index = 0; index < GetSelectedRecordCount(); ++index) {
    if (TcxCustomGridRecord* record = GetSelectedRecord(index)) record->Invalidate();
    if (!alive) return;
  }
}

void TcxCustomGridTableController::DoRangeSelection(bool clearSelection,
                                                    TcxCustomGridHitTest* hitTest) {
  const int focused = GetFocusedRecordIndex();
  if (focused == -1) return;
  GetDataController()->SelectFromAnchor(focused, !clearSelection);
}

// Scrolling

void TcxCustomGridTableController::SetTopRecordIndex(int index) {
  if (index == FTopRecordIndex) return;
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  const int delta = index - FTopRecordIndex;
  FTopRecordIndex = index;
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  const bool allowed = viewInfo->AllowCheckCoordinates;
  viewInfo->AllowCheckCoordinates = false;
  {
    const ScopeExit restore([&] {
      if (alive) GetViewInfo()->AllowCheckCoordinates = allowed;
    });
    if (index != -1) {
      if (!view->IsMaster() && view->CanOffsetRecords(delta)) {
        view->OffsetContent(delta, 0, 0);
      } else if (view->IsMaster()) {
        view->SizeChanged(!view->IsDetail());
      } else {
        view->LayoutChanged(true);
      }
    }
  }
  if (alive) view->DoTopRecordIndexChanged();
}

// Counting the last page's rows raises their handlers, which may free the view, and with it this
// controller.
void TcxCustomGridTableController::SetTopRecordIndexClamped(int index) {
  const TcxGridListenerLink alive(GetGridView());
  CheckTopRecordIndex(index);
  if (alive) SetTopRecordIndex(index);
}

void TcxCustomGridTableController::CheckCoordinates() { SetTopRecordIndexClamped(FTopRecordIndex); }

void TcxCustomGridTableController::CheckTopRecordIndex(int& index) {
  if (FInCheckTopRecordIndex) return;
  const TcxGridListenerLink alive(GetGridView());
  FInCheckTopRecordIndex = true;
  const ScopeExit leave([this, &alive] {
    if (alive) FInCheckTopRecordIndex = false;
  });
  TcxCustomDataController* data = GetDataController();
  const bool gridMode = data->IsGridMode();
  const bool inserting = data->GetEditState().Contains(desInserting);
  const int count = GetViewData()->GetRecordCount();
  if (index < 0) {
    if (gridMode && !inserting && !IsCheckingCoordinates() && !data->IsBOF()) {
      data->MoveGridModeBuffer(index);
    }
    index = 0;
  }
  if (index > count - 1) {
    if (gridMode && !data->IsEOF()) data->MoveGridModeBuffer(index - count + 1);
    // An empty view keeps -1: there is no record at its top.
    index = count - 1;
  }
  if (index > 0) {
    if (!gridMode && index == FTopRecordIndex &&
        GetViewInfo()->GetVisibleRecordCount() < count - index) {
      return;
    }
    int last = GetLastTopRecordIndex();
    if (!alive || last >= index) return;
    if (gridMode && !inserting && !data->IsEOF()) {
      data->MoveGridModeBuffer(index - last);
      last = GetLastTopRecordIndex();
    }
    index = std::max(last, 0);
  }
}

int TcxCustomGridTableController::GetLastTopRecordIndex() {
  const int count = GetViewData()->GetRecordCount();
  return count - GetPageRecordCount(count - 1, false);
}

int TcxCustomGridTableController::GetPageRecordCount(int from, bool calculateDown) {
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  if (!viewInfo->HasBounds()) return 0;
  const int count = GetViewData()->GetRecordCount();
  int rest = 0;
  const int fullCount =
      GetGridView()->CanUseFixedRecordHeight() ? viewInfo->GetFullRowCountAndRest(rest) : -1;
  if (fullCount != -1) {
    if (calculateDown) return std::min(fullCount, count - from);
    return from - fullCount + 1 < 0 ? from + 1 : fullCount;
  }
  // The rows' handlers may free the view; that waits until the measuring is over. The caller must
  // then expect the view gone.
  const DeferViewFreeing deferral(GetGridView());
  Owned<TcxCustomGridViewInfo> measuring = GetGridView()->CreateViewInfo();
  auto* temporary = static_cast<TcxCustomGridTableViewInfo*>(measuring.get());
  temporary->SetFirstRecordIndex(from);
  temporary->SetCalculateDown(calculateDown);
  viewInfo->SetCalculateDown(calculateDown);
  const ScopeExit restore([viewInfo] { viewInfo->SetCalculateDown(true); });
  temporary->MainCalculate(viewInfo->GetBounds());
  return temporary->GetVisibleRecordCount();
}

void TcxCustomGridTableController::ScrollPage(bool forward) {
  if (IcxGridItemServices* services = GridServicesOf(GetDataController())) {
    if (services->ScrollPage(forward)) return;
  }
  if (forward) {
    ScrollPageDown();
  } else {
    ScrollPageUp();
  }
}

void TcxCustomGridTableController::ScrollRecords(bool forward, int count) {
  const bool appendAllowed = FAppendAllowed;
  FAppendAllowed = false;
  // OnTopRecordIndexChanged may free the view, and this controller with it.
  TcxGridListenerLink alive(GetGridView());
  const ScopeExit restore([this, appendAllowed, &alive] {
    if (alive) FAppendAllowed = appendAllowed;
  });
  if (IcxGridItemServices* services = GridServicesOf(GetDataController())) {
    if (services->ScrollRecords(forward)) return;
  }
  SetTopRecordIndexClamped(FTopRecordIndex + (forward ? count : -count));
}

void TcxCustomGridTableController::ScrollPageDown() {
  SetTopRecordIndexClamped(FTopRecordIndex + GetViewInfo()->GetVisibleRecordCount());
}

void TcxCustomGridTableController::ScrollPageUp() {
  SetTopRecordIndexClamped(FTopRecordIndex - GetViewInfo()->GetVisibleRecordCount());
}

void TcxCustomGridTableController::MakeRecordVisible(TcxCustomGridRecord* record) {
  TcxCustomGridTableView* view = GetGridView();
  if (!record || !view->GetControl()) return;
  TcxCustomGridView* focusedView = view->GetControl()->GetFocusedView();
  if (focusedView && focusedView != view && focusedView->HasMasterView(view) &&
      Is<TcxCustomGridTableView>(focusedView) && !view->IsFocusedView()) {
    return;
  }
  // The new item row and the filter row stand above the scrolled rows and are always in view.
  const int index = record->GetIndex();
  if (index < 0) return;
  TcxGridListenerLink alive(view);
  if (index < FTopRecordIndex) SetTopRecordIndex(index);
  if (!alive) return;
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  if (!viewInfo->GetRecordsViewInfo()->IsEmpty()) {
    TcxGridSite* site = GetSite();
    if (site) site->BeginScrollBarsUpdate();
    const ScopeExit end([&] {
      if (alive && site) site->EndScrollBarsUpdate();
    });
    while (alive) {
      if (FTopRecordIndex + GetViewInfo()->GetVisibleRecordCount() > index) break;
      const int previous = FTopRecordIndex;
      const int pageCount = GetPageRecordCount(index, false);
      if (!alive) break;
      SetTopRecordIndex(index - pageCount + 1);
      if (!alive || FTopRecordIndex == previous) break;
    }
  } else if (FTopRecordIndex < index) {
    SetTopRecordIndex(index);
  }
  if (alive) view->MakeMasterRecordVisible();
}

void TcxCustomGridTableController::MakeFocusedRecordVisible() {
  if (IsFocusing()) return;
  MakeRecordVisible(GetFocusedRecord());
}

int TcxCustomGridTableController::GetScrollBarOffsetBegin() {
  TcxCustomDataController* data = GetDataController();
  return data->IsGridMode() && !data->IsBOF() ? 1 : 0;
}

int TcxCustomGridTableController::GetScrollBarOffsetEnd() {
  TcxCustomDataController* data = GetDataController();
  return data->IsGridMode() && !data->IsEOF() ? 1 : 0;
}

int TcxCustomGridTableController::GetScrollBarPos() {
  if (IcxGridItemServices* services = GridServicesOf(GetDataController())) {
    const int pos = services->GetScrollBarPos();
    if (pos != -1) return pos;
  }
  return GetScrollBarOffsetBegin() + FTopRecordIndex;
}

int TcxCustomGridTableController::GetScrollBarRecordCount() {
  if (IcxGridItemServices* services = GridServicesOf(GetDataController())) {
    const int count = services->GetScrollBarRecordCount();
    if (count != -1) return count;
  }
  return GetScrollBarOffsetBegin() + GetViewData()->GetRecordCount() + GetScrollBarOffsetEnd();
}

void TcxCustomGridTableController::SetScrollBarPos(int pos) {
  if (IcxGridItemServices* services = GridServicesOf(GetDataController())) {
    if (services->SetScrollBarPos(pos)) return;
  }
  if (GetDataController()->IsGridMode()) {
    SetTopRecordIndexClamped(pos - GetScrollBarOffsetBegin());
  } else {
    SetTopRecordIndex(pos);
  }
}

void TcxCustomGridTableController::BeforeOffset() { FEditingController->BeforeOffset(); }

void TcxCustomGridTableController::AfterOffset() {
  TcxGridListenerLink alive(GetGridView());
  if (TcxGridSite* site = GetSite()) site->PostMouseMove();
  if (!alive) return;
  FEditingController->UpdateEditPosition();
  FEditingController->AfterOffset();
  if (alive) UpdateScrollBars(false);
}

// Rights

bool TcxCustomGridTableController::CanAppend(bool checkOptions) const {
  return FAppendAllowed && GetDataController()->GetAllowedEditOperations().Contains(deoAppend) &&
         (!checkOptions || GetGridView()->GetOptionsData()->GetAppending());
}

bool TcxCustomGridTableController::CanDelete(bool checkOptions) const {
  return GetDataController()->GetAllowedEditOperations().Contains(deoDelete) &&
         (!checkOptions || GetGridView()->GetOptionsData()->GetDeleting());
}

bool TcxCustomGridTableController::CanEdit() const {
  const TcxDataEditOperations operations = GetDataController()->GetAllowedEditOperations();
  return FFocusedItem && GetGridView()->GetOptionsData()->GetEditing() &&
         operations.Contains(deoEdit) && operations.Contains(deoInplaceEdit);
}

bool TcxCustomGridTableController::CanInsert(bool checkOptions) const {
  return GetDataController()->GetAllowedEditOperations().Contains(deoInsert) &&
         (!checkOptions || GetGridView()->GetOptionsData()->GetInserting());
}

bool TcxCustomGridTableController::IsNavigatorHidden() const {
  return !GetGridView()->GetOptionsView()->GetNavigator();
}

bool TcxCustomGridTableController::IsCancelOnExitNeeded() const {
  return GetGridView()->GetOptionsData()->GetCancelOnExit() &&
         GetDataController()->GetEditState() == TcxDataEditState{desInserting};
}

void TcxCustomGridTableController::CreateNewRecord(bool append) {
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  const bool wasEditing = FEditingController->IsEditing();
  view->SetFocused(true);
  if (!alive) return;
  TcxCustomDataController* data = GetDataController();
  if (append && CanAppend(false)) {
    data->Append();
  } else if (CanInsert(false)) {
    data->Insert();
  } else {
    return;
  }
  if (!alive) return;
  if (GetMultiSelect()) {
    const int row = data->GetRowIndexByRecordIndex(data->GetEditingRecordIndex(), false);
    if (row != -1) data->ChangeRowSelection(row, true);
  }
  if (data->GetEditState().Contains(desInserting) &&
      view->GetOptionsBehavior()->GetFocusFirstCellOnNewRecord()) {
    FocusFirstItem();
    if (alive && wasEditing) FEditingController->ShowEdit();
  }
}

void TcxCustomGridTableController::DeleteSelection() {
  if (!CanDelete(false)) return;
  TcxCustomDataController* data = GetDataController();
  const TcxCustomGridRecord* focused = GetFocusedRecord();
  const int selected = GetSelectedRecordCount();
  const bool deletesSelection = GetMultiSelect() && selected > 0 &&
                                (selected > 1 || !(focused && GetSelectedRecord(0) == focused));
  if (GetGridView()->GetOptionsData()->GetDeletingConfirmation()) {
    const std::wstring text =
        cxGetLocalizedResString(deletesSelection ? scxGridDeletingSelectedConfirmationText
                                                 : scxGridDeletingFocusedConfirmationText);
    if (cxMessageDlgCentered(text, cxGetLocalizedResString(scxGridDeletingConfirmationCaption),
                             mtConfirmation, {mbOK, mbCancel}) != mrOk) {
      return;
    }
  }
  if (deletesSelection) {
    data->DeleteSelection();
  } else {
    data->DeleteFocused();
  }
}

// The editor

void TcxCustomGridTableController::RefreshEditor() {
  FEditorRefreshPending = false;
  if (!FEditorRefreshAllowed) return;
  if (!GetGridView()->GetOptionsBehavior()->GetAlwaysShowEditor()) return;
  TcxCustomGrid* grid = GetControl();
  if (grid && grid->IsChangeLocked()) {
    PostRefreshEditor();
    return;
  }
  FEditingController->RefreshEdit();
}

void TcxCustomGridTableController::PostRefreshEditor() {
  if (FEditorRefreshAllowed) FEditorRefreshPending = true;
}

void TcxCustomGridTableController::RefreshEditorIfPending() {
  if (FEditorRefreshPending) RefreshEditor();
}

bool TcxCustomGridTableController::IsKeyForController(WORD key, TShiftState shift) const {
  switch (key) {
    case VK_TAB:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    case VK_INSERT:
      return true;
    case VK_LEFT:
    case VK_RIGHT:
      return GetGridView()->GetOptionsBehavior()->GetAlwaysShowEditor();
    default:
      return false;
  }
}

// Incremental search

bool TcxCustomGridTableController::IsIncSearching() const {
  return GetDataController()->GetSearch().GetSearching();
}

TcxCustomGridTableItem* TcxCustomGridTableController::GetSearchItem() const {
  if (!IsIncSearching()) return nullptr;
  const int itemIndex = GetDataController()->GetSearch().GetItemIndex();
  return GetGridView()->GetItem(itemIndex);
}

std::wstring TcxCustomGridTableController::GetIncSearchText() const {
  return GetDataController()->GetSearch().GetSearchText();
}

TcxCustomGridTableItem* TcxCustomGridTableController::GetIncSearchingItem() const {
  TcxCustomGridTableView* view = GetGridView();
  if (view->GetOptionsSelection()->GetCellSelect()) return FFocusedItem;
  if (TcxCustomGridTableItem* item = view->GetOptionsBehavior()->GetIncSearchItem()) return item;
  return view->GetVisibleItem(0);
}

void TcxCustomGridTableController::DoIncSearch(const std::wstring& text) {
  if (text == GetIncSearchText() && IsIncSearching()) return;
  int itemIndex = -1;
  if (TcxCustomGridTableItem* item = GetSearchItem()) {
    itemIndex = item->GetIndex();
  } else if (TcxCustomGridTableItem* searching = GetIncSearchingItem()) {
    itemIndex = searching->GetIndex();
  }
  if (itemIndex == -1) return;
  if (text.empty()) {
    CancelIncSearching();
    return;
  }
  GetDataController()->GetSearch().Locate(itemIndex, text);
}

void TcxCustomGridTableController::CancelIncSearching() {
  GetDataController()->GetSearch().Cancel();
}

bool TcxCustomGridTableController::IncSearchKeyDown(WORD& key, TShiftState shift) {
  switch (key) {
    case kKeyBackspace: {
      std::wstring text = GetIncSearchText();
      if (!text.empty()) text.pop_back();
      DoIncSearch(text);
      key = 0;
      return true;
    }
    case VK_ESCAPE:
      CancelIncSearching();
      key = 0;
      return true;
    case VK_UP:
    case VK_DOWN:
      if (IsExactly(shift, ssCtrl)) {
        GetDataController()->GetSearch().LocateNext(key == VK_DOWN);
        key = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Keys

void TcxCustomGridTableController::KeyDown(WORD& key, TShiftState shift) {
  TcxCustomGridTableView* view = GetGridView();
  // A handler may free the view; this object's memory stays until the key is done.
  const KeepAlive pin(view);
  TcxGridListenerLink alive(view);
  const int topRecordIndex = FTopRecordIndex;
  const ScopeExit finish([&] {
    if (!alive) {
      key = 0;
    } else if (FTopRecordIndex != topRecordIndex) {
      if (TcxGridSite* site = GetSite()) site->Update();
    }
  });
  if (IsIncSearching()) {
    IncSearchKeyDown(key, shift);
    if (!alive) return;
  }
  const int focusedRowIndex = GetFocusedRecordIndex();
  Inherited::KeyDown(key, shift);
  if (!alive) return;
  if (CanKeyboardSelect(key, shift, focusedRowIndex != GetFocusedRecordIndex())) {
    DoKeyboardSelection(key, shift);
  }
}

void TcxCustomGridTableController::DoKeyDown(WORD& key, TShiftState shift) {
  Inherited::DoKeyDown(key, shift);
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  if (!FProcessingEditorEnter) {
    if (TcxCustomGridRecord* record = GetFocusedRecord()) record->KeyDown(key, shift);
    if (!alive) return;
  }
  const auto* behavior = view->GetOptionsBehavior();
  const bool plainOrShift = shift.IsEmpty() || IsExactly(shift, ssShift);
  switch (key) {
    case VK_TAB:
      if (!behavior->GetFocusCellOnTab()) break;
      if (plainOrShift) {
        if (FocusNextCell(!shift.Contains(ssShift), false)) {
          key = 0;
        } else if (alive && !FEditingController->IsEditing() && view->GetControl()) {
          view->GetControl()->FocusNextControl(!shift.Contains(ssShift));
        }
      } else if (shift.Contains(ssCtrl) &&
                 (ModifiersOf(shift) - TShiftState{ssShift}) == TShiftState{ssCtrl}) {
        if (view->GetControl()) view->GetControl()->FocusNextControl(!shift.Contains(ssShift));
      }
      break;
    case VK_RETURN:
      if (behavior->GetGoToNextCellOnEnter() && plainOrShift) {
        FocusNextCell(!shift.Contains(ssShift), false);
        key = 0;
      }
      break;
    case VK_ESCAPE: {
      TcxCustomDataController* data = GetDataController();
      if (!data->IsEditing()) break;
      data->Cancel();
      if (!alive) return;
      if (!data->IsEditing() && GetMultiSelect() && GetFocusedRecord()) SelectFocusedRecord();
      key = 0;
      break;
    }
    case VK_PRIOR:
      FocusPrevPage(false);
      break;
    case VK_NEXT:
      FocusNextPage(false);
      break;
    case VK_INSERT:
      if (shift.IsEmpty() && CanInsert(true)) {
        CreateNewRecord(false);
      } else if (IsExactly(shift, ssCtrl) && !IsEditing()) {
        GetGridView()->CopyToClipboard(false);
      }
      break;
    case VK_DELETE:
      if ((shift.IsEmpty() || IsExactly(shift, ssCtrl)) && CanDelete(true)) {
        DeleteSelection();
        key = 0;
      }
      break;
    case kKeyA:
      if (IsExactly(shift, ssCtrl)) SelectAll();
      break;
    case kKeyC:
      if (IsExactly(shift, ssCtrl) && !IsEditing()) GetGridView()->CopyToClipboard(false);
      break;
    default:
      break;
  }
}

void TcxCustomGridTableController::KeyPress(wchar_t& key) {
  const KeepAlive pin(GetGridView());
  Inherited::KeyPress(key);
  if (FSpaceHandled) {
    FSpaceHandled = false;
    return;
  }
  TcxGridListenerLink alive(GetGridView());
  if (cxCharStartsIncSearch(key)) {
    TcxCustomGridTableItem* item = GetIncSearchingItem();
    if (item && item->CanIncrementalSearch() && !GetDataController()->IsEditing()) {
      if (key != kKeyBackspace) DoIncSearch(GetIncSearchText() + key);
      key = 0;
      return;
    }
  }
  if (!alive || key == 0 || !cxCharStartsEditing(key)) return;
  TcxCustomGridRecord* record = GetFocusedRecord();
  if (record && record->HasCells() && FFocusedItem) {
    FEditingController->ShowEditByKey(FFocusedItem, key);
    key = 0;
  }
}

bool TcxCustomGridTableController::CanKeyboardSelect(WORD key, TShiftState shift,
                                                     bool focusedRowChanged) const {
  return CanMultiSelect() && IsKeyForMultiSelect(key, shift, focusedRowChanged);
}

bool TcxCustomGridTableController::IsKeyForMultiSelect(WORD key, TShiftState shift,
                                                       bool focusedRowChanged) const {
  if (key == VK_SPACE || key == VK_PRIOR || key == VK_NEXT) return true;
  const bool copying = (key == VK_INSERT || key == kKeyC) && IsExactly(shift, ssCtrl);
  return focusedRowChanged && !copying;
}

void TcxCustomGridTableController::DoKeyboardSelection(WORD& key, TShiftState shift) {
  if (key == VK_SPACE && IsExactly(shift, ssCtrl)) {
    ToggleFocusedRecordSelection();
    FSpaceHandled = true;
  } else if (shift.Contains(ssShift) && key != 0) {
    DoRangeSelection(true, nullptr);
  } else {
    SetSelectionAnchorToFocused();
    if (!IsExactly(shift, ssCtrl)) SelectFocusedRecord();
  }
}

bool TcxCustomGridTableController::CanMultiSelect() const {
  return GetMultiSelect() && GetGridView()->IsFocusedView();
}

// Mouse

void TcxCustomGridTableController::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FEditingController->StopEditShowingTimer();
  TcxCustomGridTableView* view = GetGridView();
  const KeepAlive pin(view);
  TcxGridListenerLink alive(view);
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  const ScopeExit afterwards([&] {
    if (!alive || !IsOwnHitTest(hitTest)) return;
    if (CanProcessMultiSelect(hitTest, shift)) DoMouseSelection(hitTest, shift);
    TcxGridSite* site = GetSite();
    if (alive && IsExactly(shift, ssLeft) && RecordOf(hitTest) && GetPullFocusing() && site &&
        site->GetMouseCapture() && view->GetDragMode() == dmManual) {
      StartPullFocusing(hitTest);
    }
  });
  Inherited::MouseDown(button, shift, x, y);
}

void TcxCustomGridTableController::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(GetGridView());
  TcxGridListenerLink alive(GetGridView());
  Inherited::MouseMove(shift, x, y);
  if (!alive || !FPullFocusing) return;
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  const TPoint point(x, y);
  if (RecordOf(hitTest) && IsOwnHitTest(hitTest) && point != FPullFocusingMousePos) {
    TcxGridListenerLink alive(GetGridView());
    StopPullFocusingScrolling();
    DoPullFocusing(hitTest);
    if (!alive) return;
    SavePullFocusingPos();
    if (TcxGridSite* site = GetSite()) site->Update();
  } else {
    TcxDirection direction = dirNone;
    if (GetPullFocusingScrollingDirection(x, y, direction)) StartPullFocusingScrolling(direction);
  }
  FPullFocusingMousePos = point;
}

void TcxCustomGridTableController::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(GetGridView());
  TcxGridListenerLink alive(GetGridView());
  Inherited::MouseUp(button, shift, x, y);
  if (!alive) return;
  FPressedCell = nullptr;
  StopPullFocusing();
  if (button == mbLeft) {
    TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
    if (CanProcessMultiSelect(hitTest, shift)) DoMouseSelectionOnMouseUp(hitTest, shift);
  }
  if (alive) ResetUnselectRequest();
}

bool TcxCustomGridTableController::CanPostponeRecordSelection(TShiftState shift) const {
  return !FEditingController->IsEditing();
}

bool TcxCustomGridTableController::CanProcessMultiSelect(TcxCustomGridHitTest* hitTest,
                                                         TShiftState shift) const {
  TcxCustomGridRecord* record = RecordOf(hitTest);
  return CanMultiSelect() && record && record == GetFocusedRecord();
}

void TcxCustomGridTableController::DoMouseSelection(TcxCustomGridHitTest* hitTest,
                                                    TShiftState shift) {
  TcxCustomGridRecord* record = RecordOf(hitTest);
  if (!record) return;
  const TShiftState modifiers = ModifiersOf(shift);
  const bool deferral =
      CanPostponeRecordSelection(shift) && record->GetSelected() && !shift.Contains(ssDouble);
  const auto storeUnselectRequest = [&] {
    FUnselectPending = true;
    FUnselectingRecordIndex = record->GetIndex();
  };
  if (modifiers.IsEmpty() || modifiers == TShiftState{ssCtrl})
    SetSelectionAnchor(record->GetIndex());
  if (modifiers == TShiftState{ssCtrl} && AllowsCtrlToggleSelection()) {
    if (deferral) {
      storeUnselectRequest();
    } else {
      ToggleFocusedRecordSelection();
    }
  } else if (modifiers == TShiftState{ssShift} ||
             (modifiers == TShiftState{ssShift, ssCtrl} && AllowsCtrlRangeSelection())) {
    DoRangeSelection(modifiers == TShiftState{ssShift}, hitTest);
  } else if (deferral) {
    storeUnselectRequest();
  } else {
    DoNormalSelection(hitTest);
  }
}

void TcxCustomGridTableController::DoMouseSelectionOnMouseUp(TcxCustomGridHitTest* hitTest,
                                                             TShiftState shift) {
  TcxCustomGridRecord* record = RecordOf(hitTest);
  if (!FUnselectPending || FUnselectingRecordIndex == -1 || !record ||
      record->GetIndex() != FUnselectingRecordIndex) {
    return;
  }
  if (ModifiersOf(shift) == TShiftState{ssCtrl} && AllowsCtrlToggleSelection()) {
    ToggleFocusedRecordSelection();
  } else {
    SelectFocusedRecord();
  }
}

void TcxCustomGridTableController::CancelMouseOperations() {
  Inherited::CancelMouseOperations();
  FPressedCell = nullptr;
  StopPullFocusing();
  ResetUnselectRequest();
}

// Pull focusing

bool TcxCustomGridTableController::GetPullFocusing() const {
  return GetGridView()->GetOptionsBehavior()->GetPullFocusing();
}

void TcxCustomGridTableController::StartPullFocusing(TcxCustomGridHitTest* hitTest) {
  FPullFocusing = true;
  FPullFocusingMousePos = GetViewInfo()->GetMousePos();
  FPullStartHitTest = hitTest;
  FPullFocusingRecordId = Variant();
}

void TcxCustomGridTableController::DoPullFocusing(TcxCustomGridHitTest* hitTest) {
  TcxGridListenerLink alive(GetGridView());
  if (TcxCustomGridRecord* record = RecordOf(hitTest)) record->SetFocused(true);
  if (!alive) return;
  if (auto* cellHitTest = dynamic_cast<TcxGridRecordCellHitTest*>(hitTest)) {
    if (cellHitTest->Item) cellHitTest->Item->SetFocused(true);
  }
  if (alive && GetMultiSelect() && IsPullFocusingMoved()) DoRangeSelection(true, FPullStartHitTest);
}

bool TcxCustomGridTableController::IsPullFocusingMoved() const {
  const Variant id = GetDataController()->GetRowId(GetFocusedRecordIndex());
  return !(id == FPullFocusingRecordId && FFocusedItem.get() == FPullFocusingItem.get());
}

void TcxCustomGridTableController::SavePullFocusingPos() {
  FPullFocusingRecordId = GetDataController()->GetRowId(GetFocusedRecordIndex());
  FPullFocusingItem = FFocusedItem.get();
}

void TcxCustomGridTableController::StopPullFocusing() {
  FPullFocusingTimer.reset();
  FPullFocusingRecordId = Variant();
  FPullFocusingItem = nullptr;
  FPullFocusing = false;
}

bool TcxCustomGridTableController::GetPullFocusingScrollingDirection(int x, int y,
                                                                     TcxDirection& direction) {
  const TRect& area = GetViewInfo()->GetRecordsViewInfo()->GetBounds();
  direction = dirNone;
  if (IsRecordsScrollHorizontal()) {
    if (x < area.Left) direction = dirUp;
    if (x >= area.Right) direction = dirDown;
  } else {
    if (y < area.Top) direction = dirUp;
    if (y >= area.Bottom) direction = dirDown;
  }
  return direction != dirNone;
}

void TcxCustomGridTableController::StartPullFocusingScrolling(TcxDirection direction) {
  FPullFocusingScrollingDirection = direction;
  if (!FPullFocusingTimer) {
    FPullFocusingTimer =
        cxStartTimer(kPullFocusingScrollInterval, TNotifyEvent(this, &Self::PullFocusingTimerTick));
  }
}

void TcxCustomGridTableController::StopPullFocusingScrolling() { FPullFocusingTimer.reset(); }

void TcxCustomGridTableController::PullFocusingTimerTick(TObject* sender) {
  TcxGridListenerLink alive(GetGridView());
  PullFocusingScroll(FPullFocusingScrollingDirection);
  if (!alive) return;
  if (TcxGridSite* site = GetSite()) site->Update();
  if (alive) SavePullFocusingPos();
}

// Other directions move nothing here, but what a descendant moved for them is selected.
void TcxCustomGridTableController::PullFocusingScroll(TcxDirection direction) {
  TcxGridListenerLink alive(GetGridView());
  if (direction == dirUp || direction == dirDown) {
    const int target = direction == dirUp
                           ? FTopRecordIndex
                           : FTopRecordIndex + GetViewInfo()->GetVisibleRecordCount() - 1;
    ChangeFocusedRecordIndex(target);
    if (!alive) return;
    const bool appendAllowed = FAppendAllowed;
    FAppendAllowed = false;
    FocusNextRecord(GetFocusedRecordIndex(), direction == dirDown, false, false, false);
    if (!alive) return;
    FAppendAllowed = appendAllowed;
  }
  if (GetMultiSelect() && IsPullFocusingMoved()) DoRangeSelection(true, FPullStartHitTest);
}

// Dragging records out of the view

bool TcxCustomGridTableController::CanDrag(int x, int y) {
  return Inherited::CanDrag(x, y) && RecordOf(GetViewInfo()->GetHitTest(x, y));
}

void TcxCustomGridTableController::BeforeStartDrag() {
  Inherited::BeforeStartDrag();
  TcxCustomDataController* data = GetDataController();
  if (!data->IsEditing()) return;
  if (data->GetEditState().Contains(desModified)) {
    data->Post();
  } else {
    data->Cancel();
  }
}

void TcxCustomGridTableController::StartDrag(Owned<TDragObject>& dragObject) {
  Inherited::StartDrag(dragObject);
  if (TcxGridSite* site = GetSite()) {
    site->SetDragCursor(GetSelectedRecordCount() < 2 ? crGridDrag : crGridMultiDrag);
  }
  FDragDropText = GetDragDropText();
}

std::wstring TcxCustomGridTableController::GetDragDropText() {
  TcxCustomGridTableView* view = GetGridView();
  if (!view->GetOptionsBehavior()->GetDragDropText()) return {};
  return view->DoGetDragDropText(GetFocusedRecord(), FFocusedItem);
}

TcxPaintParams TcxCustomGridTableController::GetDragDropTextParams() {
  return GetGridView()->GetStyles()->GetItemContentParams(nullptr, nullptr);
}

TSize TcxCustomGridTableController::GetDragImagesSize() {
  if (FDragDropText.empty()) return {};
  TcxCanvas& canvas = GetViewInfo()->GetCanvas();
  const TcxPaintParams params = GetDragDropTextParams();
  if (params.Font) canvas.SetFont(*params.Font);
  const TSize text = canvas.TextSize(FDragDropText);
  return {text.cx + kDragImageFrameIndent + 2 * kDragImageTextMargin,
          text.cy + 2 * kDragImageTextMargin};
}

void TcxCustomGridTableController::DrawDragImage(TcxCanvas& canvas, const TRect& rect) {
  if (FDragDropText.empty()) return;
  const TcxPaintParams params = GetDragDropTextParams();
  TRect bounds = rect;
  canvas.SetBrushColor(params.Color);
  canvas.FillRect(bounds);
  bounds.Left += kDragImageFrameIndent;
  for (int frame = 0; frame < kDragImageFrameCount; ++frame) {
    canvas.DrawFocusRect(bounds);
    bounds = bounds.Inflated(-1, -1);
  }
  bounds = rect.Inflated(-kDragImageTextMargin, -kDragImageTextMargin);
  bounds.Left += kDragImageFrameIndent;
  if (params.Font) canvas.SetFont(*params.Font);
  canvas.GetFont().SetColor(params.TextColor);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(FDragDropText, bounds, {});
  canvas.GetBrush().SetStyle(bsSolid);
}

void TcxCustomGridTableController::DragOver(TObject* source, int x, int y, TDragState state,
                                            bool& accept) {
  Inherited::DragOver(source, x, y, state, accept);
  TcxCustomGridTableView* view = GetGridView();
  const auto* behavior = view->GetOptionsBehavior();
  const bool leaving = state == dsDragLeave;
  if (behavior->GetDragScrolling()) {
    const TcxDirection direction = leaving ? dirNone : GetDragScrollDirection(x, y);
    if (direction != dirNone) {
      StartDragScrolling(direction);
    } else {
      StopDragScrolling();
    }
  }
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (behavior->GetDragOpening() && GetControl()) {
    std::unique_ptr<TcxCustomGridDragOpenInfo> info = leaving ? nullptr : GetDragOpenInfo(hitTest);
    if (info) {
      GetControl()->GetController()->StartDragOpen(std::move(info));
    } else {
      GetControl()->GetController()->StopDragOpen();
    }
    hitTest = GetViewInfo()->GetHitTest(x, y);
  }
  if (behavior->GetDragHighlighting()) {
    SetDragHighlightedRecord(leaving ? nullptr : RecordOf(hitTest));
  }
  if (!leaving && behavior->GetDragFocusing() == dfDragOver) FocusRecordAt(x, y);
}

void TcxCustomGridTableController::DragDrop(TObject* source, int x, int y) {
  if (GetGridView()->GetOptionsBehavior()->GetDragFocusing() == dfDragDrop) FocusRecordAt(x, y);
  Inherited::DragDrop(source, x, y);
}

void TcxCustomGridTableController::DoEndDrag(TObject* target, int x, int y) {
  SetDragHighlightedRecord(nullptr);
  if (GetControl()) GetControl()->GetController()->StopDragOpen();
  StopDragScrolling();
  Inherited::DoEndDrag(target, x, y);
}

void TcxCustomGridTableController::FocusRecordAt(int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridRecord* record = RecordOf(hitTest)) {
    record->SetFocused(true);
  } else if (auto* viewHitTest = dynamic_cast<TcxCustomGridViewHitTest*>(hitTest)) {
    if (viewHitTest->GridView) viewHitTest->GridView->SetFocused(true);
  }
}

TcxDirection TcxCustomGridTableController::GetDragScrollDirection(int x, int y) {
  TcxCustomGridRecord* record = RecordOf(GetViewInfo()->GetHitTest(x, y));
  if (!record) return dirNone;
  const bool horizontal = IsRecordsScrollHorizontal();
  if (IsFirstVisibleRecord(record)) return horizontal ? dirLeft : dirUp;
  if (IsLastVisibleRecord(record)) return horizontal ? dirRight : dirDown;
  return dirNone;
}

bool TcxCustomGridTableController::IsFirstVisibleRecord(TcxCustomGridRecord* record) const {
  return record->GetIndex() == FTopRecordIndex;
}

bool TcxCustomGridTableController::IsLastVisibleRecord(TcxCustomGridRecord* record) const {
  TcxCustomGridRecordViewInfo* viewInfo = record->GetViewInfo();
  return viewInfo && viewInfo->GetIndex() >= GetViewInfo()->GetVisibleRecordCount() - 1;
}

std::unique_ptr<TcxCustomGridDragOpenInfo> TcxCustomGridTableController::GetDragOpenInfo(
    TcxCustomGridHitTest* hitTest) {
  if (hitTest->GetHitTestCode() != htExpandButton) return nullptr;
  return std::make_unique<TcxGridDragOpenInfoExpand>(RecordOf(hitTest));
}

void TcxCustomGridTableController::StartDragScrolling(TcxDirection direction) {
  FDragScrollDirection = direction;
  if (!FDragScrollingTimer) {
    FDragScrollingTimer =
        cxStartTimer(GetDragScrollInterval(), TNotifyEvent(this, &Self::DragScrollingTimerTick));
  }
}

void TcxCustomGridTableController::StopDragScrolling() { FDragScrollingTimer.reset(); }

void TcxCustomGridTableController::DragScrollingTimerTick(TObject* sender) {
  TcxGridSite* site = GetSite();
  if (!site) return;
  // A handler of the scrolling may free the grid, and the site and this controller with it.
  const Link<TcxGridSite> alive(site);
  site->ScrollContent(FDragScrollDirection);
  if (alive) site->Update();
}

void TcxCustomGridTableController::SetDragHighlightedRecord(TcxCustomGridRecord* record) {
  if (record == FDragHighlightedRecord.get()) return;
  TcxCustomGridRecord* previous = FDragHighlightedRecord;
  FDragHighlightedRecord = record;
  if (previous) previous->Invalidate();
  if (record) record->Invalidate();
}

// The grid's own drag-and-drop

void TcxCustomGridTableController::BeginDragAndDrop() {
  FEditingController->HideEdit(true);
  Inherited::BeginDragAndDrop();
}

void TcxCustomGridTableController::EndDragAndDrop(bool accepted) {
  SetScrollDirection(dirNone);
  Inherited::EndDragAndDrop(accepted);
  RefreshEditor();
}

int TcxCustomGridTableController::GetScrollInterval(TcxDirection direction) const {
  return kScrollInterval;
}

void TcxCustomGridTableController::SetScrollDirection(TcxDirection direction) {
  if (direction == FScrollDirection) return;
  StopScrollTimer();
  FScrollDirection = direction;
  if (direction != dirNone) StartScrollTimer();
}

void TcxCustomGridTableController::StartScrollTimer() {
  FScrollTimer =
      cxStartTimer(GetScrollInterval(FScrollDirection), TNotifyEvent(this, &Self::ScrollTimerTick));
}

void TcxCustomGridTableController::StopScrollTimer() { FScrollTimer.reset(); }

void TcxCustomGridTableController::ScrollTimerTick(TObject* sender) {
  if (!CanScroll(FScrollDirection)) return;
  TcxCustomGridDragAndDropObject* object = GetDragAndDropObject();
  if (object) object->BeforeScrolling();
  // A handler of the scrolling may free the grid, and this controller and its timer with it.
  const TcxGridListenerLink alive(GetGridView());
  ScrollStep(FScrollDirection);
  if (!alive) return;
  object = GetDragAndDropObject();
  TcxGridSite* site = GetSite();
  if (!object || !site) return;
  site->Update();
  object->AfterScrolling();
  bool accepted = false;
  site->DragAndDrop(site->ScreenToClient(cxCursorPosition()), accepted);
}

// Dialog characters

bool TcxCustomGridTableController::ProcessDialogChar(wchar_t key) {
  TcxCustomGridRecord* record = GetFocusedRecord();
  if (record && record->GetViewInfo() && record->GetViewInfo()->ProcessDialogChar(key)) {
    return true;
  }
  return Inherited::ProcessDialogChar(key);
}

bool TcxCustomGridTableController::ProcessDetailDialogChar(TcxCustomGridView* detail, wchar_t key) {
  if (Inherited::ProcessDetailDialogChar(detail, key)) return true;
  TcxCustomGridRecord* record = GetViewData()->RecordAt(detail->GetMasterRowIndex());
  return record && record->GetViewInfo() && record->GetViewInfo()->ProcessDialogChar(key);
}

// Focus of the site, and painting

void TcxCustomGridTableController::DoEnter() {
  Inherited::DoEnter();
  PostRefreshEditor();
}

void TcxCustomGridTableController::DoExit() {
  Inherited::DoExit();
  TcxCustomDataController* data = GetDataController();
  if (IsCancelOnExitNeeded()) {
    data->Cancel();
  } else {
    data->UpdateData();
  }
}

void TcxCustomGridTableController::DoSetFocus(bool notifyMaster) {
  if (!FEditingController->CanProcessSetFocus()) return;
  // Telling the master focuses its record, whose handlers may free the grid.
  TcxGridListenerLink alive(GetGridView());
  Inherited::DoSetFocus(notifyMaster);
  if (!alive) return;
  InvalidateFocusedRecord();
  PostRefreshEditor();
}

void TcxCustomGridTableController::DoKillFocus() {
  Inherited::DoKillFocus();
  const auto* options = GetGridView()->GetOptionsSelection();
  TcxCustomGridRecord* record = GetFocusedRecord();
  if (options->GetUnselectFocusedRecordOnExit() && GetMultiSelect() && record &&
      GetSelectedRecordCount() == 1 && record->GetSelected()) {
    record->SetSelected(false);
  }
  InvalidateFocusedRecord();
}

void TcxCustomGridTableController::BeforeKillFocus() {
  Inherited::BeforeKillFocus();
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  FEditingController->HideEdit(!view->InLeavingState());
  if (!alive) return;
  TcxCustomDataController* data = GetDataController();
  if (data->IsEditing()) {
    view->FSuppressMasterRecordReveal = true;
    const ScopeExit restore([&] {
      if (alive) view->FSuppressMasterRecordReveal = false;
    });
    data->UpdateData();
  }
}

bool TcxCustomGridTableController::MayFocus() {
  if (!Inherited::MayFocus()) return false;
  TcxGridSite* site = GetSite();
  if (!site || !site->Focused() || !FEditingController->IsEditing()) return true;
  if (GetGridView()->GetOptionsBehavior()->GetAlwaysShowEditor()) return false;
  FEditingController->GetEdit()->ValidateEditValue(true);
  return true;
}

bool TcxCustomGridTableController::CanFocusOnClick(int x, int y) {
  TcxGridSite* site = GetSite();
  if (site && site->Focused() && FEditingController->IsEditing() &&
      GetViewInfo()->GetHitTest(x, y)->GetHitTestCode() == htNone) {
    return false;
  }
  return Inherited::CanFocusOnClick(x, y);
}

void TcxCustomGridTableController::DetailFocused(TcxCustomGridView* detail) {
  Inherited::DetailFocused(detail);
  FFocusViewOnRecordFocus = false;
  // The focus handlers may free the view, and this controller with it.
  TcxGridListenerLink alive(GetGridView());
  const ScopeExit restore([this, &alive] {
    if (alive) FFocusViewOnRecordFocus = true;
  });
  ChangeFocusedRecordIndex(detail->GetMasterRowIndex());
}

bool TcxCustomGridTableController::HasFocusedControls() {
  TcxCustomEdit* edit = FEditingController->GetEdit();
  return Inherited::HasFocusedControls() || (edit && edit->Focused());
}

void TcxCustomGridTableController::ControlFocusChanged() {
  Inherited::ControlFocusChanged();
  const TcxGridListenerLink alive(GetGridView());
  InvalidateSelection();
  if (alive) InvalidateFocusedRecord();
}

TObject* TcxCustomGridTableController::GetDesignObject(TObject* object) {
  return Inherited::GetDesignObject(object);
}

bool TcxCustomGridTableController::IsDataFullyVisible() {
  return GetViewInfo()->GetVisibleRecordCount() >= GetViewData()->GetRecordCount() &&
         FTopRecordIndex <= 0;
}

void TcxCustomGridTableController::BeforePaint() {
  Inherited::BeforePaint();
  FEditingController->UpdateEditIfNeeded();
}

void TcxCustomGridTableController::AfterPaint() {
  Inherited::AfterPaint();
  RefreshEditorIfPending();
}

}  // namespace trovana::ui

#include "trovana/ui/grid/records/editing/editing_controller.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridEditingController)

namespace {

constexpr WORD kKeyShift = VK_SHIFT;
constexpr WORD kKeyCtrl = VK_CONTROL;
constexpr WORD kKeyAlt = VK_MENU;

}  // namespace

void TcxGridEditingController::Create(TcxCustomGridTableController* controller) {
  FController = controller;
  FEditList = New<TcxInplaceEditList>(controller->GetControl());
}

void TcxGridEditingController::Destroy() {
  StopEditShowingTimer();
  FEditList.reset();
  Inherited::Destroy();
}

TcxCustomGridTableView* TcxGridEditingController::GetGridView() const {
  return FController->GetGridView();
}

TcxCustomEditProperties* TcxGridEditingController::GetEditingProperties() const {
  return FEditingItem ? FEditingItem->GetPropertiesForEdit() : nullptr;
}

// Editing item

void TcxGridEditingController::SetEditingItem(TcxCustomGridTableItem* value) {
  const KeepAlive pin(this);
  if (value == FEditingItem.get() || FEditingItemSetting) return;
  const ScopedValue setting(FEditingItemSetting, true);
  TcxGridListenerLink alive(GetGridView());
  if (value) {
    if (!value->CanStartEditing() || !GetGridView()->DoEditing(value)) return;
    if (!alive) return;
    value->MakeFocused();
    if (!alive) return;
  }
  HideEdit(false);
  if (!alive) return;
  FEditingItem = value;
  if (!value) return;
  try {
    ShowEdit(value);
  } catch (...) {
    FEditingItem = nullptr;
    throw;
  }
  if (FPreparing) return;
  if (!FEdit) FEditingItem = nullptr;
}

// Showing

bool TcxGridEditingController::DoShowEdit(TcxCustomGridTableItem* item, bool byMouse) {
  const KeepAlive pin(this);
  FController->CancelPendingRefreshEditor();
  if (FPreparing || FHiding || !item || !FController->GetFocusedRecord()) return false;
  TcxGridSite* site = GetGridView()->GetSite();
  TcxGridListenerLink alive(GetGridView());
  FPreparing = true;
  // Cleared on every way out, so that a refusal or an error blocks no later editor.
  const ScopeExit prepared([this] { FPreparing = false; });
  bool answer = false;
  if (item == FEditingItem.get() && !FEditingItemSetting) {
    answer = FEdit && (byMouse || (site && site->Focused() && !FEdit->Focused()));
    if (TcxGridTableDataCellViewInfo* cell = item->GetFocusedCellViewInfo()) cell->Invalidate(true);
  } else {
    if (!site || !site->Focused()) return false;
    item->SetEditing(true);
    if (!alive) return false;
    if (item != FEditingItem.get()) return false;
    if (item->IsEditorPartlyHidden()) {
      item->SetEditing(false);
      return false;
    }
    // The properties' handlers may free the grid, or the item and its properties.
    TcxCustomEditProperties* properties = GetEditingProperties();
    if (!alive || item != FEditingItem.get()) return false;
    TcxEditRepositoryItem* repositoryItem = item->GetRepositoryItem();
    const bool viaRepository =
        item->GetOwnProperties() && repositoryItem && properties == repositoryItem->GetProperties();
    const TcxCustomEditProperties* key = viaRepository ? item->GetOwnProperties() : properties;
    try {
      const ScopedValue changing(GetGridView()->FEditorPropertiesChanging, true);
      FEdit = FEditList->GetEdit(key);
      if (viaRepository) FEdit->SetRepositoryItem(repositoryItem);
    } catch (...) {
      if (alive) item->SetEditing(false);
      throw;
    }
    // Placing the editor over its recalculated cell raises OnInitEdit, which may free the grid,
    // and the cell's handlers, which may free the item.
    if (TcxGridTableDataCellViewInfo* cell = item->GetFocusedCellViewInfo()) cell->Invalidate(true);
    if (!alive || item != FEditingItem.get()) return false;
    InitEdit();
    // The value's handlers may have freed the item.
    answer = item == FEditingItem.get();
  }
  if (answer && alive) GetGridView()->SetTabStop(false);
  return answer && alive;
}

void TcxGridEditingController::ShowEdit(TcxCustomGridTableItem* item) {
  if (!item) item = FController->GetFocusedItem();
  if (DoShowEdit(item, false) && FEdit) FEdit->Activate(item->GetEditData());
}

void TcxGridEditingController::ShowEditByKey(TcxCustomGridTableItem* item, wchar_t key) {
  if (!item) item = FController->GetFocusedItem();
  if (DoShowEdit(item, false) && FEdit) FEdit->ActivateByKey(key, item->GetEditData());
}

void TcxGridEditingController::ShowEditByMouse(TcxCustomGridTableItem* item, TShiftState shift,
                                               int x, int y) {
  if (!item) item = FController->GetFocusedItem();
  if (DoShowEdit(item, true) && FEdit) FEdit->ActivateByMouse(shift, x, y, item->GetEditData());
}

void TcxGridEditingController::InitEdit() {
  TcxCustomEditProperties* properties = FEdit->GetActiveProperties();
  FSavedOnChange = properties->OnChange;
  FSavedOnEditValueChanged = properties->OnEditValueChanged;
  properties->OnChange = nullptr;
  properties->OnEditValueChanged = nullptr;
  if (TcxGridTableDataCellViewInfo* cell = FEditingItem->GetFocusedCellViewInfo()) {
    FEdit->InplacePosition = cell->GetEditingPosition();
  }
  FEdit->SetParent(GetGridView()->GetSite());
  TcxGridListenerLink alive(GetGridView());
  UpdateEditPosition();
  if (!alive) return;
  InitEditValue();
  if (!alive || !FEdit) return;
  HookEditEvents();
}

// OnInitEditValue may free the grid, and with it the editor and this controller.
void TcxGridEditingController::InitEditValue() {
  if (!CanUpdateEditValue()) return;
  const KeepAlive pin(this);
  const TcxGridListenerLink alive(GetGridView());
  const Link<TcxCustomEdit> edit(FEdit.get());
  edit->LockChangeEvents(true);
  const ScopeExit unlock([&edit] {
    if (edit) edit->LockChangeEvents(false);
  });
  Variant value = FEditingItem->GetEditValue();
  if (!alive || !FEditingItem) return;
  GetGridView()->DoInitEditValue(FEditingItem, edit, value);
  if (!edit || FEdit.get() != edit.get()) return;
  edit->SetEditValue(value);
  edit->SelectAll();
}

// The value's check raises the editor's change handlers, which may free the grid, and with it the
// editor and this controller.
void TcxGridEditingController::UpdateValue() {
  if (!IsEditing() || !FEdit || !FEdit->GetEditModified()) return;
  const KeepAlive pin(this);
  FEdit->ValidateEditValue(true);
  if (!FEdit || !FEditingItem) return;
  const Variant value = FEdit->GetEditValue();
  FEditingItem->SetEditValue(value);
  if (FEdit) FEdit->SetModifiedAfterEnter(false);
}

void TcxGridEditingController::RequestDataUpdate() {
  GetGridView()->GetDataController()->UpdateData();
}

// Hiding

void TcxGridEditingController::HideEdit(bool accept) {
  const KeepAlive pin(this);
  FController->CancelPendingRefreshEditor();
  FUpdateNeeded = false;
  StopEditShowingTimer();
  if (FHiding || !IsEditing()) return;
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  const ScopedValue hiding(FHiding, true);
  if (accept && FEdit) {
    // The value's check raises the editor's change handlers, which may free the grid.
    const bool deactivated = FEdit->Deactivate();
    if (!alive) return;
    if (!deactivated) throw EAbort();
    RequestDataUpdate();
    if (!alive) return;
    if (FEdit && FEditingItem) {
      TcxCustomEditProperties* properties =
          FEditingItem->GetPropertiesForRecord(FController->GetFocusedRecord());
      if (properties && properties != FEdit->GetActiveProperties()) {
        FEdit->GetActiveProperties()->Assign(properties);
      }
    }
  }
  TcxCustomEdit* edit = FEdit;
  SetEditingItem(nullptr);
  FEditingItem = nullptr;
  if (!alive) return;
  if (view->IsFocusedView()) view->SetTabStop(true);
  if (edit) {
    UninitEdit();
    if (edit->Focused() && view->IsFocusedView()) {
      edit->SetEditModified(false);
      if (!view->InDestroyingState()) {
        const bool allowed = FController->IsEditorRefreshAllowed();
        FController->SetEditorRefreshAllowed(false);
        const ScopeExit restore([this, allowed, &alive] {
          if (alive) FController->SetEditorRefreshAllowed(allowed);
        });
        FController->SetFocus(true);
      }
    } else {
      FController->InvalidateFocusedRecord();
    }
    if (!alive) return;
    if (FEdit) {
      FEdit->SetParent(nullptr);
      FEdit->SetRepositoryItem(nullptr);
    }
    FEdit = nullptr;
  }
  FErrorOnExit = false;
}

void TcxGridEditingController::RefreshEdit() {
  if (IsEditing() && (!FEditingItem->GetFocusedCellViewInfo() ||
                      FEditingItem->GetFocusedCellViewInfo()->Bounds.IsEmpty())) {
    HideEdit(false);
  } else {
    ShowEdit(nullptr);
  }
}

// Events

void TcxGridEditingController::HookEditEvents() {
  FEdit->OnAfterKeyDown = TKeyEvent(this, &Self::EditAfterKeyDown);
  FEdit->OnEditing = TcxEditEditingEvent(this, &Self::EditStartsEditing);
  FEdit->OnPostEditValue = TNotifyEvent(this, &Self::EditPostEditValue);
  FEdit->OnExit = TNotifyEvent(this, &Self::EditExit);
  FEdit->OnFocusChanged = TNotifyEvent(this, &Self::EditFocusChanged);
  FEdit->OnKeyDown = TKeyEvent(this, &Self::EditKeyDown);
  FEdit->OnKeyPress = TKeyPressEvent(this, &Self::EditKeyPress);
  FEdit->OnKeyUp = TKeyEvent(this, &Self::EditKeyUp);
  TcxCustomEditProperties* properties = FEdit->GetActiveProperties();
  properties->OnChange = TNotifyEvent(this, &Self::EditChanged);
  properties->OnEditValueChanged = TNotifyEvent(this, &Self::EditValueChanged);
}

void TcxGridEditingController::UnhookEditEvents() {
  if (!FEdit) return;
  FEdit->OnAfterKeyDown = nullptr;
  FEdit->OnEditing = nullptr;
  FEdit->OnPostEditValue = nullptr;
  FEdit->OnExit = nullptr;
  FEdit->OnFocusChanged = nullptr;
  FEdit->OnKeyDown = nullptr;
  FEdit->OnKeyPress = nullptr;
  FEdit->OnKeyUp = nullptr;
  TcxCustomEditProperties* properties = FEdit->GetActiveProperties();
  properties->OnChange = FSavedOnChange;
  properties->OnEditValueChanged = FSavedOnEditValueChanged;
  FSavedOnChange = nullptr;
  FSavedOnEditValueChanged = nullptr;
}

void TcxGridEditingController::EditAfterKeyDown(TObject* sender, WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  if (FController->IsKeyForController(key, shift)) FController->KeyDown(key, shift);
}

void TcxGridEditingController::EditChanged(TObject* sender) {
  const KeepAlive pin(this);
  // A filter row that filters at each key raises the filter's change handler, which may free the
  // grid, and with it the editor and this controller.
  TcxGridListenerLink alive(GetGridView());
  HandleEditChange();
  if (!alive) return;
  FSavedOnChange(sender);
  if (alive && FEditingItem) GetGridView()->DoEditChanged(FEditingItem);
}

void TcxGridEditingController::EditStartsEditing(TObject* sender, bool& canEdit) {
  // Starting the record's edit, or its insertion, raises the data's handlers, which may free the
  // grid and this controller.
  const KeepAlive pin(this);
  const ScopedValue initiating(FInitiatingEditing, true);
  canEdit = CanInitEditing();
}

void TcxGridEditingController::EditExit(TObject* sender) {
  const KeepAlive pin(this);
  if (!CanHideEditOnExit()) return;
  try {
    HideEdit(!FController->IsCancelOnExitNeeded());
  } catch (...) {
    if (IsEditing() && FEdit) {
      FEdit->SetFocus();
      FErrorOnExit = true;
    }
    throw;
  }
}

void TcxGridEditingController::EditFocusChanged(TObject* sender) {
  if (TcxGridSite* site = GetGridView()->GetSite()) site->FocusChanged();
}

void TcxGridEditingController::EditKeyDown(TObject* sender, WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  TcxGridListenerLink alive(GetGridView());
  if (key != kKeyShift && key != kKeyCtrl && key != kKeyAlt) FController->MakeFocusedItemVisible();
  if (alive) ProcessEditKeyDown(key, shift);
}

void TcxGridEditingController::EditKeyPress(TObject* sender, wchar_t& key) {
  const KeepAlive pin(this);
  if (FEditingItem) GetGridView()->DoEditKeyPress(FEditingItem, FEdit, key);
}

void TcxGridEditingController::EditKeyUp(TObject* sender, WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  if (FEditingItem) GetGridView()->DoEditKeyUp(FEditingItem, FEdit, key, shift);
}

void TcxGridEditingController::EditPostEditValue(TObject* sender) {
  const KeepAlive pin(this);
  UpdateValue();
}

void TcxGridEditingController::EditValueChanged(TObject* sender) {
  const KeepAlive pin(this);
  TcxGridListenerLink alive(GetGridView());
  FSavedOnEditValueChanged(sender);
  if (alive && FEditingItem) GetGridView()->DoEditValueChanged(FEditingItem);
}

void TcxGridEditingController::ProcessEditKeyDown(WORD& key, TShiftState shift) {
  TcxCustomGridTableView* view = GetGridView();
  TcxGridListenerLink alive(view);
  if (FEditingItem) view->DoEditKeyDown(FEditingItem, FEdit, key, shift);
  if (!alive) return;
  switch (key) {
    case VK_RETURN:
      HideEdit(true);
      if (!alive) return;
      if (view->GetOptionsBehavior()->GetGoToNextCellOnEnter()) {
        FController->SetProcessingEditorEnter(true);
        {
          const ScopeExit done([this, &alive] {
            if (alive) FController->SetProcessingEditorEnter(false);
          });
          FController->KeyDown(key, shift);
        }
        if (alive) ShowEdit(nullptr);
      } else {
        FController->RefreshEditor();
      }
      key = 0;
      break;
    case VK_ESCAPE: {
      const bool modified = FEdit && FEdit->GetEditModified();
      HideEdit(false);
      if (!alive) return;
      FController->RefreshEditor();
      if (modified) key = 0;
      break;
    }
    case VK_DELETE:
      if (shift == TShiftState{ssCtrl}) FController->KeyDown(key, shift);
      break;
    default:
      break;
  }
}

// Questions

bool TcxGridEditingController::CanInitEditing() const {
  return FEditingItem && FEditingItem->CanModifyData();
}

bool TcxGridEditingController::CanProcessSetFocus() const {
  return !(IsEditing() && FEdit && FEdit->Focused() && !FHiding);
}

bool TcxGridEditingController::CanUpdateEditValue() const {
  return !GetGridView()->IsPattern() && IsEditing() && !FHiding && !FInitiatingEditing && FEdit &&
         !FEdit->IsPosting() && !FEdit->IsValidating();
}

bool TcxGridEditingController::NeedsHideEditOnRecordChange() const {
  TcxCustomGridTableView* view = GetGridView();
  if (!view->GetOptionsBehavior()->GetAlwaysShowEditor()) return true;
  if (FEditingItem) {
    // The properties' handlers may free the item, or the grid with this controller; the editor
    // goes either way.
    const TcxGridListenerLink alive(view);
    TcxCustomEditProperties* properties = GetEditingProperties();
    if (!alive || !FEditingItem) return true;
    if (FEditingItem->OnGetProperties || FEditingItem->OnGetPropertiesForEdit ||
        FEditingItem->ShowButtons(false) ||
        (properties && properties->GetSupportedOperations().Contains(eopHotTrack))) {
      return true;
    }
  }
  return static_cast<bool>(view->OnEditing) || static_cast<bool>(view->OnInitEdit);
}

void TcxGridEditingController::PropertiesRemoved(TcxCustomEditProperties* properties) {
  if (IsEditing() && FEdit && FEditList->FindEdit(properties) == FEdit.get()) {
    SetEditingItem(nullptr);
  }
  FEditList->RemoveEdit(properties);
}

// Placing

void TcxGridEditingController::BeforeOffset() { FPlaced = false; }

void TcxGridEditingController::AfterOffset() {
  if (!IsEditing()) return;
  if (FPlaced && !FEditingItem->IsEditorPartlyHidden()) return;
  FUpdateNeeded = false;
  if (!FPreparing) ParkEdit();
}

void TcxGridEditingController::ParkEdit() {
  if (FEdit) FEdit->SetLeft(kGridParkingLeft);
}

void TcxGridEditingController::UpdateEditPosition() {
  if (!FEdit || !FEditingItem) return;
  TcxGridTableDataCellViewInfo* cell = FEditingItem->GetFocusedCellViewInfo();
  if (!cell || cell->Bounds.IsEmpty()) return;
  if (FInitiatingEditing || !FPreparing) FUpdateNeeded = true;
  if (FPreparing) UpdateEdit();
  FPlaced = true;
}

void TcxGridEditingController::UpdateEditIfNeeded() {
  if (FUpdateNeeded) UpdateEdit();
}

void TcxGridEditingController::UpdateEdit() {
  FUpdateNeeded = false;
  if (!FEditingItem || !FEdit) return;
  TcxGridTableDataCellViewInfo* cell = FEditingItem->GetFocusedCellViewInfo();
  if (!cell || FEditingItem->IsEditorPartlyHidden() || cell->Bounds.IsEmpty()) return;
  FEdit->SetBoundsRect(cell->GetEditBounds());
  cell->InitStyle();
  if (TcxCustomEditStyle* style = cell->GetCellStyle()) FEdit->SetStyle(style);
  GetGridView()->DoInitEdit(FEditingItem, FEdit);
}

// The delayed show

void TcxGridEditingController::StartEditShowingTimer(TcxCustomGridTableItem* item) {
  StopEditShowingTimer();
  FShowEditTimerItem = item;
  FShowEditTimer =
      cxStartTimer(cxDoubleClickTime(), TNotifyEvent(this, &Self::ShowEditingTimerTick));
}

void TcxGridEditingController::StopEditShowingTimer() { FShowEditTimer.reset(); }

void TcxGridEditingController::ShowEditingTimerTick(TObject* sender) {
  StopEditShowingTimer();
  if (TcxCustomGridTableItem* item = FShowEditTimerItem) item->SetEditing(true);
}

}  // namespace trovana::ui

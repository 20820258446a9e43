#include "trovana/ui/editors/edit/custom_edit.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/window_relations.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomEdit)

void TcxCustomEdit::Publish(PropertyTable<Self>& table) {
  table.Redefine("AutoSize").Default(true);
  table.Redefine("Height").Stored(&Self::IsHeightStored);
  table.Redefine("Width").Stored(&Self::IsWidthStored);
  table.Add("RepositoryItem", &Self::GetRepositoryItem, &Self::SetRepositoryItem);
  table.Add("PropertiesEvents", &Self::PropertiesEvents);
  table.Add("OnFocusChanged", &Self::OnFocusChanged);
  table.Offer("EditValue", &Self::GetEditValue, &Self::SetEditValue)
      .Stored(&Self::IsEditValueStored);
  table.Offer("Properties", &Self::GetProperties, &Self::SetProperties);
  table.Offer("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false);
  table.Offer("OnEditing", &Self::OnEditing);
}

void TcxCustomEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  Initialize();
  FInitialized = true;
  RefreshContainerAtCursor(false);
}

void TcxCustomEdit::CreateInplace(TComponent* owner, bool isInplace) {
  FIsInplace = isInplace;
  Create(owner);
}

void TcxCustomEdit::Initialize() {
  FProperties = GetPropertiesClass().New(this);
  FDataBinding = GetDataBindingClass().New(this);
  FContentParams = FProperties->CreateViewData(GetStyle(), FIsInplace)->EditContentParams;
  FEditValue = GetEmptyValue();
  GetViewInfo()->Edit = this;

  FClickTimer = New<TcxTimer>(nullptr);
  FClickTimer->SetEnabled(false);
  FClickTimer->SetInterval(static_cast<int>(::GetDoubleClickTime()));
  FClickTimer->OnTimer = [this](TObject*) { FClickTimer->SetEnabled(false); };

  FInnerEdit = CreateInnerEdit();
  if (FInnerEdit) {
    InitializeInnerEdit();
    SetInnerControl(FInnerEdit->GetHostedControl());
  }
  SetControlStyle(GetControlStyle() + csReplicatable);
  for (TControl* child : GetControls())
    child->SetControlStyle(child->GetControlStyle() + csReplicatable);
  Inherited::SetAutoSize(!FIsInplace);
  if (FIsInplace) {
    SetWantedKeys(GetWantedKeys() + TcxWantedKeys{wkAll, wkArrows});
    if (!GetInnerEditClass()) SetWantedKeys(GetWantedKeys() + wkTab);
  }
  AttachOwnProperties();
}

// The properties and the binding last as long as the memory: messages arrive while the window goes,
// and a handler may free the editor in the middle of its work.
void TcxCustomEdit::Destroy() {
  if (FClickTimer) FClickTimer->SetEnabled(false);
  if (FRepositoryItem) std::exchange(FRepositoryItem, nullptr)->RemoveListener(this);
  if (FProperties) FProperties->OnPropertiesChanged = nullptr;
  FInnerEdit = nullptr;
  Inherited::Destroy();
}

Owned<TcxCustomEdit> NewInplaceEdit(TcxCustomEditClass editClass, TComponent* owner) {
  Owned<TcxCustomEdit> edit = editClass.NewWith(&TcxCustomEdit::CreateInplace, owner, true);
  edit->SetVisible(false);
  return edit;
}

void TcxCustomEdit::ReadState(TReader& reader) {
  FProperties->OnPropertiesChanged = nullptr;
  Inherited::ReadState(reader);
}

void TcxCustomEdit::Loaded() {
  const auto eventsLock = ScopedChangeEventsLock(*this, false);
  const auto clickLock = ScopedClickLock(*this);
  Inherited::Loaded();
  FDataBinding->RefreshBinding();
  if (!FRepositoryItem) AttachOwnProperties();
  PropertiesChanged(GetActiveProperties());
}

void TcxCustomEdit::SetParent(TWinControl* parent) {
  const KeepAlive pin(this);
  Inherited::SetParent(parent);
  if (!parent || !FInitialized || IsDestroying() || std::exchange(FHasHadParent, true)) return;
  FDataBinding->RefreshBinding();
  PropertiesChanged(GetActiveProperties());
  FDataBinding->UpdateDisplayValue();
}

bool TcxCustomEdit::ExecuteAction(TBasicAction* action) {
  return Inherited::ExecuteAction(action) || FDataBinding->ExecuteAction(action);
}

bool TcxCustomEdit::UpdateAction(TBasicAction* action) {
  return Inherited::UpdateAction(action) || FDataBinding->UpdateAction(action);
}

TcxCustomEditPropertiesClass TcxCustomEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomEditProperties>();
}

ClassRef<TcxEditDataBinding> TcxCustomEdit::GetDataBindingClass() const {
  return ClassOf<TcxEditDataBinding>();
}

ClassRef<TcxContainerStyle> TcxCustomEdit::GetStyleClass() const {
  return GetPropertiesClass()->GetStyleClass();
}

ClassRef<TcxContainerViewInfo> TcxCustomEdit::GetViewInfoClass() const {
  return GetPropertiesClass()->GetViewInfoClass();
}

TcxCustomEditProperties* TcxCustomEdit::GetActiveProperties() const {
  if (!FRepositoryItem) return FProperties.get();
  TcxCustomEditProperties* shared = FRepositoryItem->GetProperties();
  shared->SetDefaultValuesProvider(FDataBinding->GetDefaultValuesProvider());
  return shared;
}

bool TcxCustomEdit::CanAcceptRepositoryItem(const TcxEditRepositoryItem* item) const {
  return !item || item->GetProperties()->InheritsFrom(GetPropertiesClass());
}

void TcxCustomEdit::SetRepositoryItem(TcxEditRepositoryItem* item) {
  if (item == FRepositoryItem) return;
  if (!CanAcceptRepositoryItem(item)) {
    throw EcxEditError(cxGetLocalizedResString(cxSEditInvalidRepositoryItem));
  }
  const KeepAlive pin(this);
  RepositoryItemAssigning();
  if (FRepositoryItem) FRepositoryItem->RemoveListener(this);
  FRepositoryItem = item;
  if (item) {
    item->AddListener(this);
    FProperties->OnPropertiesChanged = nullptr;
    FProperties->SetDefaultValuesProvider(nullptr);
  } else {
    AttachOwnProperties();
  }
  if (CanRaiseChangeEvents()) PropertiesChanged(GetActiveProperties());
  RepositoryItemAssigned();
}

void TcxCustomEdit::AttachOwnProperties() {
  FProperties->OnPropertiesChanged = nullptr;
  if (!FIsInplace) FProperties->SetDefaultValuesProvider(FDataBinding->GetDefaultValuesProvider());
  if (CanRaiseChangeEvents())
    FProperties->OnPropertiesChanged = {this, &Self::OwnPropertiesChanged};
}

void TcxCustomEdit::RepositoryItemRemoved(TcxEditRepositoryItem* item) {
  SetRepositoryItem(nullptr);
}

void TcxCustomEdit::RepositoryItemChanged(TcxEditRepositoryItem* item) {
  if (CanRaiseChangeEvents()) PropertiesChanged(GetActiveProperties());
}

void TcxCustomEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  FIsEditValidated = false;
  if (FInnerEdit && !InnerEditNotReady()) FInnerEdit->SetReadOnly(IsValueReadOnly());
  if (IsValueReadOnly()) FModified.AfterEnter = false;
  if (properties->GetTransparent()) FTransparent = true;
  UpdateAnchors();
  RefreshContainerAtCursor(false);
}

IcxCustomInnerEdit* TcxCustomEdit::CreateInnerEdit() {
  const ClassRef<TWinControl> innerClass = GetInnerEditClass();
  if (!innerClass) return nullptr;
  TWinControl* control = NewIn(this, innerClass);
  if (auto* source = dynamic_cast<IcxInnerEditSource*>(control)) return source->GetInnerEdit();
  return dynamic_cast<IcxCustomInnerEdit*>(control);
}

void TcxCustomEdit::InitializeInnerEdit() {
  FInnerEdit->SetParent(this);
  if (FProperties->SeparatesChangeEvents()) FInnerEdit->SetOnChange({this, &Self::ChangeHandler});
  FInnerEdit->GetHostedControl()->SetParentShowHint(false);
}

bool TcxCustomEdit::InnerEditNotReady() const {
  return IsDestroying() || (GetInnerEditClass() && !FInnerEdit);
}

void TcxCustomEdit::HookInnerEditWindowProc() {
  if (!FInnerEdit || FSavedInnerWindowProc) return;
  FSavedInnerWindowProc = std::exchange(FInnerEdit->GetHostedControl()->WindowProc,
                                        TWndMethod(this, &Self::InnerEditWindowProc));
}

void TcxCustomEdit::UnhookInnerEditWindowProc() {
  if (!FInnerEdit || !FSavedInnerWindowProc) return;
  FInnerEdit->GetHostedControl()->WindowProc = std::exchange(FSavedInnerWindowProc, nullptr);
}

bool TcxCustomEdit::IsChildWindow(HWND window) const { return IsRelatedWindow(this, window); }

void TcxCustomEdit::Activate(Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  if (!editData && GetEditDataClass()) editData = GetEditDataClass().New(this);
  FEditData = editData.get();
  if (editData) {
    editData->FEdit = this;
    if (editData->IsCleared()) editData->Clear();
  }
  SetVisible(true);
  if (HandleAllocated() && CanFocus()) {
    SetFocus();
    if (IsDestroying()) return;
    if (GetActiveProperties()->GetAutoSelect()) SelectAll();
  }
  SynchronizeDisplayValue();
  SetEditModified(false);
  FIsActivated = true;
}

void TcxCustomEdit::ActivateByKey(wchar_t key, Owned<TcxCustomEditData>& editData) {
  HookInnerEditWindowProc();
  const EditScope unhook(*this, [this] { UnhookInnerEditWindowProc(); });
  Activate(editData);
  if (!IsDestroying() && SendsActivationKey(key)) SendChar(*this, key);
}

void TcxCustomEdit::ActivateByMouse(TShiftState shift, int x, int y,
                                    Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Activate(editData);
  if (IsDestroying()) return;
  const TPoint point = TPoint(x, y) - GetBoundsRect().TopLeft();
  FClickTimer->SetEnabled(false);
  if (shift.Contains(ssLeft)) {
    SendMouseMessage(*this, WM_MOUSEMOVE, {}, point);
    SendMouseMessage(*this, WM_LBUTTONDOWN, shift, point);
    const bool captures =
        IsControlWindow(this, ::GetCapture()) || IsChildOfControl(this, ::GetCapture());
    if (captures && !KeyboardStateToShiftState().Contains(ssLeft)) ::ReleaseCapture();
  } else {
    SendMouseMessage(*this, WM_LBUTTONUP, shift, point);
  }
  if (!IsDestroying()) FClickTimer->SetEnabled(true);
}

bool TcxCustomEdit::Deactivate() {
  const KeepAlive pin(this);
  FClickTimer->SetEnabled(false);
  FUserAction = false;
  if (!ValidateEditValue(true)) return false;
  SynchronizeDisplayValue();
  FIsEditValidated = true;
  return true;
}

}  // namespace trovana::ui

#include "trovana/ui/editors/dropdown/dropdown_edit.h"

#include "trovana/ui/editors/dropdown/dropdown_view_data.h"
#include "trovana/ui/editors/support/window_relations.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDropDownEditData)
TROVANA_DEFINE_CLASS(TcxCustomDropDownInnerEdit)
TROVANA_DEFINE_CLASS(TcxCustomDropDownEdit)

void TcxCustomDropDownInnerEdit::Dispatch(TMessage& message) {
  auto* edit = static_cast<TcxCustomDropDownEdit*>(GetEditor());
  if (message.Msg == CM_HINTSHOW && edit->GetDroppedDown()) {
    message.Result = TRUE;
    return;
  }
  Inherited::Dispatch(message);
  if (message.Msg != WM_KILLFOCUS || IsDestroying() || !edit->GetDroppedDown()) return;
  const TcxCustomEditPopupWindow* popup = edit->GetPopupWindow();
  if (!popup->GetCapturesFocus() && !IsControlRelatedWindow(popup, message.WParamAs<HWND>())) {
    edit->CloseUp(ecrPlain);
  }
}

void TcxCustomDropDownEdit::Initialize() {
  Inherited::Initialize();
  if (!IsDesigning()) CreatePopupWindow();
  FPopupLookAndFeel = New<TcxEditPopupControlLookAndFeel>(this);
  FPopupLookAndFeel->OnChanged = {this, &Self::PopupControlsLookAndFeelChanged};
}

void TcxCustomDropDownEdit::BeforeDestruction() {
  if (GetILookupData()) GetILookupData()->CloseUp();
  Inherited::BeforeDestruction();
}

void TcxCustomDropDownEdit::Destroy() {
  if (CancelShowRequest()) PopupWindowClosed(FPopupWindow.get());
  FPopupWindow.reset();
  FPopupLookAndFeel.reset();
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomDropDownEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomDropDownEditProperties>();
}

ClassRef<TcxCustomEditData> TcxCustomDropDownEdit::GetEditDataClass() const {
  return ClassOf<TcxCustomDropDownEditData>();
}

ClassRef<TWinControl> TcxCustomDropDownEdit::GetInnerEditClass() const {
  return ClassOf<TcxCustomDropDownInnerEdit>();
}

TcxContainerStyleValues TcxCustomDropDownEdit::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() -
         TcxContainerStyleValues{esvButtonStyle, esvButtonTransparency, esvPopupBorderStyle,
                                 esvGradientButtons};
}

void TcxCustomDropDownEdit::CreatePopupWindow() {
  FPopupWindow = GetActiveProperties()->GetPopupWindowClass().New(this);
  TcxCustomEditPopupWindow& popup = *FPopupWindow;
  popup.SetCapturesFocus(GetActiveProperties()->PopupCapturesFocus());
  popup.SetTopMostMode(!IsInplace());
  popup.GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(GetStyle()->GetLookAndFeel());
  popup.SetBiDiMode(GetBiDiMode());
  popup.OnCloseQuery = {this, &Self::PopupWindowCloseQuery};
  popup.OnPopupShowing = {this, &Self::PopupWindowShowing};
  popup.OnPopupShowed = {this, &Self::PopupWindowShowed};
  popup.OnPopupClosing = {this, &Self::PopupWindowClosing};
  popup.OnPopupClosed = {this, &Self::PopupWindowClosed};
}

void TcxCustomDropDownEdit::CreateHandle() {
  Inherited::CreateHandle();
  InitializeLookupData();
}

void TcxCustomDropDownEdit::DestroyWnd() {
  const KeepAlive pin(this);
  if (FPopupWindow) {
    SetDroppedDown(false);
    if (!pin.IsFreed()) DoFinalizePopup();
    if (pin.IsFreed()) return;
    FPopupWindow->DestroyHandle();
  }
  Inherited::DestroyWnd();
}

void TcxCustomDropDownEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_HINTSHOW:
      if (!GetDroppedDown()) break;
      message.Result = TRUE;
      return;
    case CM_BIDIMODECHANGED:
      if (FPopupWindow) FPopupWindow->SetBiDiMode(GetBiDiMode());
      break;
    case CXM_SYNCHRONIZELOOKUP:
      return SynchronizeLookupAfterPaste();
  }
  Inherited::Dispatch(message);
}

void TcxCustomDropDownEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (IsDestroying()) return;
  if (!GetActiveProperties()->GetPopupSizeable()) FPopupSizeStored = false;
  if (!GetDroppedDown()) return;
  if (CanDropDown()) {
    SetupPopupWindow();
  } else {
    CloseUp(ecrPlain);
  }
}

void TcxCustomDropDownEdit::ContainerStyleChanged(TObject* style) {
  if (FPopupLookAndFeel && HandleAllocated()) FPopupLookAndFeel->FollowEdit();
  Inherited::ContainerStyleChanged(style);
}

Owned<TcxCustomEditViewData> TcxCustomDropDownEdit::CreateViewData() {
  Owned<TcxCustomEditViewData> viewData = Inherited::CreateViewData();
  if (auto* dropDown = dynamic_cast<TcxCustomDropDownEditViewData*>(viewData.get())) {
    dropDown->PopupOpen = GetDroppedDown();
    dropDown->HotWhileOpen = FHotWhileOpen;
  }
  return viewData;
}

TcxCustomDropDownEditData* TcxCustomDropDownEdit::GetDropDownData() const {
  return dynamic_cast<TcxCustomDropDownEditData*>(GetEditData());
}

void TcxCustomDropDownEdit::EditDataCleared() {
  Inherited::EditDataCleared();
  TcxCustomDropDownEditData* data = GetDropDownData();
  if (!data) return;
  FPopupSizeStored = data->PopupSizeStored = false;
  data->PopupWidth = GetActiveProperties()->GetPopupWidth();
  data->PopupHeight = GetActiveProperties()->GetPopupHeight();
}

void TcxCustomDropDownEdit::Activate(Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Inherited::Activate(editData);
  if (IsDestroying()) return;
  const TcxCustomDropDownEditData* data = GetDropDownData();
  FPopupSizeStored = data && data->PopupSizeStored && GetActiveProperties()->GetPopupSizeable();
  if (GetActiveProperties()->GetImmediatePopup()) SetDroppedDown(true);
}

void TcxCustomDropDownEdit::ActivateByKey(wchar_t key, Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Inherited::ActivateByKey(key, editData);
  if (IsDestroying() || SendsActivationKey(key)) return;
  if (cxIsPrintableChar(key)) SetDroppedDown(true);
  if (!IsDestroying()) PostCharToPopup(key);
}

void TcxCustomDropDownEdit::ActivateByMouse(TShiftState shift, int x, int y,
                                            Owned<TcxCustomEditData>& editData) {
  const ScopedValue activating(FActivatingByMouse, true, this);
  Inherited::ActivateByMouse(shift, x, y, editData);
}

bool TcxCustomDropDownEdit::Deactivate() {
  const KeepAlive pin(this);
  SetDroppedDown(false);
  if (IsDestroying()) return true;
  if (auto* data = GetDropDownData()) data->PopupSizeStored = FPopupSizeStored;
  return Inherited::Deactivate();
}

void TcxCustomDropDownEdit::DoExit() {
  const KeepAlive pin(this);
  SetDroppedDown(false);
  if (!pin.IsFreed()) Inherited::DoExit();
}

void TcxCustomDropDownEdit::DoStartDock(Owned<TDragDockObject>& dragObject) {
  const KeepAlive pin(this);
  SetDroppedDown(false);
  if (!IsDestroying()) Inherited::DoStartDock(dragObject);
}

}  // namespace trovana::ui

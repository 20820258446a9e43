// How a drop-down editor opens and closes its popup.
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/messages.h"

namespace trovana::ui {
namespace {

using Properties = TcxCustomDropDownEditProperties;

constexpr bool TakesPopupValue(TcxEditCloseReason reason) {
  return reason == ecrTab || reason == ecrToggle || reason == ecrAccept;
}

}  // namespace

void TcxCustomDropDownEdit::SetDroppedDown(bool value) {
  if (value) {
    if (!GetDroppedDown() && !IsShowRequestWaiting()) DropDown();
  } else if (GetDroppedDown()) {
    CloseUp(ecrPlain);
  } else if (CancelShowRequest()) {
    DoFinalizePopup();
  }
}

bool TcxCustomDropDownEdit::IsShowRequestWaiting() const {
  return FPopupInitialized && FPopupWindow && FPopupWindow->HandleAllocated() &&
         IsMessageQueuedForWindow(FPopupWindow->GetHandle(), CXM_POPUPSHOWREQUEST);
}

bool TcxCustomDropDownEdit::CancelShowRequest() {
  return IsShowRequestWaiting() &&
         DiscardPendingMessages(FPopupWindow->GetHandle(), CXM_POPUPSHOWREQUEST,
                                CXM_POPUPSHOWREQUEST, true);
}

void TcxCustomDropDownEdit::DropDown() {
  if (!FPopupWindow || !::IsWindowVisible(GetWindowHandle())) return;
  const KeepAlive pin(this);
  DoInitPopup();
  if (IsDestroying()) return;
  if (!CanDropDown()) return DoFinalizePopup();
  SetupPopupWindow();
  if (IsDestroying()) return;
  const HWND popup = FPopupWindow->GetHandle();
  FPopupWindow->SetControlToFocus(GetPopupFocusedControl());
  ::PostMessageW(popup, CXM_POPUPSHOWREQUEST, 0, 0);
}

void TcxCustomDropDownEdit::DoInitPopup() {
  if (std::exchange(FPopupInitialized, true)) return;
  try {
    RaisePropertiesEvent(&Properties::OnInitPopup);
  } catch (...) {
    FPopupInitialized = false;
    throw;
  }
  if (!IsDestroying() && GetActiveProperties()->UsesLookupData()) GetILookupData()->DropDown();
}

void TcxCustomDropDownEdit::DoFinalizePopup() {
  if (!std::exchange(FPopupInitialized, false)) return;
  if (GetILookupData()) GetILookupData()->CloseUp();
  RaisePropertiesEvent(&Properties::OnPopupFinalized);
}

void TcxCustomDropDownEdit::SetupPopupWindow() {
  FPopupWindow->SetCapturesFocus(GetActiveProperties()->PopupCapturesFocus());
  InitializeLookupData();
  InitializePopupWindow();
  FPopupWindow->PlaceAtEdit();
  CopyFormTransparency();
}

IcxTextEditLookupData* TcxCustomDropDownEdit::GetPopupLookupData() const {
  const Properties& properties = *GetActiveProperties();
  return properties.UsesLookupData() && properties.IsLookupListInPopup() ? GetILookupData()
                                                                         : nullptr;
}

void TcxCustomDropDownEdit::InitializeLookupData() {
  if (FPopupWindow && GetILookupData() && GetActiveProperties()->IsLookupListInPopup()) {
    GetILookupData()->InitializeVisualArea(FPopupWindow.get());
  }
}

void TcxCustomDropDownEdit::InitializePopupWindow() {
  const Properties& properties = *GetActiveProperties();
  TcxCustomEditPopupWindow& popup = *FPopupWindow;
  popup.OwnerParent = GetParent();
  popup.Direction = properties.GetPopupDirection();
  popup.AlignHorz = properties.GetPopupHorzAlignment();
  popup.AlignVert = properties.GetPopupVertAlignment();

  popup.MinHeight = properties.GetPopupMinHeight();
  popup.MinWidth = properties.GetPopupMinWidth();
  popup.PopupAutoSize = properties.GetPopupAutoSize();
  const TcxCustomDropDownEditData* data = GetDropDownData();
  const bool hostKeepsSize = IsInplace() && data && properties.GetPopupSizeable();
  popup.PopupWidth = hostKeepsSize ? data->PopupWidth : properties.GetPopupWidth();
  popup.PopupHeight = hostKeepsSize ? data->PopupHeight : properties.GetPopupHeight();

  popup.SetClientEdge(properties.GetPopupClientEdge());
  popup.SetSizeable(properties.GetPopupSizeable());
  popup.SetSysPanelStyle(properties.GetPopupSysPanelStyle());
  popup.SetCloseButton(GetStyle()->GetPopupCloseButton());
  popup.SetEditPopupBorderStyle(GetViewInfo()->PopupBorderStyle);
  popup.SetNativeStyle(GetViewInfo()->NativeStyle);
  popup.SetShadow(GetViewInfo()->Shadow);
}

void TcxCustomDropDownEdit::CopyFormTransparency() {
  const TCustomForm* form = GetParentForm(this);
  if (!form) return;
  FPopupWindow->SetAlphaBlend(form->GetAlphaBlend());
  FPopupWindow->SetAlphaBlendValue(form->GetAlphaBlendValue());
  FPopupWindow->SetTransparentColor(form->GetTransparentColor());
  FPopupWindow->SetTransparentColorValue(form->GetTransparentColorValue());
}

TRect TcxCustomDropDownEdit::GetPopupOwnerBounds() const {
  TRect bounds = IsInplace() && !InplaceBounds.IsEmpty() ? InplaceBounds : GetVisibleBounds();
  if (GetViewInfo()->Shadow) bounds.Right += kContainerShadowWidth;
  return bounds.Moved(GetLeft(), GetTop());
}

void TcxCustomDropDownEdit::PositionPopupWindowChilds(const TRect& clientRect) {
  if (GetILookupData()) GetILookupData()->PositionVisualArea(clientRect);
}

TWinControl* TcxCustomDropDownEdit::GetPopupFocusedControl() const {
  const IcxTextEditLookupData* lookup = GetPopupLookupData();
  return lookup && GetActiveProperties()->PopupCapturesFocus() ? lookup->GetListControl() : nullptr;
}

void TcxCustomDropDownEdit::PopupWindowShowed(TObject*) {
  const KeepAlive pin(this);
  FPopupSizeChangedNow = false;
  RefreshContainerAtCursor(false);
  if (IsDestroying()) return;
  FPopupWindow->LayOut();
  DoPopup();
  if (IsDestroying()) return;
  RefreshAfterValidation();
  const Properties& properties = *GetActiveProperties();
  if (properties.UsesLookupData() && IsCompletionShown() && properties.GetImmediateDropDown() &&
      properties.PopupCapturesFocus()) {
    GetILookupData()->Locate(GetDisplayValue().substr(0, GetSelStart()), false);
  }
}

void TcxCustomDropDownEdit::DoPopup() {
  FCloseReason = ecrPlain;
  RaisePropertiesEvent(&Properties::OnPopup);
}

void TcxCustomDropDownEdit::CloseUp(TcxEditCloseReason reason) {
  if (!GetDroppedDown()) return;
  const KeepAlive pin(this);
  if (FCloseReason == ecrPlain) FCloseReason = reason;
  // The popup goes even when the value is refused.
  const ScopeExit close([this] {
    if (FPopupWindow) FPopupWindow->ClosePopup();
  });
  if (!TakesPopupValue(reason)) return;
  const auto lock = ScopedChangeEventsLock(*this);
  if (GetActiveProperties()->UsesLookupData()) TakeListSelection();
  if (!IsDestroying() && !GetActiveProperties()->PostsValueAfterClose()) PostIfImmediate();
}

void TcxCustomDropDownEdit::TakeListSelection() {
  IcxTextEditLookupData& lookup = *GetILookupData();
  const Variant previousKey = lookup.GetCurrentKey();
  {
    const auto noClicks = ScopedClickLock(*this);
    lookup.SelectItem();
  }
  if (IsDestroying() || VarEqualsStrict(previousKey, lookup.GetCurrentKey())) return;
  if (GetModifiedAfterEnter()) MarkModifiedAndClick();
}

void TcxCustomDropDownEdit::PostIfImmediate() {
  if (GetActiveProperties()->GetImmediatePost() && IsValueModified()) PostEditValueToData(true);
}

void TcxCustomDropDownEdit::PopupWindowCloseQuery(TObject*, bool& canClose) {
  RaisePropertiesEvent(&Properties::OnCloseQuery, canClose);
}

void TcxCustomDropDownEdit::PopupWindowClosed(TObject*) {
  const KeepAlive pin(this);
  // A press on the editor closes the popup before it arrives, and must not then open it again.
  const bool closedByPress = PopupShowingFlag();
  FHotWhileOpen =
      closedByPress && FPopupWindow->GetOwnerScreenBounds().Contains(GetCursorPosition());
  StorePopupSize();
  DoFinalizePopup();
  if (pin.IsFreed()) return;
  if (GetActiveProperties()->GetInputMode() == timListOnly) RefreshContainerAtCursor(false);
  DoCloseUp();
  if (IsDestroying()) return;
  if (GetActiveProperties()->PostsValueAfterClose()) {
    const auto lock = ScopedChangeEventsLock(*this);
    PostIfImmediate();
  }
  if (!IsDestroying()) RefreshContainerAtCursor(false);
}

void TcxCustomDropDownEdit::StorePopupSize() {
  Properties& properties = *GetActiveProperties();
  if (!std::exchange(FPopupSizeChangedNow, false) || !properties.GetPopupSizeable()) return;
  TcxCustomDropDownEditData* data = GetDropDownData();
  if (IsInplace() && data) {
    data->PopupSizeStored = true;
    data->PopupWidth = FPopupWindow->GetWidth();
    data->PopupHeight = FPopupWindow->GetHeight();
  } else {
    properties.SetPopupWidth(FPopupWindow->GetWidth());
    properties.SetPopupHeight(FPopupWindow->GetHeight());
  }
}

void TcxCustomDropDownEdit::DoCloseUp() {
  const KeepAlive pin(this);
  DoClosePopup(FCloseReason);
  if (!pin.IsFreed()) RaisePropertiesEvent(&Properties::OnCloseUp);
}

}  // namespace trovana::ui

// The keys, the mouse and the clipboard of a drop-down editor.
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kEnterChar = L'\r';

bool TogglesPopup(WORD key, TShiftState shift) {
  return shift.Contains(ssAlt) ? key == VK_UP || key == VK_DOWN : key == VK_F4;
}

}  // namespace

void TcxCustomDropDownEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  if (TogglesPopup(key, shift)) {
    key = 0;
    return GetDroppedDown() ? CloseUp(ecrToggle) : SetDroppedDown(true);
  }
  if ((key == VK_RETURN || key == VK_ESCAPE) && !shift.Contains(ssAlt) && GetDroppedDown()) {
    CloseByKey(key);
  }
  if (key != 0) Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomDropDownEdit::CloseByKey(WORD& key) {
  const bool isEscape = key == VK_ESCAPE;
  SetPopupClosedByKey(true);
  const bool accepts = !isEscape && DoEditing();
  if (!IsDestroying()) CloseUp(accepts ? ecrAccept : ecrCancel);
  if (GetDroppedDown()) return;
  key = 0;
  if (isEscape) ::ReleaseCapture();
}

void TcxCustomDropDownEdit::DoEditKeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  if (cxIsPrintableChar(key) && GetActiveProperties()->GetImmediateDropDown() &&
      !GetDroppedDown()) {
    SetDroppedDown(true);
    if (IsDestroying() || (GetActiveProperties()->PopupCapturesFocus() && PostCharToPopup(key))) {
      key = 0;
      return;
    }
  }
  Inherited::DoEditKeyPress(key);
}

bool TcxCustomDropDownEdit::PostCharToPopup(wchar_t ch) {
  if (!FPopupWindow || !CanDropDown() || !GetPopupFocusedControl()) return false;
  return ::PostMessageW(FPopupWindow->GetHandle(), CXM_POPUPCONTROLCHAR, ch, 0);
}

bool TcxCustomDropDownEdit::SendsActivationKey(wchar_t key) const {
  const TcxCustomDropDownEditProperties& properties = *GetActiveProperties();
  return key == kEnterChar || !properties.GetImmediateDropDown() ||
         !properties.PopupCapturesFocus();
}

bool TcxCustomDropDownEdit::IsClickKey(WORD key, TShiftState shift) const {
  if (Inherited::IsClickKey(key, shift)) return true;
  if (!IsInplace() || !GetDroppedDown()) return false;
  return shift.Contains(ssAlt) || shift.Contains(ssCtrl) ||
         !cxIsPrintableChar(cxKeyCodeToChar(key));
}

bool TcxCustomDropDownEdit::WantsTabKey() const {
  return Inherited::WantsTabKey() ||
         (GetDroppedDown() && GetActiveProperties()->GetPostPopupValueOnTab());
}

// The focus is in the popup, and the editor can hand it on only once the popup has closed and
// given it back.
void TcxCustomDropDownEdit::TabFromPopup(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  CloseUp(ecrTab);
  if (!pin.IsFreed() && !GetDroppedDown()) DoEditKeyDown(key, shift);
}

void TcxCustomDropDownEdit::BeforeTabNavigation(TShiftState shift) {
  Inherited::BeforeTabNavigation(shift);
  if (GetActiveProperties()->GetPostPopupValueOnTab()) CloseUp(ecrTab);
}

bool TcxCustomDropDownEdit::IsLookupNavigationAllowed(TcxLookupNavigation kind) const {
  if (InnerEditNotReady()) return false;
  // In a cell the keys belong to the grid until the list is open.
  return kind != TcxLookupNavigation::kKeys || !IsInplace() || !IsActivated() || GetDroppedDown();
}

void TcxCustomDropDownEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (IsDestroying() || FActivatingByMouse || FHotWhileOpen || button != mbLeft) return;
  if (GetActiveProperties()->DropDownOnClick() && GetViewInfo()->ClientRect.Contains({x, y}) &&
      Focused()) {
    SetDroppedDown(true);
  }
}

void TcxCustomDropDownEdit::ButtonClickHook(int visibleIndex) {
  Inherited::ButtonClickHook(visibleIndex);
  const int index = GetViewInfo()->GetButton(visibleIndex).ButtonIndex;
  if (index == GetActiveProperties()->GetDropDownButtonIndex()) SetDroppedDown(true);
}

bool TcxCustomDropDownEdit::DoRefreshContainer(TPoint point, TcxContainerButton button,
                                               TShiftState shift, bool isMouseEvent) {
  const KeepAlive pin(this);
  const bool changed = Inherited::DoRefreshContainer(point, button, shift, isMouseEvent);
  if (IsDestroying() || !FPopupLookAndFeel) return changed;
  FPopupLookAndFeel->FollowEdit();
  const bool isLeftPress = button == cmbLeft && shift.Contains(ssLeft);
  if (isLeftPress && GetViewInfo()->ButtonCaptured && GetViewInfo()->PressedButtonIndex == -1) {
    CloseUp(ecrPlain);
  }
  if (!IsDestroying() && isMouseEvent && !shift.Contains(ssLeft)) {
    FHotWhileOpen = GetDroppedDown() && GetVisibleBounds().Contains(point);
  }
  return changed;
}

bool TcxCustomDropDownEdit::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (Inherited::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  if (IsDestroying() || InnerEditNotReady() || !GetDroppedDown()) return false;
  const IcxTextEditLookupData* lookup = GetPopupLookupData();
  if (!lookup || lookup->IsEmpty() || !lookup->GetListControl()) return false;
  lookup->GetListControl()->DoMouseWheel(shift, wheelDelta, mousePos);
  return true;
}

void TcxCustomDropDownEdit::PasteFromClipboard() {
  if (!Focused()) return Inherited::PasteFromClipboard();
  const KeepAlive pin(this);
  const std::wstring before = GetDisplayValue();
  Inherited::PasteFromClipboard();
  if (IsDestroying() || GetDisplayValue() == before || GetDroppedDown()) return;
  if (!GetActiveProperties()->GetImmediateDropDown()) return;
  SetDroppedDown(true);
  if (!IsDestroying() && GetActiveProperties()->UsesLookupData()) {
    ::PostMessageW(GetHandle(), CXM_SYNCHRONIZELOOKUP, 0, 0);
  }
}

bool TcxCustomDropDownEdit::SynchronizeLookup() {
  IcxTextEditLookupData& lookup = *GetILookupData();
  const Variant previousKey = lookup.GetCurrentKey();
  lookup.TextChanged();
  return !VarEqualsStrict(previousKey, lookup.GetCurrentKey());
}

void TcxCustomDropDownEdit::SynchronizeLookupAfterPaste() {
  if (!GetDroppedDown()) return;
  if (SynchronizeLookup()) MarkModifiedAndClick();
  if (IsDestroying()) return;
  const TcxTextInputMode mode = GetActiveProperties()->GetInputMode();
  const std::wstring text = GetDisplayValue();
  const bool caretAtEnd = GetSelStart() == static_cast<int>(text.size());
  if (mode == timListOnly || (mode == timTyping && caretAtEnd && GetILookupData()->Find(text))) {
    SetCompletionShown(true);
  }
}

}  // namespace trovana::ui

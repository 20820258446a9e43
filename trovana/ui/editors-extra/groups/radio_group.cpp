#include "trovana/ui/editors-extra/groups/radio_group.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomRadioGroupButton)

void TcxCustomRadioGroupButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  FGroup = As<TcxCustomRadioGroup>(owner);
  FGroup->AddGroupButton(this);
  GetLookAndFeel()->SetMasterLookAndFeel(FGroup->GetStyle()->GetLookAndFeel());
  // What the group passes on as it changes, a button made later takes at once.
  SetParentBackground(FGroup->GetParentBackground());
  SetDragMode(FGroup->GetDragMode());
  SetDragKind(FGroup->GetDragKind());
}

void TcxCustomRadioGroupButton::Destroy() {
  if (FGroup) FGroup->RemoveGroupButton(this);
  FGroup = nullptr;
  Inherited::Destroy();
}

TcxContainer* TcxCustomRadioGroupButton::GetContainer() const { return FGroup; }

bool TcxCustomRadioGroupButton::IsInplace() const { return FGroup && FGroup->IsInplace(); }

// A cell's own background shows behind the button as it does behind the group.
void TcxCustomRadioGroupButton::DrawBackground() {
  TcxCustomEditViewInfo* info = FGroup ? FGroup->GetViewInfo() : nullptr;
  if (!info || !info->HasCustomBackground()) return Inherited::DrawBackground();
  TcxCanvas& canvas = GetcxCanvas();
  const TPoint origin = canvas.GetWindowOrg();
  canvas.SetWindowOrg(origin + GetBoundsRect().TopLeft());
  info->DrawCustomBackground(canvas);
  canvas.SetWindowOrg(origin);
}

bool TcxCustomRadioGroupButton::IsNativeStyle() const {
  return FGroup ? FGroup->GetViewInfo()->NativeStyle : Inherited::IsNativeStyle();
}

bool TcxCustomRadioGroupButton::IsNativeBackground() const {
  return FGroup ? FGroup->IsNativeBackground() : Inherited::IsNativeBackground();
}

bool TcxCustomRadioGroupButton::IsTransparent() const {
  return FGroup ? FGroup->GetTransparent() && !IsInplace() : Inherited::IsTransparent();
}

void TcxCustomRadioGroupButton::SetCheckedByGroup(bool value) {
  const ScopedValue byGroup(FCheckedByGroup, true);
  const bool clicks = GetClicksDisabled();
  SetClicksDisabled(true);
  SetChecked(value);
  SetClicksDisabled(clicks);
}

void TcxCustomRadioGroupButton::SetChecked(bool value) {
  const bool becomesChecked = value && !GetChecked();
  if (FCheckedByGroup || !becomesChecked || !FGroup) return Inherited::SetChecked(value);
  const bool clicks = GetClicksDisabled();
  SetClicksDisabled(true);
  Inherited::SetChecked(value);
  SetClicksDisabled(clicks);
  FGroup->ButtonChecked(this);
}

bool TcxCustomRadioGroupButton::CanFocus() const {
  return FGroup ? FGroup->CanFocus() && GetEnabled() : Inherited::CanFocus();
}

void TcxCustomRadioGroupButton::DoEnter() {
  TRadioButton::DoEnter();
  if (!FGroup) return;
  FGroup->RefreshContainerAtCursor(false);
  if (!GetChecked() && !FGroup->IsInplace() && !FMousePressing && FGroup->DoEditing()) {
    SetChecked(true);
  }
}

void TcxCustomRadioGroupButton::DoExit() {
  Inherited::DoExit();
  if (FGroup) FGroup->RefreshContainerAtCursor(false);
}

void TcxCustomRadioGroupButton::KeyPress(wchar_t& key) {
  if ((key == L' ' || key == VK_BACK) && FGroup && !FGroup->CanModify()) key = 0;
  Inherited::KeyPress(key);
}

void TcxCustomRadioGroupButton::WndProc(TMessage& message) {
  if (FGroup && !FGroup->IsDestroying() && FGroup->HandleInnerControlMessage(message)) return;
  const bool leftPress = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if (leftPress && FGroup && FGroup->GetDragMode() == dmAutomatic && !FGroup->IsDesigning()) {
    FGroup->BeginDrag(false);
    return;
  }
  const ScopedValue pressing(FMousePressing, leftPress || FMousePressing);
  Inherited::WndProc(message);
}

void TcxCustomRadioGroupButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND: {
      const WORD code = message.WParamHi();
      if ((code != BN_CLICKED && code != BN_DOUBLECLICKED) || FInClickCommand || !FGroup) break;
      const ScopedValue running(FInClickCommand, true);
      try {
        if (GetChecked() || (FGroup->CanModify() && FGroup->DoEditing())) {
          Inherited::Dispatch(message);
        }
      } catch (...) {
        Application().HandleException(this);
      }
      return;
    }
    case WM_GETDLGCODE: {
      Inherited::Dispatch(message);
      // The group moves between its buttons by column, and never past its ends.
      if (FGroup) message.Result |= DLGC_WANTARROWS;
      if (FGroup && FGroup->WantsTabKey() && !GetCurrentShiftState().Contains(ssCtrl)) {
        message.Result |= DLGC_WANTTAB;
      }
      return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Inherited::Dispatch(message);
      if (FGroup && message.WParamAs<HWND>() != FGroup->GetWindowHandle()) {
        FGroup->FocusChanged();
      }
      return;
  }
  Inherited::Dispatch(message);
}

void TcxCustomRadioGroupButton::Click() {
  const KeepAlive pin(this);
  Inherited::Click();
  if (pin.IsFreed() || !FGroup || FGroup->IsLoading()) return;
  FGroup->Click();
}

TROVANA_DEFINE_CLASS(TcxCustomRadioGroup)

void TcxCustomRadioGroup::Publish(PropertyTable<Self>& table) {
  table.Offer("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Default(-1);
}

void TcxCustomRadioGroup::Initialize() {
  Inherited::Initialize();
  const TControlStyle kept = GetControlStyle() * TControlStyle{csParentBackground};
  SetControlStyle(kept + TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                       csReplicatable});
  FItemIndex = -1;
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
}

TcxCustomEditPropertiesClass TcxCustomRadioGroup::GetPropertiesClass() const {
  return ClassOf<TcxCustomRadioGroupProperties>();
}

TWinControl* TcxCustomRadioGroup::CreateButton() { return NewIn<TcxCustomRadioGroupButton>(this); }

bool TcxCustomRadioGroup::KeepsStoredIndex() const {
  return IsLoading() || IsDesigning() || GetActiveProperties()->IsUpdateLocked();
}

int TcxCustomRadioGroup::GetCheckedButtonIndex() const {
  for (int index = 0; index < GetButtonCount(); ++index) {
    if (GetRadioButton(index)->GetChecked()) return index;
  }
  return -1;
}

int TcxCustomRadioGroup::GetItemIndex() const {
  return KeepsStoredIndex() ? FItemIndex : GetCheckedButtonIndex();
}

void TcxCustomRadioGroup::SetItemIndex(int value) {
  if (KeepsStoredIndex()) {
    FItemIndex = value;
    if (IsLoading()) return;
  }
  const int index = std::clamp(value, -1, GetButtonCount() - 1);
  FItemIndex = index;
  InternalSetEditValue(PrepareEditValueHook(index, UsesFocusedConversion()), true, false);
}

Variant TcxCustomRadioGroup::PrepareEditValueHook(const Variant& displayValue, bool) {
  const int index = displayValue.IsNumeric() ? displayValue.ToInteger() : -1;
  return GetActiveProperties()->GetValueOfItemIndex(index);
}

void TcxCustomRadioGroup::FocusButton(int index) {
  if (index < 0 || index >= GetButtonCount()) return;
  if (Focused() && ::GetFocus() != GetRadioButton(index)->GetWindowHandle() &&
      GetRadioButton(index)->CanFocus()) {
    GetRadioButton(index)->SetFocus();
  }
}

void TcxCustomRadioGroup::InternalSetEditValue(const Variant& value, bool useEditingQuery,
                                               bool fromButton) {
  const KeepAlive pin(this);
  {
    const auto lock = ScopedChangeEventsLock(*this);
    Inherited::SetEditValueInternal(value, useEditingQuery);
    if (pin.IsFreed() || IsDestroying()) return;
    const int index = GetActiveProperties()->GetItemIndexOfValue(GetEditValue());
    if (fromButton || index != GetCheckedButtonIndex()) {
      if (fromButton) {
        FocusButton(GetCheckedButtonIndex());
      } else {
        const int checked = GetCheckedButtonIndex();
        if (index < 0 && checked >= 0) GetRadioButton(checked)->SetCheckedByGroup(false);
        if (index >= 0 && index < GetButtonCount()) {
          GetRadioButton(index)->SetCheckedByGroup(true);
          FocusButton(index);
        }
        if (KeepsStoredIndex()) FItemIndex = index;
      }
      MarkModifiedAndClick();
      if (pin.IsFreed() || IsDestroying()) return;
      FireChangeEvents();
    } else if (!(FButtonCheckedRunning && FFocusedWhenChecked)) {
      SetEditModified(false);
    }
  }
  if (!pin.IsFreed() && !IsDestroying()) RefreshContainerAtCursor(false);
}

void TcxCustomRadioGroup::SetEditValueInternal(const Variant& value, bool useEditingQuery) {
  InternalSetEditValue(value, useEditingQuery, false);
}

void TcxCustomRadioGroup::ButtonChecked(TcxCustomRadioGroupButton* button) {
  const KeepAlive pin(this);
  {
    const auto lock = ScopedChangeEventsLock(*this);
    const ScopedValue running(FButtonCheckedRunning, true);
    const ScopedValue focused(FFocusedWhenChecked, Focused());
    if (!IsLoading() && !GetActiveProperties()->IsUpdateLocked()) {
      const auto byUser = ScopedUserAction(*this);
      InternalSetEditValue(PrepareEditValueHook(IndexOfButton(button), UsesFocusedConversion()),
                           true, true);
    }
  }
  if (pin.IsFreed() || IsDestroying()) return;
  if (Focused() && GetActiveProperties()->GetImmediatePost() && IsValueModified() &&
      ValidateEditValue(true)) {
    PostEditValueToData(false);
  }
}

void TcxCustomRadioGroup::SyncAfterLoad() {
  const auto events = ScopedChangeEventsLock(*this, false);
  const auto clicks = ScopedClickLock(*this);
  if (!IsBoundToDataStore()) SetEditValueDirect(GetActiveProperties()->GetDefaultValue());
  UpdateButtons();
  SetItemIndex(FItemIndex);
}

void TcxCustomRadioGroup::Loaded() {
  Inherited::Loaded();
  SyncAfterLoad();
}

void TcxCustomRadioGroup::UpdateButtons() {
  const int index = GetItemIndex();
  Inherited::UpdateButtons();
  if (IsDestroying()) return;
  const TcxCustomRadioGroupProperties& properties = *GetActiveProperties();
  for (int button = 0; button < GetButtonCount(); ++button) {
    GetRadioButton(button)->SetCaption(properties.GetItems()->GetItem(button)->GetCaption());
    GetRadioButton(button)->SetWordWrap(properties.GetWordWrap());
  }
  if (!KeepsStoredIndex() && GetItemIndex() != index) {
    const int checked = std::min(index, GetButtonCount() - 1);
    for (int button = 0; button < GetButtonCount(); ++button) {
      GetRadioButton(button)->SetCheckedByGroup(button == checked);
    }
  }
}

void TcxCustomRadioGroup::UpdateButtonsStyle() {
  Inherited::UpdateButtonsStyle();
  const auto& info = static_cast<const TcxButtonGroupViewInfo&>(*GetViewInfo());
  for (int index = 0; index < GetButtonCount(); ++index) {
    TcxCustomRadioGroupButton& button = *GetRadioButton(index);
    if (!info.Buttons.empty()) button.GetLookAndFeel()->SetKind(info.Buttons[0].LookKind);
    if (!button.GetEnabled()) button.GetFont().SetColor(GetStyleDisabled()->GetTextColor());
    button.SetTransparent(GetTransparent());
  }
}

void TcxCustomRadioGroup::Activate(Owned<TcxCustomEditData>& editData) {
  Inherited::Activate(editData);
  const int index = std::max(GetItemIndex(), 0);
  if (index < GetButtonCount() && GetRadioButton(index)->CanFocus()) {
    GetRadioButton(index)->SetFocus();
  }
}

bool TcxCustomRadioGroup::IsContainerFocused() const {
  return Inherited::IsContainerFocused() && GetFocusedButtonIndex() < 0;
}

void TcxCustomRadioGroup::SetFocus() {
  const int checked = GetCheckedButtonIndex();
  if (checked >= 0 && GetRadioButton(checked)->CanFocus())
    return GetRadioButton(checked)->SetFocus();
  if (GetButtonCount() > 0 && GetRadioButton(0)->CanFocus()) return GetRadioButton(0)->SetFocus();
  Inherited::SetFocus();
}

// With an item checked, Tab goes to its button rather than to the group.
void TcxCustomRadioGroup::GetTabOrderList(std::vector<TWinControl*>& list) {
  Inherited::GetTabOrderList(list);
  const int checked = GetCheckedButtonIndex();
  if (checked < 0 || (!GetTabStop() && !Focused())) return;
  std::erase(list, this);
  TWinControl* button = GetRadioButton(checked);
  if (button->GetEnabled() && std::ranges::find(list, button) == list.end()) {
    list.push_back(button);
  }
}

void TcxCustomRadioGroup::SetParentBackground(bool value) {
  Inherited::SetParentBackground(value);
  for (int index = 0; index < GetButtonCount(); ++index) {
    GetRadioButton(index)->SetParentBackground(value);
  }
}

void TcxCustomRadioGroup::SetDragMode(TDragMode value) {
  Inherited::SetDragMode(value);
  for (int index = 0; index < GetButtonCount(); ++index) GetRadioButton(index)->SetDragMode(value);
}

void TcxCustomRadioGroup::SetDragKind(TDragKind value) {
  Inherited::SetDragKind(value);
  for (int index = 0; index < GetButtonCount(); ++index) GetRadioButton(index)->SetDragKind(value);
}

void TcxCustomRadioGroup::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && IsAccel(message.WParamLo(), GetCaption()) && CanFocus()) {
    if (GetButtonCount() > 0 && GetRadioButton(0)->CanFocus()) GetRadioButton(0)->SetFocus();
    message.Result = 1;
    return;
  }
  Inherited::Dispatch(message);
}

// The buttons belong to the group, and are made anew from its items.
std::vector<TComponent*> TcxCustomRadioGroup::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  std::erase_if(children, [this](TComponent* child) {
    return IndexOfButton(dynamic_cast<TWinControl*>(child)) >= 0;
  });
  return children;
}

TROVANA_DEFINE_CLASS(TcxRadioGroup)

void TcxRadioGroup::Publish(PropertyTable<Self>& table) {
  table.Expose(kLayoutProperties);
  table.Expose(kDragProperties);
  table.Expose(kHintProperties);
  table.Expose(kTabProperties);
  table.Expose({"Alignment", "Caption", "Ctl3D", "Enabled", "ParentCtl3D", "ParentFont",
                "PopupMenu", "Transparent", "Visible"});
  table.Expose("ParentBackground").Default(true);
  table.Expose("ParentColor").Default(true);
  table.Expose({"Properties", "ItemIndex", "Style", "StyleDisabled", "StyleFocused", "StyleHot"});
  table.Expose({"OnClick", "OnContextPopup", "OnEditing"});
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose(kMouseEvents);
}

TcxCustomEditPropertiesClass TcxRadioGroup::GetPropertiesClass() const {
  return ClassOf<TcxRadioGroupProperties>();
}

TcxFilterControlOperatorKinds TcxFilterRadioGroupHelper::GetAllowedOperators(
    const TcxCustomEditProperties*, TcxValueTypeClass, bool extended) const {
  const TcxFilterControlOperatorKinds plain{fokEqual, fokNotEqual, fokBlank, fokNotBlank};
  return extended ? plain + TcxFilterControlOperatorKinds{fokInList, fokNotInList} : plain;
}

void TcxFilterRadioGroupHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                          const TcxCustomEditProperties* source,
                                                          bool keepButtons) const {
  std::vector<std::wstring> captions;
  if (const auto* radio = dynamic_cast<const TcxCustomRadioGroupProperties*>(source)) {
    for (int index = 0; index < radio->GetItems()->GetCount(); ++index) {
      captions.push_back(radio->GetItems()->GetItem(index)->GetCaption());
    }
  }
  SetupFixedListProperties(properties, source, keepButtons, captions);
}

TcxFilterEditValue TcxFilterRadioGroupHelper::ReadFilterValue(
    TcxCustomEdit* edit, const TcxCustomEditProperties* properties) const {
  const auto& radio = *As<TcxCustomRadioGroupProperties>(properties);
  const int index = As<TcxCustomTextEdit>(edit)->GetItemIndex();
  if (index < 0 || index >= radio.GetItems()->GetCount()) {
    return {radio.GetDefaultValue(), radio.GetDefaultCaption()};
  }
  const TcxRadioGroupItem& item = *radio.GetItems()->GetItem(index);
  // An item without a value stands for its caption, as its edit value does.
  return {item.GetEditValue(), item.GetCaption()};
}

void TcxFilterRadioGroupHelper::AssignFilterValue(TcxCustomEdit* edit,
                                                  const TcxCustomEditProperties* properties,
                                                  const Variant& value) const {
  const auto& radio = *As<TcxCustomRadioGroupProperties>(properties);
  As<TcxCustomTextEdit>(edit)->SetItemIndex(
      radio.PrepareDisplayValue(value, edit->UsesFocusedConversion()).ToInteger());
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryRadioGroupItem)

void RegisterRadioGroup(Startup& startup) {
  startup.RegisterClasses<TcxRadioGroup, TcxEditRepositoryRadioGroupItem>();
  RegisterEditProperties(startup, ClassOf<TcxRadioGroupProperties>(),
                         scxSEditRepositoryRadioGroupItem.Text);
  RegisterFilterEditHelper(startup, ClassOf<TcxRadioGroupProperties>(),
                           FilterEditHelperOf<TcxFilterRadioGroupHelper>());
}

}  // namespace trovana::ui

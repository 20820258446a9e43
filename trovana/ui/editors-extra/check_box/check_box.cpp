#include "trovana/ui/editors-extra/check_box/check_box.h"

#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/frames.h"

namespace trovana::ui {
namespace {

constexpr int kDefaultWidth = 121;
// The frame that a theme draws round a check box whose border is transparent.
constexpr int kTransparentBorderInset = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCheckBoxStyle)
TROVANA_DEFINE_CLASS(TcxCustomCheckBox)

void TcxCustomCheckBox::Publish(PropertyTable<Self>& table) {
  table.Offer("State", &Self::GetState, &Self::SetState).Stored(&Self::IsStateStored);
  table.Offer("Checked", &Self::GetChecked, &Self::SetChecked).Stored(false);
}

TcxCheckBoxState TcxCustomCheckBox::GetState() const {
  if (FHasPendingState) return FPendingState;
  return GetActiveProperties()->GetState(GetEditValue());
}

void TcxCustomCheckBox::SetState(TcxCheckBoxState value) {
  if (IsLoading() && !FInLoaded) {
    FPendingState = value;
    FHasPendingState = true;
    return;
  }
  if (value == GetState()) return;
  SetEditValueByUser(PrepareEditValueHook(Ord(value), UsesFocusedConversion()));
}

bool TcxCustomCheckBox::IsStateStored() const {
  const TControlActionLink* link = GetActionLink();
  const TCustomAction* action = link ? link->GetCustomAction() : nullptr;
  if (!action) return true;
  return GetState() != (action->GetChecked() ? cbsChecked : cbsUnchecked);
}

Variant TcxCustomCheckBox::PrepareEditValueHook(const Variant& displayValue, bool) {
  if (!displayValue.IsNumeric()) return {};
  const int state = displayValue.ToInteger();
  if (state < Ord(cbsUnchecked) || state > Ord(cbsGrayed)) return {};
  return GetActiveProperties()->GetStateValue(static_cast<TcxCheckBoxState>(state));
}

void TcxCustomCheckBox::Toggle() {
  const KeepAlive pin(this);
  {
    const auto lock = ScopedChangeEventsLock(*this);
    const auto byUser = ScopedUserAction(*this);
    switch (GetState()) {
      case cbsChecked:
        SetState(cbsUnchecked);
        break;
      case cbsGrayed:
        SetState(cbsChecked);
        break;
      case cbsUnchecked:
        SetState(GetActiveProperties()->GetAllowGrayed() ? cbsGrayed : cbsChecked);
        break;
    }
  }
  if (pin.IsFreed() || IsDestroying()) return;
  if (GetActiveProperties()->GetImmediatePost() && IsValueModified() && ValidateEditValue(true)) {
    PostEditValueToData(false);
  }
}

void TcxCustomCheckBox::InvalidateCheckRect() {
  if (HandleAllocated()) InvalidateRect(GetViewInfo()->CheckRect, false);
}

void TcxCustomCheckBox::SetCheckedQuietly(bool value) {
  const auto clicks = ScopedClickLock(*this);
  const auto events = ScopedChangeEventsLock(*this, false);
  SetChecked(value);
}

void TcxCustomCheckBox::FireStateChange() {
  const KeepAlive pin(this);
  Click();
  if (!pin.IsFreed() && !IsDestroying()) FireChangeEvents();
}

TcxCustomEditPropertiesClass TcxCustomCheckBox::GetPropertiesClass() const {
  return ClassOf<TcxCustomCheckBoxProperties>();
}

void TcxCustomCheckBox::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() - csDoubleClicks);
  SetWidth(kDefaultWidth);
  StoreEditValue(PrepareEditValueHook(Ord(cbsUnchecked), false));
}

void TcxCustomCheckBox::Loaded() {
  const ScopedValue inLoaded(FInLoaded, true);
  {
    const auto events = ScopedChangeEventsLock(*this, false);
    const auto clicks = ScopedClickLock(*this);
    Inherited::Loaded();
    const bool pending = std::exchange(FHasPendingState, false);
    if (pending) {
      SetState(FPendingState);
    } else if (!IsBoundToDataStore()) {
      SetState(cbsUnchecked);
    }
  }
}

void TcxCustomCheckBox::SetEditValueInternal(const Variant& value, bool useEditingQuery) {
  const KeepAlive pin(this);
  const TcxCheckBoxState oldState = GetActiveProperties()->GetState(GetEditValue());
  Inherited::SetEditValueInternal(value, useEditingQuery);
  if (pin.IsFreed() || IsDestroying()) return;
  const TcxCheckBoxState newState = GetActiveProperties()->GetState(GetEditValue());
  if (newState != oldState) {
    GetViewInfo()->State = newState;
    FireStateChange();
    if (pin.IsFreed() || IsDestroying()) return;
  }
  RefreshContainerAtCursor(false);
}

void TcxCustomCheckBox::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  TcxCustomCheckBoxProperties& active = *GetActiveProperties();
  if (active.IsCaptionAssigned()) {
    active.ClearCaptionAssigned();
    SetCaption(active.GetCaption());
  }
  const TcxCheckBoxState state = GetState();
  if (GetViewInfo()->State != state) {
    GetViewInfo()->State = state;
    InvalidateCheckRect();
    if (!ChangeEventsLocked()) FireStateChange();
    if (pin.IsFreed() || IsDestroying()) return;
  }
  Inherited::PropertiesChanged(properties);
  if (!pin.IsFreed() && !IsDestroying() && IsAutoSizeActive()) AdjustSize();
}

void TcxCustomCheckBox::PressSpace() {
  FSpaceKeyPressed = true;
  GetViewInfo()->VisualState = cvsPressed;
  RefreshContainerAtCursor(false);
}

void TcxCustomCheckBox::DoEditKeyDown(WORD& key, TShiftState shift) {
  Inherited::DoEditKeyDown(key, shift);
  if (key != VK_SPACE) return;
  const TcxCheckVisualState visual = GetViewInfo()->VisualState;
  if (visual != cvsNormal && visual != cvsHot) return;
  PressSpace();
  key = 0;
}

void TcxCustomCheckBox::DoEditKeyUp(WORD& key, TShiftState shift) {
  Inherited::DoEditKeyUp(key, shift);
  if (key != VK_SPACE || GetViewInfo()->VisualState != cvsPressed) return;
  FSpaceKeyPressed = false;
  GetViewInfo()->VisualState = cvsNormal;
  InvalidateCheckRect();
  Toggle();
}

// An in-place editor that was opened by the space key hears only its character.
void TcxCustomCheckBox::DoEditKeyPress(wchar_t& key) {
  if (key == L' ' && IsInplace() && GetViewInfo()->VisualState == cvsNormal) {
    key = 0;
    Toggle();
    return;
  }
  Inherited::DoEditKeyPress(key);
}

void TcxCustomCheckBox::DoExit() {
  FSpaceKeyPressed = false;
  Inherited::DoExit();
}

// A press on the check that the left button let go of over it.
void TcxCustomCheckBox::ProcessButtonStateChanges(const TcxCustomEditViewInfo& previous) {
  Inherited::ProcessButtonStateChanges(previous);
  if (IsDestroying()) return;
  const auto* before = dynamic_cast<const TcxCustomCheckBoxViewInfo*>(&previous);
  if (before && before->VisualState == cvsPressed && GetViewInfo()->VisualState == cvsHot) {
    Toggle();
  }
}

void TcxCustomCheckBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      if (!IsAccel(message.WParamLo(), GetCaption()) || !CanFocus()) break;
      SetFocus();
      if (Focused()) Toggle();
      message.Result = 1;
      return;
    case WM_LBUTTONUP:
      // The platform's own click would come on top of the toggle's.
      SetControlState(GetControlState() - csClicked);
      break;
    case CM_PARENTCOLORCHANGED: {
      Inherited::Dispatch(message);
      if (GetViewInfo()->NativeStyle && GetParentBackground()) Invalidate();
      return;
    }
  }
  Inherited::Dispatch(message);
}

void TcxCustomCheckBox::TextChanged() {
  Inherited::TextChanged();
  GetViewInfo()->DisplayText = GetCaption();
  if (IsAutoSizeActive()) AdjustSize();
  Invalidate();
}

TcxContainerStyleValues TcxCustomCheckBox::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() + csvEdges;
}

TcxEditStateColorKind TcxCustomCheckBox::GetPainterColorKind() const {
  return GetEnabled() ? esckFocused : esckDisabled;
}

bool TcxCustomCheckBox::PaintsParentThemedBackground() const {
  return IsNativeStyle() && GetParentBackground() && !IsInplace() && !GetTransparent();
}

TRect TcxCustomCheckBox::GetOuterBounds() const {
  if (!IsInplace() && IsNativeStyle() && GetStyle()->GetTransparentBorder()) {
    return GetControlRect(this).Inflated(-kTransparentBorderInset, -kTransparentBorderInset);
  }
  return Inherited::GetOuterBounds();
}

bool TcxCustomCheckBox::HasNonNativeBorder() const {
  return !IsInplace() || Inherited::HasNonNativeBorder();
}

TcxEditSizeProperties TcxCustomCheckBox::GetEditSizeProperties() const {
  return {.MaxLineCount = GetActiveProperties()->GetMultiLine() ? 0 : 1,
          .Width = GetViewInfo()->TextBounds.Width()};
}

ClassRef<TControlActionLink> TcxCustomCheckBox::GetActionLinkClass() const {
  return ClassOf<TcxCheckBoxActionLink>();
}

void TcxCustomCheckBox::ActionChange(TObject* sender, bool checkDefaults) {
  Inherited::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action || FHasPendingState) return;
  if (!checkDefaults || !GetChecked()) SetCheckedQuietly(action->GetChecked());
}

TROVANA_DEFINE_CLASS(TcxCheckBox)

void TcxCheckBox::Publish(PropertyTable<Self>& table) {
  table.Expose({"Action", "Align", "Anchors", "AutoSize", "Caption", "Constraints", "Enabled"});
  table.Expose({"ParentBackground", "ParentFont", "PopupMenu", "Transparent", "Visible"});
  table.Expose("ParentColor").Default(true);
  table.Expose(kDragProperties);
  table.Expose(kHintProperties);
  table.Expose(kTabProperties);
  table.Expose({"Properties", "State", "Checked"});
  table.Expose({"Style", "StyleDisabled", "StyleFocused", "StyleHot"});
  table.Expose({"OnClick", "OnContextPopup", "OnEditing"});
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose(kMouseEvents);
}

TcxCustomEditPropertiesClass TcxCheckBox::GetPropertiesClass() const {
  return ClassOf<TcxCheckBoxProperties>();
}

TROVANA_DEFINE_CLASS(TcxCheckBoxActionLink)

void TcxCheckBoxActionLink::AssignClient(TObject* client) {
  Inherited::AssignClient(client);
  FCheckBox = As<TcxCustomCheckBox>(client);
}

bool TcxCheckBoxActionLink::IsCheckedLinked() const {
  const TCustomAction* action = GetCustomAction();
  return Inherited::IsCheckedLinked() && FCheckBox->GetState() != cbsGrayed &&
         FCheckBox->GetChecked() == action->GetChecked();
}

void TcxCheckBoxActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) FCheckBox->SetCheckedQuietly(value);
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryCheckBoxItem)

void RegisterCheckBox(Startup& startup) {
  startup.RegisterClasses<TcxCheckBox, TcxEditRepositoryCheckBoxItem>();
  RegisterEditProperties(startup, ClassOf<TcxCheckBoxProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryCheckBoxItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxCheckBoxProperties>(),
                           FilterEditHelperOf<TcxFilterCheckBoxHelper>());
  LoadCheckMarkMask(startup);
  RegisterDefaultEditor(startup, ValueTypeOf<TcxBooleanValueType>(),
                        ClassOf<TcxEditRepositoryCheckBoxItem>());
}

}  // namespace trovana::ui

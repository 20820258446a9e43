// TcxCustomTextEdit's life, its settings and the flow of its text.
#include "trovana/ui/editors/text/text_edit.h"

#include <algorithm>

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/text/inner_text_edit.h"
#include "trovana/ui/editors/text/thousand_separators.h"

namespace trovana::ui {
namespace {

constexpr TSize kDefaultSize(121, 21);

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomTextEdit)

void TcxCustomTextEdit::Publish(PropertyTable<Self>& table) {
  table.Offer("BeepOnEnter", &Self::BeepOnEnter).Default(true);
  table.Offer("Text", &Self::GetText, &Self::SetText);
  table.Offer("TextHint", &Self::GetTextHint, &Self::SetTextHint);
}

void TcxCustomTextEdit::Initialize() {
  Inherited::Initialize();
  if (IcxInnerTextEdit* inner = GetInnerTextEdit()) {
    inner->GetHostedControl()->SetColor(clWindow);
    inner->SetOnSelChange({this, &Self::InnerSelectionChanged});
  }
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
  if (const auto lookupClass = GetProperties()->GetLookupDataClass()) {
    FLookupData = lookupClass.New(this);
    FLookupData->OnSelectItem = {this, &Self::HandleSelectItem};
  }
  GetFormatController().AddListener(this);
}

void TcxCustomTextEdit::Destroy() {
  FSavedText = GetDisplayValue();
  GetFormatController().RemoveListener(this);
  FLookupData.reset();
  Inherited::Destroy();
}

void TcxCustomTextEdit::Loaded() {
  Inherited::Loaded();
  RefreshContainerAtCursor(false);
}

// The inner edit is the editor's own business, even when the editor is the root of the form data.
std::vector<TComponent*> TcxCustomTextEdit::GetChildren(TComponent* root) {
  return root == this ? std::vector<TComponent*>() : Inherited::GetChildren(root);
}

void TcxCustomTextEdit::DoEnter() {
  const KeepAlive pin(this);
  Inherited::DoEnter();
  if (InnerEditNotReady() || IsInplace() || !GetInnerControl()) return;
  const bool clicked = GetInnerControl()->GetControlState().Contains(csLButtonDown);
  if (!clicked && GetActiveProperties()->GetAutoSelect()) SelectAll();
}

void TcxCustomTextEdit::Activate(Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Inherited::Activate(editData);
  if (IsDestroying() || !HandleAllocated()) return;
  SetSelStart(0);
  if (GetActiveProperties()->GetAutoSelect()) SelectAll();
}

TcxCustomEditPropertiesClass TcxCustomTextEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomTextEditProperties>();
}

ClassRef<TWinControl> TcxCustomTextEdit::GetInnerEditClass() const {
  return ClassOf<TcxCustomInnerTextEdit>();
}

std::wstring TcxCustomTextEdit::GetTextHint() const {
  return GetInnerTextEdit() ? GetInnerTextEdit()->GetTextHint() : std::wstring();
}

void TcxCustomTextEdit::SetTextHint(std::wstring_view value) {
  if (GetInnerTextEdit()) GetInnerTextEdit()->SetTextHint(value);
}

bool TcxCustomTextEdit::CanStartEditing() const { return InputMode() != timNoTyping; }

void TcxCustomTextEdit::FormatChanged() {
  const KeepAlive pin(this);
  GetActiveProperties()->Changed();
  // What is being typed must not be lost.
  if (!IsDestroying() && !GetModifiedAfterEnter()) SynchronizeDisplayValue();
}

void TcxCustomTextEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  const auto lock = ScopedChangeEventsLock(*this);
  if (FLookupData) {
    FLookupData->PropertiesChanged();
    if (!FTextChangeGuarded) FLookupData->TextChanged();
  }
  ApplyPropertiesToInnerEdit();
  CheckValueRange();
  if (!IsPosting()) RevalidateText();
  RefreshAfterValidation();
  Inherited::PropertiesChanged(properties);
  if (GetInnerControl()) GetInnerControl()->Invalidate();
}

void TcxCustomTextEdit::ApplyPropertiesToInnerEdit() {
  IcxInnerTextEdit* inner = GetInnerTextEdit();
  if (!inner) return;
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  SetImeMode(properties.GetImeMode());
  SetImeName(properties.GetImeName());
  inner->SetAlignment(properties.GetAlignment()->GetHorz());
  inner->SetAutoSelect(properties.GetAutoSelect() && !IsInplace());
  inner->SetCharCase(properties.GetCharCase());
  inner->SetEcho(properties.GetEchoMode(), properties.GetPasswordChar());
  inner->SetHideSelection(properties.GetHideSelection());
  inner->SetImeMode(properties.GetImeMode());
  inner->SetImeName(properties.GetImeName());
  inner->SetMaxLength(properties.GetMaxLength());
  inner->SetOEMConvert(properties.GetOEMConvert());
}

void TcxCustomTextEdit::CheckValueRange() {
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  if (IsStandaloneOnData() && !InnerEditNotReady() && properties.HasNumericDisplay() &&
      properties.IsValueRangeDefined()) {
    DoValueRangeCheck();
  }
}

void TcxCustomTextEdit::RevalidateText() {
  if (InnerEditNotReady()) return;
  if (!IsLimitedToList(InputMode())) {
    if (!GetModifiedAfterEnter()) GetDataBinding()->UpdateDisplayValue();
    return;
  }
  const bool typing = GetModifiedAfterEnter() && !IsEditValidated();
  if (!typing && !IsStandaloneOnData()) return SynchronizeDisplayValue();
  Variant text = GetDisplayValue();
  if (GetActiveProperties()->IsEditValueValid(text)) return;
  {
    const auto flags = ScopedModifiedFlags(*this);
    GetDataBinding()->PutDisplayValue(GetActiveProperties()->GetEmptyDisplayValue());
  }
  if (!GetModifiedAfterEnter()) SynchronizeEditValue();
}

std::wstring TcxCustomTextEdit::GetDisplayValue() const {
  return GetInnerEdit() ? GetInnerEdit()->GetEditValue().ToString() : std::wstring();
}

void TcxCustomTextEdit::SetInnerEditDisplayValue(const Variant& value) {
  const ScopedValue setting(FSettingInnerText, true, this);
  if (GetInnerEdit()) GetInnerEdit()->SetEditValue(value);
}

// Such a text is input on the user's behalf: the settings and the editing query may refuse it, as
// they refuse typing, and it is an edit to be posted or saved. It stays as the window shows it, and
// the handlers hear of it once the value and the text agree.
bool TcxCustomTextEdit::TakeTextSetOnInnerEdit(bool changed) {
  // While the editor enters edit mode its value holds still, for the program too.
  if (IsDestroying() || IsEnteringEditMode()) return false;
  const auto lock = ScopedChangeEventsLock(*this);
  const auto byUser = ScopedUserAction(*this);
  Variant text = GetDisplayValue();
  if (!GetActiveProperties()->IsEditValueValid(text) || !DoEditing() || IsDestroying()) {
    return false;
  }
  // The change is followed as a typed one is: the drawn text, the digit groups, the lookup.
  if (changed) GetInnerEdit()->GetOnChange()(GetInnerControl());
  if (IsDestroying()) return true;
  const Variant previous = GetEditValue();
  SynchronizeEditValue();
  if (!IsDestroying() && !VarEqualsForEditValue(previous, GetEditValue())) FireChangeEvents();
  return true;
}

bool TcxCustomTextEdit::SetDisplayText(std::wstring_view text) {
  const KeepAlive pin(this);
  Variant value = text;
  if (!GetActiveProperties()->IsEditValueValid(value)) return false;
  if ((IsUserAction() && !DoEditing()) || IsDestroying()) return false;
  InternalSetDisplayValue(value);
  return true;
}

void TcxCustomTextEdit::SetEditingText(std::wstring_view text) {
  const auto lock = ScopedChangeEventsLock(*this);
  const auto userAction = ScopedUserAction(*this);
  if (DoEditing() && !IsDestroying() && SetDisplayTextByMessage(text)) SetModifiedAfterEnter(true);
}

// The lock lets handlers see the text and the value agree.
void TcxCustomTextEdit::InternalSetDisplayValue(const Variant& value) {
  const auto lock = ScopedChangeEventsLock(*this);
  GetDataBinding()->PutDisplayValue(value);
  if (IsDestroying() || IsUserAction()) return;
  ResetCompletion();
  SynchronizeEditValue();
  SetEditModified(false);
}

void TcxCustomTextEdit::SetInternalDisplayValue(const Variant& value) {
  const KeepAlive pin(this);
  const std::wstring text = value.ToString();
  if (InputMode() == timTyping && FLookupData && !FLookupData->Find(text)) {
    DoNewLookupDisplayText(text);
  }
  if (!IsDestroying()) Inherited::SetInternalDisplayValue(value);
}

void TcxCustomTextEdit::SynchronizeEditValue() {
  const auto lock = ScopedChangeEventsLock(*this);
  const Variant previous = GetEditValue();
  StoreEditValue(PrepareEditValueHook(GetDisplayValue(), UsesFocusedConversion()));
  if (IsUserAction()) {
    SetModifiedAfterEnter(true);
  } else {
    SetEditModified(false);
  }
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  if (!properties.ComparesEditValueOnSet() || VarEqualsWithSameType(previous, GetEditValue())) {
    return;
  }
  NotifyEditValueChanged();
  if (!properties.SeparatesChangeEvents()) FireChangeEvents();
}

Variant TcxCustomTextEdit::ValueToShow() const {
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  const Variant& value = GetEditValue();
  if (!properties.CanValidate() || properties.IsValueSupported(value)) {
    return PrepareDisplayValue(value, UsesFocusedConversion());
  }
  if (Focused()) return properties.GetEmptyDisplayValue();
  try {
    return TextEditValueToDisplayValue(properties, value, false);
  } catch (const EVariantError&) {
    return L"";
  }
}

void TcxCustomTextEdit::SynchronizeDisplayValue() {
  const KeepAlive pin(this);
  {
    const Variant shown = ValueToShow();
    const auto flags = ScopedModifiedFlags(*this);
    const ScopedValue updating(FUpdatingFromValue, true);
    GetDataBinding()->PutDisplayValue(shown);
  }
  if (IsDestroying()) return;
  SetCompletionShown(false);
  RefreshAfterValidation();
}

void TcxCustomTextEdit::ChangeHandler(TObject* sender) {
  const auto lock = ScopedChangeEventsLock(*this);
  Inherited::ChangeHandler(sender);
  if (IsDestroying()) return;
  if (!GetViewInfo()->TextInInnerEdit) RefreshAfterValidation();
  const TcxCustomTextEditProperties& properties = *GetActiveProperties();
  if (Focused() && properties.HasNumericDisplay() &&
      properties.UsesThousandSeparators(FUpdatingFromValue)) {
    RegroupDigits();
  }
}

void TcxCustomTextEdit::RegroupDigits() {
  const std::wstring text = GetDisplayValue();
  const std::wstring grouped = InsertThousandSeparators(text);
  if (grouped == text || !TryStrToFloat(RemoveThousandSeparators(grouped))) return;
  size_t digitsBefore = RemoveThousandSeparators(text.substr(0, GetSelStart())).size();
  int caret = 0;
  for (; digitsBefore > 0; ++caret) {
    if (grouped[caret] != FormatSettings().ThousandSeparator) --digitsBefore;
  }
  GetDataBinding()->PutDisplayValue(grouped);
  SetSelStart(caret);
}

void ExposeTextEditBasics(PropertyTable<TcxCustomTextEdit>& table) {
  ExposeWinControlBasics(table);
  table.Expose("AutoSize").Default(true);
  table.Expose(kImeProperties);
  table.Expose({"BeepOnEnter", "ParentColor", "ParentFont", "Properties", "Style", "StyleDisabled",
                "StyleFocused", "StyleHot", "Text", "TextHint", "OnDblClick", "OnEditing"});
}

TROVANA_DEFINE_CLASS(TcxTextEdit)

void TcxTextEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxTextEdit::GetPropertiesClass() const {
  return ClassOf<TcxTextEditProperties>();
}

}  // namespace trovana::ui

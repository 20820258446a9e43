#include "trovana/ui/editors-extra/spin/spin_edit.h"

#include <cmath>
#include <limits>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/extended.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors-extra/support/value_edit_publishing.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {
namespace {

// Integer steps are summed in a type wide enough that no step overflows. The 32-bit compiler has
// no 128-bit integer; its long double holds every integer up to 2^64 exactly, which covers all but
// steps across nearly the whole 64-bit range.
#if defined(__SIZEOF_INT128__)
using Int128 = __int128;
#else
using Int128 = long double;
#endif

constexpr Int128 kInt64Min = std::numeric_limits<int64_t>::min();
constexpr Int128 kInt64Max = std::numeric_limits<int64_t>::max();

// How many periods cover `distance`, which is above 0.
template <class Wide>
Wide PeriodsIn(Wide distance, Wide period) {
  if constexpr (std::is_floating_point_v<Wide>) {
    return std::ceil(distance / period);
  } else {
    return (distance + period - 1) / period;
  }
}

// One step of `value` by `delta` within [min, max]; nothing when it is refused. The sums are taken
// in a wider type, so that no step can overflow. A circular step goes round by the period
// max - min + 1, as many times as it takes a step longer than the period to come back.
template <class Wide>
std::optional<Wide> StepWithin(Wide value, Wide delta, Wide min, Wide max, TcxSpinBoundsMode mode) {
  const Wide low = min - value;
  const Wide high = max - value;
  if (low <= delta && delta <= high) return value + delta;
  if (mode == TcxSpinBoundsMode::kRefuse) return std::nullopt;
  if (mode == TcxSpinBoundsMode::kClamp) return delta < low ? min : max;
  const Wide period = max - min + 1;
  const Wide target = value + delta;
  if (delta > high) return target - PeriodsIn(target - max, period) * period;
  return target + PeriodsIn(min - target, period) * period;
}

bool IsSpinKey(WORD key) {
  return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomSpinEdit)

void TcxCustomSpinEdit::Initialize() {
  Inherited::Initialize();
  SetEditValueInternal(Variant(int64_t{0}), false);
  FPressedButtonCode = 0;
}

void TcxCustomSpinEdit::Destroy() {
  FRepeatTimer.reset();
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomSpinEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomSpinEditProperties>();
}

TcxContainerStyleValues TcxCustomSpinEdit::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() -
         TcxContainerStyleValues{esvButtonStyle, esvButtonTransparency, esvGradientButtons};
}

// The value

Variant TcxCustomSpinEdit::GetValue() {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const Variant zero = properties.ClampValueToBounds(properties.VarToValueType(0));
  Variant result;
  if (Focused()) {
    result = FTextEdited ? PrepareEditValueHook(GetDisplayValue(), true) : FInternalValue;
    if (!result.IsNumeric()) result = zero;
  } else {
    const Variant& value = GetEditValue();
    if (value.IsNumeric()) {
      result = value;
    } else if (value.IsString() && !value.ToString().empty()) {
      result = properties.TryTextToEditValue(Trim(value.ToString())).value_or(zero);
    } else {
      result = zero;
    }
  }
  return properties.SetVariantType(result);
}

void TcxCustomSpinEdit::SetValue(const Variant& value) {
  if (!value.IsNumeric()) return;
  Variant accepted = value;
  if (!GetActiveProperties()->AcceptValue(accepted)) return;
  SetEditValueInternal(accepted, false);
}

void TcxCustomSpinEdit::SetInternalValue(const Variant& value) {
  FInternalValue = GetActiveProperties()->SetVariantType(value);
}

bool TcxCustomSpinEdit::HasGetValueHandler() const {
  return GetProperties()->OnGetValue || GetActiveProperties()->OnGetValue;
}

void TcxCustomSpinEdit::DoGetValue(const std::wstring& text, Variant& value, bool& error,
                                   std::wstring& errorText) {
  RaisePropertiesEvent(&TcxCustomSpinEditProperties::OnGetValue, text, value, error, errorText);
}

bool TcxCustomSpinEdit::TryDisplayValueToEditValue(const Variant& displayValue, bool raise,
                                                   std::wstring& errorText, Variant& value) {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const std::wstring text = Trim(displayValue.ToString());
  if (text.empty()) {
    const auto* provider = properties.GetDefaultValuesProvider();
    value = provider && provider->DefaultRequired()
                ? properties.ClampValueToBounds(properties.VarToValueType(0))
                : Variant::Null();
    return true;
  }
  const std::optional<Variant> number = properties.TryTextToEditValue(text);
  bool error = !number;
  if (number) value = *number;
  if (error) {
    errorText.clear();
    if (HasGetValueHandler()) {
      try {
        DoGetValue(text, value, error, errorText);
      } catch (const Exception& exception) {
        if (raise) throw;
        errorText = exception.Message();
        return false;
      }
    }
  }
  if (error) {
    if (errorText.empty()) errorText = cxGetLocalizedResString(cxSSpinEditInvalidNumericValue);
    if (!properties.GetExceptionOnInvalidInput()) errorText.clear();
    if (raise && properties.GetExceptionOnInvalidInput()) throw EcxEditError(errorText);
    value = FInternalValue;
  }
  value = properties.SetVariantType(value);
  return !error;
}

Variant TcxCustomSpinEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  Variant value;
  std::wstring errorText;
  TryDisplayValueToEditValue(displayValue, true, errorText, value);
  return value;
}

void TcxCustomSpinEdit::SynchronizeDisplayValue() {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  Variant value = GetEditValue();
  if (properties.AcceptValue(value)) {
    SetInternalValue(value);
  } else {
    SetInternalValue(properties.ClampValueToBounds(properties.VarToValueType(0)));
  }
  Inherited::SynchronizeDisplayValue();
  FTextEdited = false;
}

void TcxCustomSpinEdit::SynchronizeEditValue() {
  Inherited::SynchronizeEditValue();
  SetInternalValue(GetEditValue());
}

// The refresh may place the inner edit anew, and its resize handler may free the editor.
void TcxCustomSpinEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (pin.IsFreed()) return;
  if (!IsDesigning() && GetDataBinding() && GetEditModified()) DoValueRangeCheck();
}

void TcxCustomSpinEdit::DoValueRangeCheck() {
  const auto userAction = ScopedUserAction(*this, GetEditModified());
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const Variant value = GetValue();
  if (value < properties.GetMinEditValue()) {
    SetValue(properties.GetMinEditValue());
  } else if (properties.GetMaxEditValue() < value) {
    SetValue(properties.GetMaxEditValue());
  }
}

// Steps

double TcxCustomSpinEdit::GetIncrement(int button) const {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  double step =
      IsFastSpinButton(button) ? properties.GetLargeIncrement() : properties.GetIncrement();
  if (properties.GetValueType() == vtInt) step = static_cast<double>(Round(step));
  return IsSpinDecrement(button) ? -step : step;
}

std::wstring TcxCustomSpinEdit::IncrementValueToStr(const Variant& value) const {
  return GetActiveProperties()->PrepareDisplayValue(value, UsesFocusedConversion()).ToString();
}

bool TcxCustomSpinEdit::StepValue(Variant& value, const Variant& delta) const {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const TcxSpinBoundsMode mode = properties.GetBoundsMode();
  const Variant min = properties.GetMinEditValue();
  const Variant max = properties.GetMaxEditValue();
  if (properties.GetValueType() == vtInt) {
    const Int128 step = properties.VarToValueType(delta).ToInt64();
    const auto result =
        StepWithin<Int128>(value.ToInt64(), step, min.ToInt64(), max.ToInt64(), mode);
    if (!result) return false;
    value = static_cast<int64_t>(std::clamp(*result, kInt64Min, kInt64Max));
    return true;
  }
  const auto result = StepWithin<Extended>(value.ToDouble(), delta.ToDouble(), min.ToDouble(),
                                           max.ToDouble(), mode);
  if (!result) return false;
  value = static_cast<double>(*result);
  return true;
}

std::optional<Variant> TcxCustomSpinEdit::ComputeNewValue(int button) {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const bool circular = properties.GetBoundsMode() == TcxSpinBoundsMode::kCircular;
  const bool down = IsSpinDecrement(button);
  const Variant min = properties.GetMinEditValue();
  const Variant max = properties.GetMaxEditValue();
  Variant value = GetValue();
  if (value < min) {
    if (down && !circular) return std::nullopt;
    value = down ? max : min;
  } else if (max < value) {
    if (!down && !circular) return std::nullopt;
    value = down ? max : min;
  } else if (!StepValue(value, GetIncrement(button))) {
    return std::nullopt;
  }
  return properties.SetVariantType(value);
}

bool TcxCustomSpinEdit::DoIncrement(int button) {
  const KeepAlive pin(this);
  const auto lock = ScopedChangeEventsLock(*this);
  if (!DoEditing() || pin.IsFreed()) return false;
  const std::optional<Variant> value = ComputeNewValue(button);
  if (!value) return false;
  const std::wstring oldText = GetDisplayValue();
  const std::wstring newText = IncrementValueToStr(*value);
  const TcxTextSelection selection = GetSelection();
  SetInternalValue(*value);
  {
    const auto userAction = ScopedUserAction(*this);
    InternalSetDisplayValue(newText);
  }
  if (pin.IsFreed()) return false;
  FTextEdited = false;
  const bool changed = GetDisplayValue() != oldText;
  SetModifiedAfterEnter(true);
  if (GetActiveProperties()->PreserveSelection()) {
    SetSelection(selection.Start, selection.End - selection.Start);
  } else {
    SetSelection(CountOf(GetDisplayValue()), 0);
  }
  if (GetActiveProperties()->GetImmediatePost() && IsValueModified() && ValidateEditValue(true)) {
    PostEditValueToData(false);
    if (!pin.IsFreed()) SynchronizeDisplayValue();
  }
  return changed;
}

// Keys

int TcxCustomSpinEdit::GetSpinKeyButton(WORD key, TShiftState shift) const {
  if (!IsSpinKey(key)) return -1;
  if (GetActiveProperties()->GetUseCtrlIncrement() && !shift.Contains(ssCtrl)) return -1;
  switch (key) {
    case VK_UP:
      return kSpinIncrement;
    case VK_DOWN:
      return kSpinDecrement;
    case VK_PRIOR:
      return kSpinFastIncrement;
    default:
      return kSpinFastDecrement;
  }
}

void TcxCustomSpinEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  FTextChanging = false;
  if (const int button = GetSpinKeyButton(key, shift); button >= 0) {
    if (!GetDataBinding()->IsModified() && !DoEditing()) {
      key = 0;
      return;
    }
    SetPressedState(button + 1);
    if (GetMouseCapture()) SetMouseCapture(false);
    DoIncrement(button);
    key = 0;
    return;
  }
  StopSpinning();
  if (key != VK_ESCAPE) FTextChanging = true;
  if (!GetActiveProperties()->GetCanEdit() && IsEditorKey(key, shift)) {
    DoAfterKeyDown(key, shift);
    key = 0;
    return;
  }
  Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomSpinEdit::DoEditKeyUp(WORD& key, TShiftState shift) {
  FTextChanging = false;
  const bool spinKey = IsSpinKey(key);
  Inherited::DoEditKeyUp(key, shift);
  if (spinKey) StopSpinning();
}

void TcxCustomSpinEdit::DoEditKeyPress(wchar_t& key) {
  if (key == L'.' || key == L',') key = FormatSettings().DecimalSeparator;
  if (key >= L' ' || key == L'\b' || key == L'.') {
    if (!IsValidChar(key)) {
      key = 0;
      ::MessageBeep(MB_OK);
      return;
    }
    FTextChanging = true;
  }
  Inherited::DoEditKeyPress(key);
}

bool TcxCustomSpinEdit::IsValidChar(wchar_t ch) const {
  const TcxCustomSpinEditProperties& properties = *GetActiveProperties();
  const bool canEdit = properties.GetCanEdit();
  if (canEdit && HasGetValueHandler()) return true;
  bool valid = ch < L' ' || properties.IsAllowedChar(ch) ||
               IsNumericInputChar(ch, properties.GetValueType() == vtFloat);
  if (!canEdit && (ch >= L' ' || ch == L'\b' || ch == L'.')) valid = false;
  return valid;
}

template <class Operation>
void TcxCustomSpinEdit::ChangeTextAsUser(Operation operation) {
  if (Focused() && !GetActiveProperties()->GetCanEdit()) return;
  FTextChanging = true;
  try {
    operation();
  } catch (...) {
    FTextChanging = false;
    throw;
  }
  FTextChanging = false;
}

void TcxCustomSpinEdit::CutToClipboard() {
  ChangeTextAsUser([this] { Inherited::CutToClipboard(); });
}

void TcxCustomSpinEdit::PasteFromClipboard() {
  ChangeTextAsUser([this] { Inherited::PasteFromClipboard(); });
}

void TcxCustomSpinEdit::ClearSelection() {
  ChangeTextAsUser([this] { Inherited::ClearSelection(); });
}

void TcxCustomSpinEdit::ChangeHandler(TObject* sender) {
  FTextEdited = FTextChanging;
  Inherited::ChangeHandler(sender);
  FTextChanging = false;
}

// The mouse

bool TcxCustomSpinEdit::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  if (Inherited::DoMouseWheelDown(shift, mousePos)) return true;
  return CanProcessMouseWheel(shift) && DoIncrement(kSpinDecrement);
}

bool TcxCustomSpinEdit::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  if (Inherited::DoMouseWheelUp(shift, mousePos)) return true;
  return CanProcessMouseWheel(shift) && DoIncrement(kSpinIncrement);
}

bool TcxCustomSpinEdit::IsSpinButtonPressed() const {
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  return HasIndex(viewInfo.ButtonsInfo, viewInfo.PressedButtonIndex);
}

void TcxCustomSpinEdit::ButtonClickHook(int visibleIndex) {
  const KeepAlive pin(this);
  Inherited::ButtonClickHook(visibleIndex);
  if (pin.IsFreed()) return;
  if (!GetMouseCapture()) RefreshContainerAtCursor(false);
  if (FPressedButtonCode != 0 || !IsSpinButtonPressed()) return;
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  DoIncrement(viewInfo.GetButton(viewInfo.PressedButtonIndex).ButtonIndex);
  if (!pin.IsFreed()) StartRepeating();
}

void TcxCustomSpinEdit::StartRepeating() {
  if (GetActiveProperties()->GetReadOnly() || !GetDataBinding()->IsDataAccessible()) return;
  FRepeatTimer =
      cxStartTimer(kFirstRepeatDelay, [this](TObject* sender) { RepeatTimerTick(sender); });
}

void TcxCustomSpinEdit::RepeatTimerTick(TObject* sender) {
  FRepeatTimer->SetInterval(kRepeatInterval);
  if (!IsSpinButtonPressed()) return;
  const TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  DoIncrement(viewInfo.GetButton(viewInfo.PressedButtonIndex).ButtonIndex);
}

void TcxCustomSpinEdit::SetPressedState(int code) {
  if (GetActiveProperties()->GetSpinButtons()->GetCount() == 0 || code == FPressedButtonCode) {
    return;
  }
  FPressedButtonCode = code;
  if (!HandleAllocated()) return;
  RefreshViewInfoAtCursor();
  Invalidate();
}

void TcxCustomSpinEdit::StopSpinning() {
  const bool wasRepeating = FRepeatTimer != nullptr;
  FRepeatTimer.reset();
  SetPressedState(0);
  if (!wasRepeating) return;
  if (GetMouseCapture()) SetMouseCapture(false);
  // The mouse may still be down, but its button no longer counts as held.
  bool released = false;
  for (const auto& button : GetViewInfo()->ButtonsInfo) {
    if (button->State != ebsPressed) continue;
    button->State = ebsNormal;
    released = true;
  }
  if (released) RefreshContainerAtCursor(false);
}

void TcxCustomSpinEdit::FocusChanged() {
  Inherited::FocusChanged();
  StopSpinning();
}

void TcxCustomSpinEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  if (GetButtonIndexAt({x, y}) < 0) StopSpinning();
  Inherited::MouseDown(button, shift, x, y);
}

void TcxCustomSpinEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!pin.IsFreed()) StopSpinning();
}

bool TcxCustomSpinEdit::DoRefreshContainer(TPoint point, TcxContainerButton button,
                                           TShiftState shift, bool isMouseEvent) {
  const KeepAlive pin(this);
  const bool changed = Inherited::DoRefreshContainer(point, button, shift, isMouseEvent);
  if (pin.IsFreed()) return changed;
  if (FRepeatTimer && !IsSpinButtonPressed() && GetCaptureButtonIndex() < 0) StopSpinning();
  return changed;
}

// TcxSpinEdit

TROVANA_DEFINE_CLASS(TcxSpinEdit)

void TcxSpinEdit::Publish(PropertyTable<Self>& table) {
  ExposeValueEditBasics(table);
  table.Add("Value", &Self::GetValue, &Self::SetValue).Stored(&Self::IsValueStored);
}

bool TcxSpinEdit::IsValueStored() const {
  return !VarEqualsStrict(const_cast<Self*>(this)->GetValue(), Variant(0));
}

TcxCustomEditPropertiesClass TcxSpinEdit::GetPropertiesClass() const {
  return ClassOf<TcxSpinEditProperties>();
}

TROVANA_DEFINE_CLASS(TcxEditRepositorySpinItem)

void RegisterSpinEdit(Startup& startup) {
  startup.RegisterClasses<TcxSpinEdit, TcxEditRepositorySpinItem>();
  RegisterEditProperties(startup, ClassOf<TcxSpinEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositorySpinItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxSpinEditProperties>(),
                           FilterEditHelperOf<TcxFilterSpinEditHelper>());
}

}  // namespace trovana::ui

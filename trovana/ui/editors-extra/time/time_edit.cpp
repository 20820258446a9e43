#include "trovana/ui/editors-extra/time/time_edit.h"

#include <cmath>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/extended.h"
#include "trovana/ui/editors-extra/support/value_edit_publishing.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

constexpr int kFastStepFactor = 10;

double FractionOfDay(double value) { return std::fabs(value - std::trunc(value)); }

bool IsTimeLiteral(wchar_t ch) { return ch == L' ' || ch == FormatSettings().TimeSeparator; }

bool SameLetter(wchar_t a, wchar_t b) { return LocaleUpperCase(a) == LocaleUpperCase(b); }

// Two digits of the text from the 0-based index; EConvertError when they are none.
int ReadTwoDigits(std::wstring_view text, int index) {
  if (index + 2 > CountOf(text) || !IsDigit(text[index]) || !IsDigit(text[index + 1])) {
    throw EConvertError(cxGetLocalizedResString(cxSEditTimeConvertError));
  }
  return (text[index] - L'0') * 10 + (text[index + 1] - L'0');
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomTimeEdit)

TcxCustomEditPropertiesClass TcxCustomTimeEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomTimeEditProperties>();
}

// The value in seconds, read from the text by position. Unfocused, the text may show the date
// or the locale's own time format, so the value comes from the edit value.
Variant TcxCustomTimeEdit::GetValue() {
  if (!Focused()) return static_cast<double>(Round(GetTime() * kSecondsPerDay) % kSecondsPerDay);
  const TcxCustomTimeEditProperties& properties = *GetActiveProperties();
  const std::wstring text = GetDisplayValue();
  const bool twelveHours = !properties.GetUse24HourFormat();
  int hours = ReadTwoDigits(text, 0);
  if (twelveHours) hours %= 12;
  int seconds = hours * kSecondsPerHour;
  if (properties.GetTimeFormat() != tfHour) seconds += ReadTwoDigits(text, 3) * kSecondsPerMinute;
  if (properties.GetTimeFormat() == tfHourMinSec) seconds += ReadTwoDigits(text, 6);
  const std::wstring& pm = FormatSettings().TimePMString;
  if (twelveHours && !pm.empty() && text.ends_with(pm)) seconds += kSecondsPerHalfDay;
  return static_cast<double>(seconds);
}

void TcxCustomTimeEdit::SetValue(const Variant& value) {
  if (!value.IsNumeric()) return;
  SetTime(value.ToDouble() / kSecondsPerDay);
}

TcxTimePartInfo TcxCustomTimeEdit::GetPartAtCaret() const {
  return GetActiveProperties()->GetTimePartInfo(GetSelStart() + 1);
}

double TcxCustomTimeEdit::GetIncrement(int button) const {
  const bool down = IsSpinDecrement(button);
  const bool fast = IsFastSpinButton(button);
  double step = 1;
  switch (GetPartAtCaret().Kind) {
    case TcxTimePartKind::kHour:
      step = kSecondsPerHour;
      break;
    case TcxTimePartKind::kMinute:
      step = fast ? kFastStepFactor * kSecondsPerMinute : kSecondsPerMinute;
      break;
    case TcxTimePartKind::kSecond:
      step = fast ? kFastStepFactor : 1;
      break;
    case TcxTimePartKind::kDesignator: {
      // Both ways toggle between AM and PM without leaving the day.
      const bool afternoon = const_cast<Self*>(this)->GetValue().ToDouble() >= kSecondsPerHalfDay;
      step = afternoon != down ? -kSecondsPerHalfDay : kSecondsPerHalfDay;
      break;
    }
  }
  return down ? -step : step;
}

std::wstring TcxCustomTimeEdit::IncrementValueToStr(const Variant& value) const {
  const Variant time = Variant::Date(value.ToDouble() / kSecondsPerDay);
  return GetActiveProperties()->PrepareDisplayValue(time, UsesFocusedConversion()).ToString();
}

bool TcxCustomTimeEdit::DoIncrement(int button) {
  const KeepAlive pin(this);
  std::optional<TcxTextSelection> selection;
  if (HandleAllocated()) {
    const TcxTimePartInfo part = GetPartAtCaret();
    if (part.Kind == TcxTimePartKind::kDesignator) {
      const std::wstring text = GetDisplayValue();
      int start = GetActiveProperties()->GetDigitsLength();
      while (start < CountOf(text) && text[start] == L' ') ++start;
      const bool afternoon = GetValue().ToDouble() >= kSecondsPerHalfDay;
      const int length = CountOf(afternoon ? part.AMString : part.PMString);
      selection = TcxTextSelection{start, start + length};
    } else {
      const int caret = GetSelStart();
      const int index = caret < 2 ? 1 : caret < 5 ? 4 : 7;
      selection = TcxTextSelection{index, index + 1};
    }
  }
  const bool changed = Inherited::DoIncrement(button);
  if (pin.IsFreed()) return changed;
  if (selection) SetSelection(selection->Start, selection->End - selection->Start);
  return changed;
}

// Typing

void TcxCustomTimeEdit::DoEditKeyPress(wchar_t& key) {
  // The checks below rewrite the part themselves, which they can only do from an input position.
  if (IsMasked() && key >= L' ') {
    const std::wstring text = GetDisplayValue();
    int start = GetSelStart();
    while (start < CountOf(text) && IsTimeLiteral(text[start])) ++start;
    if (start != GetSelStart()) SelectSilently(start, 1);
  }
  Inherited::DoEditKeyPress(key);
}

bool TcxCustomTimeEdit::IsCharAllowed(wchar_t& character, int position) {
  return CheckTimePartChar(*this, character, position,
                           GetActiveProperties()->GetTimePartInfo(position));
}

static bool IsCharAllowedInDigits(TcxCustomMaskEdit& edit, wchar_t character, int position,
                                  const TcxTimePartInfo& part) {
  std::wstring text = edit.GetDisplayValue();
  const int start = part.Start - 1;
  const int at = position - 1;
  if (start + 2 > CountOf(text)) return true;
  int low = 0;
  int high = 59;
  if (part.Kind == TcxTimePartKind::kHour) {
    low = part.Use24HourFormat ? 0 : 1;
    high = part.Use24HourFormat ? 23 : 12;
  }
  std::wstring digits = text.substr(start, 2);
  digits[at - start] = character;
  if (IsDigit(digits[0]) && IsDigit(digits[1])) {
    const int number = (digits[0] - L'0') * 10 + (digits[1] - L'0');
    if (number >= low && number <= high) return true;
  }
  const auto show = [&](int caret) {
    while (caret < CountOf(text) && IsTimeLiteral(text[caret])) ++caret;
    edit.ShowTypedText(text, caret);
    return false;
  };
  if (at == start) {
    const wchar_t highestFirst = static_cast<wchar_t>(L'0' + high / 10);
    if (character == L'0') {
      text[at + 1] = text[at];
      text[at] = L'0';
      return show(at + 1);
    }
    if (character > highestFirst) {
      text[at] = L'0';
      text[at + 1] = character;
      return show(at + 2);
    }
    text[at] = character;
    text[at + 1] = L'0';
    return show(at + 1);
  }
  if (character == L'0') return false;
  text[start] = L'0';
  text[at] = character;
  return show(at + 1);
}

static bool IsCharAllowedInDesignator(TcxCustomMaskEdit& edit, wchar_t& character, int position,
                                      const TcxTimePartInfo& part) {
  const std::wstring& am = part.AMString;
  const std::wstring& pm = part.PMString;
  std::wstring text = edit.GetDisplayValue();
  const int start = part.Start - 1;
  const int index = position - 1 - start;
  int differ = 0;
  while (differ < CountOf(am) && differ < CountOf(pm) && SameLetter(am[differ], pm[differ])) {
    ++differ;
  }
  if (index < differ) {
    if (index >= CountOf(am) || !SameLetter(character, am[index])) return false;
    character = am[index];
    return true;
  }
  if (index > differ) {
    if (position - 1 >= CountOf(text) || !SameLetter(character, text[position - 1])) return false;
    character = text[position - 1];
    return true;
  }
  const std::wstring* chosen = nullptr;
  if (index < CountOf(am) && SameLetter(character, am[index])) chosen = &am;
  if (!chosen && index < CountOf(pm) && SameLetter(character, pm[index])) chosen = &pm;
  if (!chosen) return false;
  text = text.substr(0, start) + *chosen;
  edit.ShowTypedText(text, CountOf(text));
  return false;
}

bool CheckTimePartChar(TcxCustomMaskEdit& edit, wchar_t& character, int position,
                       const TcxTimePartInfo& part) {
  if (part.Kind == TcxTimePartKind::kDesignator) {
    return IsCharAllowedInDesignator(edit, character, position, part);
  }
  if (!IsDigit(character)) return true;
  return IsCharAllowedInDigits(edit, character, position, part);
}

// The edit value

double TcxCustomTimeEdit::ComposeEditValue(TDateTime time) const {
  return FDatePart + (FDatePart >= 0 ? 1 : -1) * time;
}

Variant TcxCustomTimeEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  const std::wstring text = GetActiveProperties()->ToTimeText(displayValue.ToString());
  const double value = ComposeEditValue(TryStrToTime(text).value_or(0));
  return value != 0 ? Variant::Date(value) : Variant(value);
}

Variant TcxCustomTimeEdit::GetEditingValue() {
  return PrepareEditValueHook(GetDisplayValue(), true);
}

void TcxCustomTimeEdit::SetEditValueInternal(const Variant& value, bool useEditingQuery) {
  const TcxCustomTimeEditProperties& properties = *GetActiveProperties();
  if (value.IsNullOrEmpty() || !properties.IsValueSupported(value)) {
    FDatePart = 0;
  } else if (value.IsString()) {
    FDatePart = std::trunc(StrToDateTime(value.ToString()));
  } else {
    FDatePart = std::trunc(value.ToDouble());
  }
  Inherited::SetEditValueInternal(value, useEditingQuery);
}

// A twelve-hour mask would fill an empty text with blanks and literals.
void TcxCustomTimeEdit::InternalSetDisplayValue(const Variant& value) {
  if (!GetActiveProperties()->GetUse24HourFormat() && value.ToString().empty()) {
    return SetInnerEditDisplayValue(value);
  }
  Inherited::InternalSetDisplayValue(value);
}

// The refresh may place the inner edit anew, and its resize handler may free the editor.
void TcxCustomTimeEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (pin.IsFreed() || Focused() || IsLoading() || IsDestroying() || InnerEditNotReady()) return;
  SynchronizeDisplayValue();
  SetSelection(CountOf(GetDisplayValue()), 0);
}

TDateTime TcxCustomTimeEdit::GetTime() {
  if (Focused()) return FractionOfDay(GetEditingValue().ToDouble());
  const Variant& value = GetEditValue();
  if (value.IsNullOrEmpty()) return 0;
  return FractionOfDay(value.IsString() ? StrToDateTime(value.ToString()) : value.ToDateTime());
}

void TcxCustomTimeEdit::SetTime(TDateTime value) {
  SetEditValueInternal(Variant::Date(ComposeEditValue(FractionOfDay(value))), false);
}

// TcxTimeEdit

TROVANA_DEFINE_CLASS(TcxTimeEdit)

void TcxTimeEdit::Publish(PropertyTable<Self>& table) {
  ExposeValueEditBasics(table);
  table.Expose("EditValue");
  table.Add("Time", &Self::GetTime, &Self::SetTime).Stored(false);
}

TcxCustomEditPropertiesClass TcxTimeEdit::GetPropertiesClass() const {
  return ClassOf<TcxTimeEditProperties>();
}

// TcxFilterTimeEditHelper

ClassRef<TcxCustomEdit> TcxFilterTimeEditHelper::GetEditorClass() const {
  return ClassOf<TcxTimeEdit>();
}

void TcxFilterTimeEditHelper::SetupFilterEdit(TcxCustomEdit* edit,
                                              const TcxCustomEditProperties* source) const {
  TcxFilterSpinEditHelper::SetupFilterEdit(edit, source);
  if (auto* timeEdit = dynamic_cast<TcxCustomTimeEdit*>(edit)) timeEdit->SetTime(0);
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryTimeItem)

void RegisterTimeEdit(Startup& startup) {
  StartTimeEditMasks(startup);
  startup.RegisterClasses<TcxTimeEdit, TcxEditRepositoryTimeItem>();
  RegisterEditProperties(startup, ClassOf<TcxTimeEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryTimeItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxTimeEditProperties>(),
                           FilterEditHelperOf<TcxFilterTimeEditHelper>());
}

}  // namespace trovana::ui

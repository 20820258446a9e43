#include "trovana/ui/editors-extra/calendar/date_edit_properties.h"

#include <cmath>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/date_edit.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDateEditMaskStandardMode)

wchar_t TcxDateEditMaskStandardMode::GetBlankChar(int position) const {
  const auto* properties =
      dynamic_cast<const TcxCustomDateEditProperties*>(Edit().GetActiveProperties());
  return properties ? properties->GetMaskBlankAt(position) : Inherited::GetBlankChar(position);
}

TROVANA_DEFINE_CLASS(TcxCustomDateEditProperties)

void TcxCustomDateEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("ArrowsForYear", &Self::GetArrowsForYear, &Self::SetArrowsForYear).Default(true);
  table.Offer("DateButtons", &Self::GetDateButtons, &Self::SetDateButtons)
      .Stored(&Self::IsDateButtonsAssigned);
  table.Offer("DateOnError", &Self::GetDateOnError, &Self::SetDateOnError).Default(deNoChange);
  table.Offer("InputKind", &Self::GetInputKind, &Self::SetInputKind)
      .Stored(&Self::IsInputKindAssigned);
  table.Offer("Kind", &Self::GetKind, &Self::SetKind).Default(ckDate);
  table.Offer("MaxDate", &Self::GetMaxDate, &Self::SetMaxDate).Stored(&Self::IsMaxValueStored);
  table.Offer("MinDate", &Self::GetMinDate, &Self::SetMinDate).Stored(&Self::IsMinValueStored);
  table.Offer("SaveTime", &Self::GetSaveTime, &Self::SetSaveTime).Default(true);
  table.Offer("ShowTime", &Self::GetShowTime, &Self::SetShowTime).Default(true);
  table.Offer("WeekNumbers", &Self::GetWeekNumbers, &Self::SetWeekNumbers).Default(false);
  table.Offer("YearsInMonthList", &Self::GetYearsInMonthList, &Self::SetYearsInMonthList)
      .Default(true);
}

void TcxCustomDateEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  // Typing edits the text; the calendar keeps its own size.
  SetImmediateDropDown(false);
  SetPopupSizeable(false);
  SetPopupMinHeight(0);
  SetPopupMinWidth(0);
  UpdateEditMask();
}

void TcxCustomDateEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  FArrowsForYear = other->FArrowsForYear;
  FDateButtons = other->FDateButtons;
  FDateButtonsAssigned = other->FDateButtonsAssigned;
  FDateOnError = other->FDateOnError;
  FInputKind = other->FInputKind;
  FInputKindAssigned = other->FInputKindAssigned;
  FKind = other->FKind;
  FSaveTime = other->FSaveTime;
  FShowTime = other->FShowTime;
  FWeekNumbers = other->FWeekNumbers;
  FYearsInMonthList = other->FYearsInMonthList;
  Changed();
}

TDateButtons TcxCustomDateEditProperties::GetDateButtons() const {
  if (FDateButtonsAssigned) return FDateButtons;
  return FKind == ckDateTime ? TDateButtons{btnClear, btnNow} : TDateButtons{btnClear, btnToday};
}

void TcxCustomDateEditProperties::SetDateButtons(TDateButtons value) {
  if (FDateButtonsAssigned && value == FDateButtons) return;
  FDateButtons = value;
  FDateButtonsAssigned = true;
  Changed();
}

TcxInputKind TcxCustomDateEditProperties::GetInputKind() const {
  if (!IsGregorianCalendar()) return ikStandard;
  if (FInputKindAssigned) return FInputKind;
  return FKind == ckDateTime ? ikMask : ikRegExpr;
}

void TcxCustomDateEditProperties::SetInputKind(TcxInputKind value) {
  if (FInputKindAssigned && value == FInputKind) return;
  FInputKind = value;
  FInputKindAssigned = true;
  Changed();
}

void TcxCustomDateEditProperties::SetKind(TcxCalendarKind value) { Change(FKind, value); }

void TcxCustomDateEditProperties::Changed() {
  UpdateEditMask();
  Inherited::Changed();
}

void TcxCustomDateEditProperties::UpdateEditMask() {
  if (FUpdatingMask) return;
  const ScopedValue updating(FUpdatingMask, true);
  const TcxFormatController& formats = GetFormatController();
  const bool dateTime = FKind == ckDateTime;
  const UpdateLock lock(*this);
  switch (GetInputKind()) {
    case ikMask:
      SetMaskKind(emkStandard);
      SetEditMask(dateTime ? formats.StandardDateTimeMask : formats.StandardDateMask);
      break;
    case ikRegExpr:
      SetMaskKind(emkRegExprEx);
      SetEditMask(dateTime ? formats.RegExprDateTimeMask : formats.RegExprDateMask);
      break;
    case ikStandard:
      SetEditMask(L"");
      break;
  }
}

ClassRef<TcxMaskEditCustomMode> TcxCustomDateEditProperties::GetModeClass() const {
  if (GetMaskKind() == emkStandard) return ClassOf<TcxDateEditMaskStandardMode>();
  return Inherited::GetModeClass();
}

std::optional<TcxDateEditTimePart> TcxCustomDateEditProperties::GetTimePartAt(int position) const {
  if (FKind != ckDateTime || GetInputKind() != ikMask) return std::nullopt;
  const TcxDateTimeFormatInfo& items = GetFormatController().DateTimeFormatItems;
  const auto place = FindDateTimeFormatItem(items, position);
  if (!place) return std::nullopt;
  switch (place->Kind) {
    case dtikHour:
    case dtikMin:
    case dtikSec:
    case dtikTimeSuffix:
      break;
    default:
      return std::nullopt;
  }
  bool twelveHour = false;
  for (const TcxDateTimeFormatItem& item : items.Items) {
    if (item.IsTwelveHour()) twelveHour = true;
  }
  return TcxDateEditTimePart{place->Kind, place->Start, place->Length, twelveHour,
                             place->Kind == dtikTimeSuffix && place->TimeSuffixKind == tskAP};
}

wchar_t TcxCustomDateEditProperties::GetMaskBlankAt(int position) const {
  const auto part = GetTimePartAt(position);
  if (!part) return L' ';
  return part->Kind == dtikTimeSuffix ? L'\0' : L'0';
}

ClassRef<TcxCustomEdit> TcxCustomDateEditProperties::GetEditControlClass() const {
  return ClassOf<TcxDateEdit>();
}

ClassRef<TcxCustomEditPopupWindow> TcxCustomDateEditProperties::GetPopupWindowClass() const {
  return ClassOf<TcxDateEditPopupWindow>();
}

// Bounds

bool TcxCustomDateEditProperties::IsValueBoundDefined(TcxValueBound bound) const {
  const double min = GetMinValue();
  const double max = GetMaxValue();
  if (min != 0 && max != 0 && max <= min) return false;
  return (bound == TcxValueBound::kMin ? min : max) != 0;
}

bool TcxCustomDateEditProperties::IsValueRangeDefined() const {
  return IsValueBoundDefined(TcxValueBound::kMin) || IsValueBoundDefined(TcxValueBound::kMax);
}

// Conversions

bool TcxCustomDateEditProperties::IsNullDateValue(const Variant& value) {
  return (value.IsDate() || value.IsNumeric()) && value.ToDouble() == NullDate;
}

std::wstring TcxCustomDateEditProperties::GetEmptyDisplayText(bool prefilled) const {
  std::wstring text = GetEmptyMaskText();
  if (!prefilled || FKind != ckDateTime || GetInputKind() != ikMask) return text;
  // An empty date and time already holds midnight in its time positions.
  const std::wstring midnight = FormatDateForEditor(0, true, true, false);
  const int length = GetDateTimeFormatLength(GetFormatController().TimeFormatItems);
  if (length <= 0 || static_cast<std::size_t>(length) > text.size() ||
      static_cast<std::size_t>(length) > midnight.size())
    return text;
  text.replace(text.size() - length, length, midnight.substr(midnight.size() - length));
  return text;
}

Variant TcxCustomDateEditProperties::TextToEditValue(std::wstring_view text) const {
  if (StringsEqual(text, GetEmptyDisplayText(false), true) ||
      StringsEqual(text, GetEmptyDisplayText(true), true) || TrimRight(text).empty())
    return Variant::Null();
  if (const auto date = TryConvertStrToDateTime(text, true); date && *date != NullDate)
    return Variant::Date(*date);
  if (FDateOnError == deToday) return Variant::Date(FKind == ckDateTime ? Now() : Today());
  return Variant::Null();
}

bool TcxCustomDateEditProperties::ShowsTime(bool focused, TDateTime date) const {
  if (!focused) return !(FKind == ckDate && !FShowTime);
  const bool hasTime = ExtractTimePart(date) != 0;
  if (FKind == ckDateTime) return hasTime || GetInputKind() == ikMask;
  return FShowTime && hasTime && GetInputKind() == ikStandard;
}

std::wstring TcxCustomDateEditProperties::FormatEditDate(TDateTime date) const {
  return TrimRight(FormatDateForEditor(date, GetInputKind() == ikMask, FKind == ckDateTime, false));
}

std::wstring TcxCustomDateEditProperties::EditValueToText(const Variant& value,
                                                          bool focused) const {
  if (value.IsNullOrEmpty() || IsNullDateValue(value)) return GetEmptyDisplayText(focused);
  TDateTime date = 0;
  if (value.IsString()) {
    const Variant converted = TextToEditValue(value.ToString());
    if (converted.IsNullOrEmpty() || IsNullDateValue(converted))
      throw EConvertError(cxGetLocalizedResString(cxSEditDateConvertError));
    date = converted.ToDateTime();
  } else if (value.IsDate() || value.IsNumeric()) {
    date = value.ToDateTime();
  } else {
    throw EConvertError(cxGetLocalizedResString(cxSEditDateConvertError));
  }
  if (!ShowsTime(focused, date)) date = ExtractDatePart(date);
  if (focused) return FormatEditDate(date);
  return TrimRight(FormatDateForEditor(date, false, false, false));
}

Variant TcxCustomDateEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                         bool editFocused) const {
  const std::wstring text = EditValueToText(editValue, editFocused);
  if (editFocused && IsMasked()) return Inherited::PrepareDisplayValue(Variant(text), true);
  return Variant(text);
}

bool TcxCustomDateEditProperties::IsValueSupported(const Variant& editValue) const {
  if (!editValue.IsString())
    return editValue.IsNullOrEmpty() || editValue.IsDate() || editValue.IsNumeric();
  try {
    const Variant value = TextToEditValue(editValue.ToString());
    return !value.IsNullOrEmpty() && !IsNullDateValue(value);
  } catch (const Exception&) {
    return false;
  }
}

bool TcxCustomDateEditProperties::IsEditValueValid(Variant& value) const {
  if (GetInputKind() != ikStandard) return Inherited::IsEditValueValid(value);
  const auto date = TryConvertStrToDateTime(value.ToString(), true);
  return date && *date != NullDate;
}

// Validation

void TcxCustomDateEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  auto* dateEdit = dynamic_cast<TcxCustomDateEdit*>(edit);
  const std::wstring editText = dateEdit ? dateEdit->GetDisplayValue() : displayValue.ToString();
  const std::wstring prefilled = GetEmptyDisplayText(true);
  const auto isEmpty = [&](const Variant& text) {
    return StringsEqual(text.ToString(), prefilled, true) || TrimRight(text.ToString()).empty();
  };

  // Parsing.
  error = false;
  errorText = cxGetLocalizedResString(cxSDateError);
  TDateTime date = 0;
  bool handled = false;
  try {
    const auto convert = [&] {
      if (isEmpty(displayValue)) return;
      const auto converted = TryConvertTextToDate(displayValue.ToString());
      error = !converted;
      if (converted) date = *converted;
    };
    convert();
    if (edit && edit->HasValidateHandler()) {
      if (!error && !isEmpty(displayValue)) displayValue = FormatEditDate(date);
      handled = DoValidateDisplayValue(displayValue, errorText, error, edit);
      if (!error) convert();
    } else if (error) {
      switch (FDateOnError) {
        case deToday:
          date = FKind == ckDateTime ? Now() : Today();
          error = false;
          break;
        case deNull:
          date = NullDate;
          error = false;
          break;
        case deNoChange:
          break;
      }
    }
  } catch (const Exception&) {
    error = true;
  }
  if (error) {
    if (!handled) displayValue = editText;
    return;
  }

  try {
    if (date != NullDate && !isEmpty(displayValue)) {
      if (IsValueRangeDefined() && edit) {
        ValidateValueRange(Variant::Date(date), errorText, error, edit);
        if (error) {
          displayValue = editText;
          return;
        }
      }
      if (FKind == ckDate && dateEdit) {
        const TDateTime time = ExtractTimePart(date);
        if (time != 0)
          dateEdit->SetSavedTime(time);
        else if (FSaveTime)
          date += cxSignOf(date) * dateEdit->GetSavedTime();
        else
          dateEdit->SetSavedTime(0);
      }
      displayValue = FormatEditDate(date);
      return;
    }
    if (!dateEdit) {
      displayValue = prefilled;
      return;
    }
    const Variant before = dateEdit->GetEditValue();
    if (date != NullDate && FKind == ckDate && FSaveTime && dateEdit->GetSavedTime() != 0) {
      const Variant timeOnly = Variant::Date(dateEdit->GetSavedTime());
      dateEdit->StoreEditValueDirect(timeOnly);
      displayValue = FormatEditDate(dateEdit->GetSavedTime());
    } else {
      dateEdit->StoreEditValueDirect(Variant::Null());
      dateEdit->SetSavedTime(0);
      displayValue = prefilled;
    }
    if (!(dateEdit->GetEditValue() == before)) dateEdit->NotifyEditValueChanged();
  } catch (const Exception&) {
    error = true;
    displayValue = editText;
  }
}

TROVANA_DEFINE_CLASS(TcxDateEditProperties)

void TcxDateEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "ArrowsForYear",
                "AssignedValues",
                "AutoSelect",
                "ButtonGlyph",
                "ClearKey",
                "DateButtons",
                "DateOnError",
                "ImeMode",
                "ImeName",
                "ImmediatePost",
                "InputKind",
                "Kind",
                "MaxDate",
                "MinDate",
                "PostPopupValueOnTab",
                "ReadOnly",
                "SaveTime",
                "ShowTime",
                "UseLeftAlignmentOnEditing",
                "ValidateOnEnter",
                "WeekNumbers",
                "YearsInMonthList"});
  table.Expose(
      {"OnChange", "OnCloseUp", "OnEditValueChanged", "OnInitPopup", "OnPopup", "OnValidate"});
}

}  // namespace trovana::ui

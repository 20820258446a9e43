#include "trovana/ui/editors-extra/time/time_edit_properties.h"

#include <cmath>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

// By format: the twelve-hour display format and mask, then the 24-hour ones.
struct TimeFormatRow {
  const wchar_t* DisplayFormat12;
  std::wstring Mask12;
  const wchar_t* DisplayFormat24;
  const wchar_t* Mask24;
};

TimeFormatRow gTimeFormats[kEnumCount<TcxTimeEditTimeFormat>] = {
    {L"hh:nn:ss ampm", L"00:00:00 LL;1;0", L"hh:nn:ss", L"00:00:00;1;0"},
    {L"hh:nn ampm", L"00:00 LL;1;0", L"hh:nn", L"00:00;1;0"},
    {L"hh ampm", L"00 LL;1;0", L"hh", L"00;1;0"},
};

constexpr wchar_t kDigitMasks[][9] = {L"00:00:00", L"00:00", L"00"};
// Noon on a day that is not day 0, so that the designator is the PM one.
constexpr TDateTime kNoonOfDayOne = 1.5;
constexpr int kDesignatorFrom = 9;

// The designator becomes optional characters of any kind, keeping its spaces.
void BuildTwelveHourMasks() {
  const std::wstring sample = FormatDateTime(L"hh:mm:ss AMPM", kNoonOfDayOne);
  std::wstring designator;
  for (size_t index = kDesignatorFrom - 1; index < sample.size(); ++index) {
    designator += sample[index] == L' ' ? L' ' : L'c';
  }
  designator = TrimRight(designator);
  for (int row = 0; row < kEnumCount<TcxTimeEditTimeFormat>; ++row) {
    gTimeFormats[row].Mask12 = kDigitMasks[row] + designator + L";1;0";
  }
}

// Follows the locale for as long as the library runs.
class TcxTimeEditFormatListener final : public IcxFormatObserver {
 public:
  TcxTimeEditFormatListener() {
    GetFormatController().AddListener(this);
    BuildTwelveHourMasks();
  }
  ~TcxTimeEditFormatListener() { GetFormatController().RemoveListener(this); }

  void FormatSettingsChanged() override { BuildTwelveHourMasks(); }
};

std::optional<TcxTimeEditFormatListener> gFormatListener;

}  // namespace

void StartTimeEditMasks(Startup& startup) {
  gFormatListener.emplace();
  startup.OnShutdown([] { gFormatListener.reset(); });
}

// TcxTimeEditMaskMode

TROVANA_DEFINE_CLASS(TcxTimeEditMaskMode)

wchar_t TcxTimeEditMaskMode::GetBlankChar(int position) const {
  const auto* properties =
      dynamic_cast<const TcxCustomTimeEditProperties*>(Edit().GetActiveProperties());
  if (properties && properties->GetTimePartKind(position) == TcxTimePartKind::kDesignator) {
    return 0;
  }
  return L'0';
}

// TcxCustomTimeEditProperties

TROVANA_DEFINE_CLASS(TcxCustomTimeEditProperties)

void TcxCustomTimeEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("AutoCorrectHours", &Self::GetAutoCorrectHours, &Self::SetAutoCorrectHours)
      .Default(true);
  table.Offer("ShowDate", &Self::GetShowDate, &Self::SetShowDate).Default(false);
  table.Offer("TimeFormat", &Self::GetTimeFormat, &Self::SetTimeFormat).Default(tfHourMinSec);
  table.Offer("Use24HourFormat", &Self::GetUse24HourFormat, &Self::SetUse24HourFormat)
      .Default(true);
  table
      .Offer("UseTimeFormatWhenUnfocused", &Self::GetUseTimeFormatWhenUnfocused,
             &Self::SetUseTimeFormatWhenUnfocused)
      .Default(true);
}

void TcxCustomTimeEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  const UpdateLock lock(*this);
  SetValueType(vtFloat);
  IgnoreMaskBlank = true;
  SetIncrement(1.0);
  SetMinValue(0);
  SetMaxValue(kSecondsPerDay - 1);
  SetAlwaysShowBlanksAndLiterals(true);
  UpdateEditMask();
}

void TcxCustomTimeEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  FAutoCorrectHours = other->FAutoCorrectHours;
  SetShowDate(other->FShowDate);
  SetTimeFormat(other->FTimeFormat);
  SetUse24HourFormat(other->FUse24HourFormat);
  SetUseTimeFormatWhenUnfocused(other->FUseTimeFormatWhenUnfocused);
}

void TcxCustomTimeEditProperties::SetTimeFormat(TcxTimeEditTimeFormat value) {
  if (value == FTimeFormat) return;
  FTimeFormat = value;
  UpdateEditMask();
  Changed();
}

void TcxCustomTimeEditProperties::SetUse24HourFormat(bool value) {
  if (value == FUse24HourFormat) return;
  FUse24HourFormat = value;
  UpdateEditMask();
  Changed();
}

void TcxCustomTimeEditProperties::UpdateEditMask() { SetEditMask(GetTimeEditMask()); }

std::wstring TcxCustomTimeEditProperties::GetTimeDisplayFormat() const {
  const TimeFormatRow& row = gTimeFormats[Ord(FTimeFormat)];
  return FUse24HourFormat ? row.DisplayFormat24 : row.DisplayFormat12;
}

std::wstring TcxCustomTimeEditProperties::GetTimeEditMask() const {
  const TimeFormatRow& row = gTimeFormats[Ord(FTimeFormat)];
  return FUse24HourFormat ? std::wstring(row.Mask24) : row.Mask12;
}

TcxTimePartKind TcxCustomTimeEditProperties::GetTimePartKind(int position) const {
  if (GetMaxLength() > 0) position = std::min(position, GetMaxLength());
  if (!FUse24HourFormat && position > GetDigitsLength()) return TcxTimePartKind::kDesignator;
  const std::wstring format = UpperCase(GetTimeDisplayFormat());
  const auto at = [&](int index) {
    return index >= 1 && index <= CountOf(format) ? format[index - 1] : L'\0';
  };
  wchar_t letter = at(position);
  if (!IsCharAlpha(letter)) letter = at(position + 1);
  if (letter == L'H') return TcxTimePartKind::kHour;
  if (letter == L'N') return TcxTimePartKind::kMinute;
  return TcxTimePartKind::kSecond;
}

int TcxCustomTimeEditProperties::GetTimePartStart(TcxTimePartKind kind) const {
  if (kind == TcxTimePartKind::kDesignator) return 10 - 3 * Ord(FTimeFormat);
  return 1 + 3 * static_cast<int>(kind);
}

TcxTimePartInfo TcxCustomTimeEditProperties::GetTimePartInfo(int position) const {
  TcxTimePartInfo info;
  info.Kind = GetTimePartKind(position);
  info.Start = GetTimePartStart(info.Kind);
  info.Length = GetTimePartLength(info.Kind);
  info.AMString = FormatSettings().TimeAMString;
  info.PMString = FormatSettings().TimePMString;
  info.Use24HourFormat = FUse24HourFormat;
  return info;
}

std::wstring TcxCustomTimeEditProperties::FormatTimeValue(const Variant& value,
                                                          bool focused) const {
  const TDateTime time = value.ToDateTime();
  const bool withDate = FShowDate && std::trunc(time) != 0;
  std::wstring text;
  if (focused) {
    text = FormatDateTime(GetTimeDisplayFormat(), time);
  } else if (withDate) {
    text = FormatDateTime(L"c", time);
  } else {
    text = FormatDateTime(
        FUseTimeFormatWhenUnfocused ? GetTimeDisplayFormat() : FormatSettings().LongTimeFormat,
        time);
  }
  return TrimRight(text);
}

std::wstring TcxCustomTimeEditProperties::ToTimeText(std::wstring_view text) const {
  std::wstring time(text);
  if (!FUse24HourFormat) time = time.substr(0, GetDigitsLength());
  if (time.size() == 2) time += L":00";
  if (!FUse24HourFormat) {
    const std::wstring& am = FormatSettings().TimeAMString;
    const bool isAM = text.size() > static_cast<size_t>(GetDigitsLength()) &&
                      text.substr(GetDigitsLength()).find(am) != std::wstring_view::npos;
    time += L" " + (isAM ? am : FormatSettings().TimePMString);
  }
  return time;
}

bool TcxCustomTimeEditProperties::IsEditValueValid(Variant& value) const {
  try {
    const TDateTime time = StrToDateTime(value.ToString());
    value = TrimRight(FormatDateTime(GetTimeDisplayFormat(), time));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TcxCustomTimeEditProperties::IsValueSupported(const Variant& editValue) const {
  if (editValue.IsString()) {
    Variant copy = editValue;
    return IsEditValueValid(copy);
  }
  return editValue.IsNullOrEmpty() || editValue.IsDate() || editValue.IsNumeric();
}

Variant TcxCustomTimeEditProperties::GetEmptyDisplayValue() const {
  return TrimRight(FormatDateTime(GetTimeDisplayFormat(), 0));
}

Variant TcxCustomTimeEditProperties::PrepareDisplayValue(const Variant& editValue,
                                                         bool editFocused) const {
  if (editValue.IsNullOrEmpty()) {
    return editFocused ? GetEmptyDisplayValue() : Variant(L"");
  }
  if (!editValue.IsDate() && !editValue.IsNumeric() && !editValue.IsString()) {
    throw EConvertError(cxGetLocalizedResString(cxSEditTimeConvertError));
  }
  try {
    const Variant value =
        editValue.IsString() ? Variant::Date(StrToDateTime(editValue.ToString())) : editValue;
    return FormatTimeValue(value, editFocused);
  } catch (const Exception&) {
    return FormatTimeValue(Variant::Date(Now()), editFocused);
  }
}

void TcxCustomTimeEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                       std::wstring& errorText, bool& error,
                                                       TcxCustomEdit* edit) {
  if (!error && !TryStrToTime(ToTimeText(displayValue.ToString()))) error = true;
  if (error && errorText.empty()) errorText = cxGetLocalizedResString(cxSEditTimeConvertError);
  DoValidateDisplayValue(displayValue, errorText, error, edit);
}

ClassRef<TcxMaskEditCustomMode> TcxCustomTimeEditProperties::GetModeClass() const {
  return ClassOf<TcxTimeEditMaskMode>();
}

ClassRef<TcxCustomEdit> TcxCustomTimeEditProperties::GetEditControlClass() const {
  return ClassOf<TcxTimeEdit>();
}

// TcxTimeEditProperties

TROVANA_DEFINE_CLASS(TcxTimeEditProperties)

void TcxTimeEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "AssignedValues",
                "AutoCorrectHours",
                "AutoSelect",
                "BeepOnError",
                "Circular",
                "ClearKey",
                "HideSelection",
                "ImeMode",
                "ImeName",
                "ImmediatePost",
                "ReadOnly",
                "ShowDate",
                "TimeFormat",
                "UseCtrlIncrement",
                "UseLeftAlignmentOnEditing",
                "Use24HourFormat",
                "UseTimeFormatWhenUnfocused",
                "ValidateOnEnter",
                "OnChange",
                "OnEditValueChanged",
                "OnValidate"});
}

}  // namespace trovana::ui

#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/masks/standard_mode.h"

namespace trovana::ui {

TROVANA_ENUM(TcxTimeEditTimeFormat, tfHourMinSec, tfHourMin, tfHour);

// The parts of a time text.
enum class TcxTimePartKind { kHour, kMinute, kSecond, kDesignator };

// Where one part of a time text lies, and how the text shows the hours.
struct TcxTimePartInfo {
  TcxTimePartKind Kind = TcxTimePartKind::kHour;
  // Counts from 1.
  int Start = 1;
  int Length = 2;
  std::wstring AMString;
  std::wstring PMString;
  bool Use24HourFormat = true;
};

inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kSecondsPerHalfDay = 43200;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerMinute = 60;

// A blank in the designator is nothing, and a 0 elsewhere.
class TcxTimeEditMaskMode : public TcxMaskEditStandardMode {
  TROVANA_CLASS(TcxTimeEditMaskMode, TcxMaskEditStandardMode)

 protected:
  wchar_t GetBlankChar(int position) const override;
};

// The settings of a time editor: a spin editor that steps the part of the time under the caret.
//
// Its properties are offered, for descendants to expose.
class TcxCustomTimeEditProperties : public TcxCustomSpinEditProperties {
  TROVANA_CLASS(TcxCustomTimeEditProperties, TcxCustomSpinEditProperties)

 public:
  void Create(TPersistent* owner) override;

  // Read by nothing; kept for the forms that store it.
  bool GetAutoCorrectHours() const { return FAutoCorrectHours; }
  void SetAutoCorrectHours(bool value) { FAutoCorrectHours = value; }
  bool GetShowDate() const { return FShowDate; }
  void SetShowDate(bool value) { Change(FShowDate, value); }
  TcxTimeEditTimeFormat GetTimeFormat() const { return FTimeFormat; }
  void SetTimeFormat(TcxTimeEditTimeFormat value);
  bool GetUse24HourFormat() const { return FUse24HourFormat; }
  void SetUse24HourFormat(bool value);
  bool GetUseTimeFormatWhenUnfocused() const { return FUseTimeFormatWhenUnfocused; }
  void SetUseTimeFormatWhenUnfocused(bool value) { Change(FUseTimeFormatWhenUnfocused, value); }

  // The display format and the mask of the format in use.
  std::wstring GetTimeDisplayFormat() const;
  std::wstring GetTimeEditMask() const;
  // How many characters the digits take.
  int GetDigitsLength() const { return 8 - 3 * Ord(FTimeFormat); }
  // Positions count from 1.
  TcxTimePartKind GetTimePartKind(int position) const;
  virtual int GetTimePartStart(TcxTimePartKind kind) const;
  virtual int GetTimePartLength(TcxTimePartKind kind) const { return 2; }
  virtual TcxTimePartInfo GetTimePartInfo(int position) const;
  std::wstring FormatTimeValue(const Variant& value, bool focused) const;
  // The text cut to a time that StrToTime reads, with the designator that it shows.
  std::wstring ToTimeText(std::wstring_view text) const;

  // TcxCustomSpinEditProperties
  bool ClampsAtBounds() const override { return false; }
  bool IsDisplayValueNumeric() const override { return false; }
  Variant ConvertEditValue(const Variant& value) const override { return 0.0; }
  bool PreserveSelection() const override { return true; }

  // TcxCustomMaskEditProperties
  ClassRef<TcxMaskEditCustomMode> GetModeClass() const override;

  // TcxCustomTextEditProperties
  bool HasNumericDisplay() const override { return false; }
  bool IsEditValueValid(Variant& value) const override;
  Variant GetEmptyDisplayValue() const override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override {
    return {dfoDisplay, dfoKeepWhileEditing};
  }
  bool IsDisplayFormatDefault(bool editFocused) const override {
    return UsesDataDisplayFormat(editFocused);
  }
  bool IsValueSupported(const Variant& editValue) const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void UpdateEditMask();

  TcxTimeEditTimeFormat FTimeFormat = tfHourMinSec;
  bool FAutoCorrectHours = true;
  bool FShowDate = false;
  bool FUse24HourFormat = true;
  bool FUseTimeFormatWhenUnfocused = true;
};

// The settings of a time editor, published.
class TcxTimeEditProperties : public TcxCustomTimeEditProperties {
  TROVANA_CLASS(TcxTimeEditProperties, TcxCustomTimeEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Builds the twelve-hour masks for the locale's AM and PM, and again when they change.
void StartTimeEditMasks(Startup& startup);

}  // namespace trovana::ui

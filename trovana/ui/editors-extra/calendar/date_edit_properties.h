#pragma once

#include "trovana/ui/editors-extra/calendar/calendar.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/masks/standard_mode.h"

namespace trovana::ui {

TROVANA_ENUM(TDateOnError, deNoChange, deToday, deNull);
TROVANA_ENUM(TcxInputKind, ikStandard, ikMask, ikRegExpr);

// A time part of a masked date-and-time text. Positions count from 1.
struct TcxDateEditTimePart {
  TcxDateTimeFormatItemKind Kind = dtikHour;
  int Start = 0;
  int Length = 0;
  bool TwelveHour = false;
  // A designator of one letter, "A" or "P".
  bool OneLetter = false;
};

// Blank time digits show as 0, a blank designator as nothing, blank date positions as spaces.
class TcxDateEditMaskStandardMode : public TcxMaskEditStandardMode {
  TROVANA_CLASS(TcxDateEditMaskStandardMode, TcxMaskEditStandardMode)

 protected:
  wchar_t GetBlankChar(int position) const override;
};

// The settings of a date editor: how a date becomes text while focused and while not, how typed
// text becomes a date, what text that is no date becomes, whether the time of the value survives
// when only the date is edited, and how the calendar in the popup looks.
//
// MinDate and MaxDate are the bounds MinValue and MaxValue; 0 is no bound. Its properties are
// offered, for descendants to expose.
class TcxCustomDateEditProperties : public TcxCustomPopupEditProperties {
  TROVANA_CLASS(TcxCustomDateEditProperties, TcxCustomPopupEditProperties)

 public:
  void Create(TPersistent* owner) override;

  bool GetArrowsForYear() const { return FArrowsForYear; }
  void SetArrowsForYear(bool value) { Change(FArrowsForYear, value); }
  // The stored set once one has been given, else the kind's own.
  TDateButtons GetDateButtons() const;
  void SetDateButtons(TDateButtons value);
  bool IsDateButtonsAssigned() const { return FDateButtonsAssigned; }
  TDateOnError GetDateOnError() const { return FDateOnError; }
  void SetDateOnError(TDateOnError value) { Change(FDateOnError, value); }
  // ikStandard whenever the locale's calendar is not the Gregorian one.
  TcxInputKind GetInputKind() const;
  void SetInputKind(TcxInputKind value);
  bool IsInputKindAssigned() const { return FInputKindAssigned; }
  TcxCalendarKind GetKind() const { return FKind; }
  void SetKind(TcxCalendarKind value);
  TDateTime GetMaxDate() const { return GetMaxValue(); }
  void SetMaxDate(TDateTime value) { SetMaxValue(value); }
  TDateTime GetMinDate() const { return GetMinValue(); }
  void SetMinDate(TDateTime value) { SetMinValue(value); }
  bool GetSaveTime() const { return FSaveTime; }
  void SetSaveTime(bool value) { Change(FSaveTime, value); }
  bool GetShowTime() const { return FShowTime; }
  void SetShowTime(bool value) { Change(FShowTime, value); }
  bool GetWeekNumbers() const { return FWeekNumbers; }
  void SetWeekNumbers(bool value) { Change(FWeekNumbers, value); }
  bool GetYearsInMonthList() const { return FYearsInMonthList; }
  void SetYearsInMonthList(bool value) { Change(FYearsInMonthList, value); }

  // Conversions. A null-date value holds a date or a number equal to NullDate.
  static bool IsNullDateValue(const Variant& value);
  // Null for text that is no date, unless DateOnError gives today.
  Variant TextToEditValue(std::wstring_view text) const;
  // Raises EConvertError for a value that is no date.
  std::wstring EditValueToText(const Variant& value, bool focused) const;
  std::wstring FormatEditDate(TDateTime date) const;
  bool ShowsTime(bool focused, TDateTime date) const;
  std::wstring GetEmptyDisplayText(bool prefilled) const;
  // Only a masked date and time has time parts.
  std::optional<TcxDateEditTimePart> GetTimePartAt(int position) const;
  // '0' in an hour, minute or second, nothing in the designator, a space elsewhere.
  wchar_t GetMaskBlankAt(int position) const;

  // TcxCustomMaskEditProperties
  ClassRef<TcxMaskEditCustomMode> GetModeClass() const override;

  // TcxCustomDropDownEditProperties
  bool PostsValueAfterClose() const override { return true; }
  ClassRef<TcxCustomEditPopupWindow> GetPopupWindowClass() const override;

  // TcxCustomTextEditProperties
  bool HasNumericDisplay() const override { return true; }
  bool IsValueBoundDefined(TcxValueBound bound) const override;
  bool IsValueRangeDefined() const override;
  bool IsEditValueValid(Variant& value) const override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override { return {dfoDisplay}; }
  bool IsDisplayFormatDefault(bool editFocused) const override {
    return UsesDataDisplayFormat(editFocused);
  }
  void Changed() override;
  bool IsValueSupported(const Variant& editValue) const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void UpdateEditMask();

  bool FArrowsForYear = true;
  TDateButtons FDateButtons;
  bool FDateButtonsAssigned = false;
  TDateOnError FDateOnError = deNoChange;
  TcxInputKind FInputKind = ikRegExpr;
  bool FInputKindAssigned = false;
  TcxCalendarKind FKind = ckDate;
  bool FSaveTime = true;
  bool FShowTime = true;
  bool FWeekNumbers = false;
  bool FYearsInMonthList = true;
  bool FUpdatingMask = false;
};

// The settings of a date editor, published.
class TcxDateEditProperties : public TcxCustomDateEditProperties {
  TROVANA_CLASS(TcxDateEditProperties, TcxCustomDateEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui

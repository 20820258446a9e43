#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/date_edit_properties.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"

namespace trovana::ui {

class TcxCustomDateEdit;

// The calendar in a date editor's popup: Enter chooses, Escape cancels, and the drop-down keys
// close it.
class TcxPopupCalendar : public TcxCustomCalendar {
  TROVANA_CLASS(TcxPopupCalendar, TcxCustomCalendar)

 public:
  TcxCustomDateEdit* GetEdit() const { return FEdit; }
  void SetEdit(TcxCustomDateEdit* edit) { FEdit = edit; }

  // TcxCustomCalendar
  void FinishInput(TObject* sender, int reason) override;
  void UpdateHotArea() override;

  // TWinControl
  void Dispatch(TMessage& message) override;

  // For the popup window, which passes on the keys that are the calendar's from its other controls.
  void HandlePopupKey(WORD& key, TShiftState shift) { KeyDown(key, shift); }

  Event<void(TObject* sender, TcxEditCloseReason reason)> OnFinishInput;

 protected:
  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  Link<TcxCustomDateEdit> FEdit;
};

// The drop-down window of a date editor. Escape on its buttons or on an unchanged time editor, and
// the drop-down keys anywhere in it, go to the calendar.
class TcxDateEditPopupWindow : public TcxPopupEditPopupWindow {
  TROVANA_CLASS(TcxDateEditPopupWindow, TcxPopupEditPopupWindow)

 public:
  virtual bool IsCalendarKey(WORD key, TShiftState shift) const;

  // TcxCustomPopupWindow
  void KeyDown(WORD& key, TShiftState shift) override;
};

// A text box for a date, or a date and time, with a drop-down calendar. The properties do the
// conversions; the editor keeps the time of the value while only its date is edited.
//
// Date is offered.
class TcxCustomDateEdit : public TcxCustomPopupEdit {
  TROVANA_CLASS(TcxCustomDateEdit, TcxCustomPopupEdit)

 public:
  void Destroy() override;

  TcxCustomDateEditProperties* GetProperties() const {
    return static_cast<TcxCustomDateEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomDateEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomDateEditProperties*>(Inherited::GetActiveProperties());
  }

  // NullDate for no date.
  TDateTime GetDate() const;
  void SetDate(TDateTime value);
  TDateTime TextToDate(std::wstring_view text);
  // The date that the text shows while it is being typed, else the value's.
  TDateTime GetCurrentDate();

  // The time that editing the date alone keeps.
  TDateTime GetSavedTime() const { return FSavedTime; }
  void SetSavedTime(TDateTime value) { FSavedTime = value; }
  // Sets the edit value without the editor's conversions, for the properties' validation.
  void StoreEditValueDirect(const Variant& value) { StoreEditValue(value); }
  // Null until the popup has first opened.
  TcxPopupCalendar* GetCalendar() const { return FCalendar.get(); }

  // TcxCustomDropDownEdit
  bool CanDropDown() const override { return true; }
  void DropDown() override;

  // TcxCustomMaskEdit. A time part of a masked date and time is checked as the time editor checks
  // it.
  bool IsCharAllowed(wchar_t& character, int position) override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  Variant GetEditingValue() override;
  void Clear() override { SetDate(NullDate); }
  // The mask decides; the date separators are no digits.
  bool IsValidChar(wchar_t ch) const override { return true; }

 protected:
  virtual ClassRef<TcxPopupCalendar> GetCalendarClass() const;
  void CreateCalendar();
  void CalendarDateChosen(TObject* sender);
  std::wstring DateToEditText(TDateTime date);

  // TcxCustomDropDownEdit
  void CreatePopupWindow() override;
  void InitializePopupWindow() override;
  void PopupWindowShowed(TObject* sender) override;
  void PopupWindowClosed(TObject* sender) override;

  // TcxCustomTextEdit. A date outside the bounds, typed or stored, is brought to the nearer one.
  void DoValueRangeCheck() override;

  // TcxCustomEdit
  void Initialize() override;
  void SetEditValueInternal(const Variant& value, bool useEditingQuery) override;

 private:
  Owned<TcxPopupCalendar> FCalendar;
  TDateTime FPopupStartDate = -700000;
  TDateTime FSavedTime = 0;
};

// A date editor, published.
class TcxDateEdit : public TcxCustomDateEdit {
  TROVANA_CLASS(TcxDateEdit, TcxCustomDateEdit)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Dates in a filter: no date for text that is none, and the calendar's Clear and Today.
class TcxFilterDateEditHelper : public TcxFilterDropDownEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
};

// Settings that date editors share.
class TcxEditRepositoryDateItem : public RepositoryItemOf<TcxDateEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryDateItem, TcxEditRepositoryItem)
};

void RegisterDateEdit(Startup& startup);

}  // namespace trovana::ui

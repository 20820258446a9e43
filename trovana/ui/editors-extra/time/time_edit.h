#pragma once

#include "trovana/ui/editors-extra/spin/spin_edit.h"
#include "trovana/ui/editors-extra/time/time_edit_properties.h"

namespace trovana::ui {

// A time of day, typed into a mask whose parts stay in range, or stepped part by part: the buttons,
// arrow keys and wheel move the hours, minutes, seconds or AM/PM under the caret. The date of the
// edit value is kept.
//
// Time is offered.
class TcxCustomTimeEdit : public TcxCustomSpinEdit {
  TROVANA_CLASS(TcxCustomTimeEdit, TcxCustomSpinEdit)

 public:
  TcxCustomTimeEditProperties* GetProperties() const {
    return static_cast<TcxCustomTimeEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomTimeEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomTimeEditProperties*>(Inherited::GetActiveProperties());
  }

  // The time of day, without the date.
  TDateTime GetTime();
  void SetTime(TDateTime value);

  // TcxCustomSpinEdit. The value is in seconds since midnight.
  Variant GetValue() override;
  void SetValue(const Variant& value) override;
  double GetIncrement(int button) const override;
  std::wstring IncrementValueToStr(const Variant& value) const override;
  bool DoIncrement(int button) override;

  // TcxCustomMaskEdit
  bool IsCharAllowed(wchar_t& character, int position) override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  Variant GetEditingValue() override;
  void Clear() override { SetTime(0); }
  bool IsValidChar(wchar_t ch) const override { return true; }

 protected:
  // TcxCustomEdit
  void SetEditValueInternal(const Variant& value, bool useEditingQuery) override;
  void InternalSetDisplayValue(const Variant& value) override;
  void DoEditKeyPress(wchar_t& key) override;

 private:
  // The caret's part, for a caret before the 0-based index.
  TcxTimePartInfo GetPartAtCaret() const;
  double ComposeEditValue(TDateTime time) const;

  // The date of the last edit value, which editing the time keeps.
  double FDatePart = 0;
};

// The check of a character typed into a time part of a masked text, at a position counted from
// 1: an hour, minute or second stays in its range, its digits corrected as the editor's are, and
// a designator takes the AM or PM text that its letters begin. False when the character is
// refused, or when the routine has shown the corrected text itself.
bool CheckTimePartChar(TcxCustomMaskEdit& edit, wchar_t& character, int position,
                       const TcxTimePartInfo& part);

// A time editor, published.
class TcxTimeEdit : public TcxCustomTimeEdit {
  TROVANA_CLASS(TcxTimeEdit, TcxCustomTimeEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Times in a filter start at midnight.
class TcxFilterTimeEditHelper : public TcxFilterSpinEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  void SetupFilterEdit(TcxCustomEdit* edit, const TcxCustomEditProperties* source) const override;
};

// Settings that time editors share.
class TcxEditRepositoryTimeItem : public RepositoryItemOf<TcxTimeEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryTimeItem, TcxEditRepositoryItem)
};

void RegisterTimeEdit(Startup& startup);

}  // namespace trovana::ui

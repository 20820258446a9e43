#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/masks/mask_edit.h"

namespace trovana::ui {

class TcxTimer;

// A number that the user types, or steps with the spin buttons, the arrow and page keys and the
// wheel. A button held down steps again after 400 ms, and then every 100 ms.
//
// Value is offered.
class TcxCustomSpinEdit : public TcxCustomMaskEdit {
  TROVANA_CLASS(TcxCustomSpinEdit, TcxCustomMaskEdit)

 public:
  static constexpr int kFirstRepeatDelay = 400;
  static constexpr int kRepeatInterval = 100;

  void Destroy() override;

  TcxCustomSpinEditProperties* GetProperties() const {
    return static_cast<TcxCustomSpinEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomSpinEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomSpinEditProperties*>(Inherited::GetActiveProperties());
  }

  // The number, in the value type. Non-numeric values are ignored.
  virtual Variant GetValue();
  virtual void SetValue(const Variant& value);

  // Stepping. The buttons are kSpinDecrement and its sisters.
  virtual double GetIncrement(int button) const;
  virtual std::wstring IncrementValueToStr(const Variant& value) const;
  // One step, as a press of the button; true when the text has changed.
  virtual bool DoIncrement(int button);
  // The new value for a press of the button; nothing when the step is refused.
  std::optional<Variant> ComputeNewValue(int button);
  // Moves the value by the step, keeping it in the bounds as the bounds mode says.
  bool StepValue(Variant& value, const Variant& delta) const;
  // Ends every pressed or repeating state.
  void StopSpinning();

  // The text and the value.
  bool TryDisplayValueToEditValue(const Variant& displayValue, bool raise, std::wstring& errorText,
                                  Variant& value);
  bool HasGetValueHandler() const;
  const Variant& GetInternalValue() const { return FInternalValue; }
  // The user has changed the text since the value was last set; the text is then the value.
  bool IsTextEdited() const { return FTextEdited; }
  // 0, or the index + 1 of the button that a key holds down.
  int GetPressedButtonCode() const { return FPressedButtonCode; }
  bool IsRepeating() const { return FRepeatTimer != nullptr; }

  // TcxCustomTextEdit
  void ClearSelection() override;

  // TcxContainer. The look of the buttons is published.
  TcxContainerStyleValues GetHiddenStyleValues() const override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  void SynchronizeDisplayValue() override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  Variant GetEditingValue() override { return GetValue(); }
  void ChangeHandler(TObject* sender) override;
  void CutToClipboard() override;
  void PasteFromClipboard() override;
  bool IsValidChar(wchar_t ch) const override;

  // TcxControl
  void FocusChanged() override;

  // TControl
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  // Sets the value, in the value type.
  void SetInternalValue(const Variant& value);
  void SetPressedState(int code);
  void DoGetValue(const std::wstring& text, Variant& value, bool& error, std::wstring& errorText);

  // TcxCustomTextEdit
  void SynchronizeEditValue() override;
  void DoValueRangeCheck() override;

  // TcxCustomEdit
  void Initialize() override;
  void ButtonClickHook(int visibleIndex) override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  void DoEditKeyPress(wchar_t& key) override;
  void DoEditKeyUp(WORD& key, TShiftState shift) override;

  // TcxContainer
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;

 private:
  int GetSpinKeyButton(WORD key, TShiftState shift) const;
  bool IsSpinButtonPressed() const;
  void StartRepeating();
  void RepeatTimerTick(TObject* sender);
  // Runs a change of the text that the user has asked for.
  template <class Operation>
  void ChangeTextAsUser(Operation operation);

  Variant FInternalValue = Variant(int64_t{0});
  Owned<TcxTimer> FRepeatTimer;
  int FPressedButtonCode = 0;
  bool FTextEdited = false;
  bool FTextChanging = false;
};

// A spin editor, published.
class TcxSpinEdit : public TcxCustomSpinEdit {
  TROVANA_CLASS(TcxSpinEdit, TcxCustomSpinEdit)

 public:
  TcxSpinEditProperties* GetProperties() const {
    return static_cast<TcxSpinEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsValueStored() const;
};

// Settings that spin editors share.
class TcxEditRepositorySpinItem : public RepositoryItemOf<TcxSpinEditProperties> {
  TROVANA_CLASS(TcxEditRepositorySpinItem, TcxEditRepositoryItem)
};

void RegisterSpinEdit(Startup& startup);

}  // namespace trovana::ui

#pragma once

#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/masks/mask_properties.h"

namespace trovana::ui {

class TcxCustomSpinEditProperties;

TROVANA_ENUM(TcxSpinEditButtonsPosition, sbpHorzLeftRight, sbpHorzRight, sbpVert);
TROVANA_ENUM(TcxSpinEditValueType, vtInt, vtFloat);

// What a step does at the end of the range.
enum class TcxSpinBoundsMode { kRefuse, kClamp, kCircular };

// The spin buttons by index: the order of the edit buttons they stand for.
inline constexpr int kSpinDecrement = 0;
inline constexpr int kSpinIncrement = 1;
inline constexpr int kSpinFastDecrement = 2;
inline constexpr int kSpinFastIncrement = 3;

constexpr bool IsSpinDecrement(int button) {
  return button == kSpinDecrement || button == kSpinFastDecrement;
}
constexpr bool IsFastSpinButton(int button) { return button >= kSpinFastDecrement; }

using TcxSpinEditGetValueEvent = Event<void(TObject* sender, const std::wstring& text,
                                            Variant& value, bool& error, std::wstring& errorText)>;

// Where the spin buttons stand, and how many there are.
class TcxSpinEditButtons : public TPersistent {
  TROVANA_CLASS(TcxSpinEditButtons, TPersistent)

 public:
  void Create(TcxCustomSpinEditProperties* owner);

  TcxSpinEditButtonsPosition GetPosition() const { return FPosition; }
  void SetPosition(TcxSpinEditButtonsPosition value);
  // Adds the two buttons that step by LargeIncrement.
  bool GetShowFastButtons() const { return FShowFastButtons; }
  void SetShowFastButtons(bool value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  // 0, 2 or 4.
  int GetCount() const;

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  template <class T>
  void Change(T& field, T value);

  TcxCustomSpinEditProperties* FOwner = nullptr;
  TcxSpinEditButtonsPosition FPosition = sbpVert;
  bool FShowFastButtons = false;
  bool FVisible = true;
};

// Adds whether the value type has been set.
class TcxSpinEditPropertiesValues : public TcxTextEditPropertiesValues {
  TROVANA_CLASS(TcxSpinEditPropertiesValues, TcxTextEditPropertiesValues)

 public:
  bool GetValueType() const { return FValueType; }
  void SetValueType(bool value) { SetFlag(FValueType, value); }

  // TcxCustomEditPropertiesValues
  void RestoreDefaults() override;
  void Assign(const TPersistent* source) override;

 private:
  bool FValueType = false;
};

// The settings of a spin editor, and the rules by which its number is bounded, read and written.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomSpinEditProperties : public TcxCustomMaskEditProperties {
  TROVANA_CLASS(TcxCustomSpinEditProperties, TcxCustomMaskEditProperties)

 public:
  static constexpr double kDefaultIncrement = 1.0;
  static constexpr double kDefaultLargeIncrement = 10.0;
  // Not the largest double: a value this far out can still be written and read back.
  static constexpr double kFloatLimit = 1.7e308;

  void Create(TPersistent* owner) override;
  void Destroy() override;

  TcxSpinEditPropertiesValues* GetAssignedValues() const {
    return static_cast<TcxSpinEditPropertiesValues*>(Inherited::GetAssignedValues());
  }

  TcxSpinEditButtons* GetSpinButtons() const { return FSpinButtons.get(); }
  void SetSpinButtons(const TcxSpinEditButtons* value) { FSpinButtons->Assign(value); }
  // When off, the text cannot be typed into, but the buttons, keys and wheel still step.
  bool GetCanEdit() const { return FCanEdit; }
  void SetCanEdit(bool value) { Change(FCanEdit, value); }
  bool GetCircular() const { return FCircular; }
  void SetCircular(bool value) { Change(FCircular, value); }
  double GetIncrement() const { return FIncrement; }
  void SetIncrement(double value) { Change(FIncrement, value); }
  double GetLargeIncrement() const { return FLargeIncrement; }
  void SetLargeIncrement(double value) { Change(FLargeIncrement, value); }
  bool GetExceptionOnInvalidInput() const { return FExceptionOnInvalidInput; }
  void SetExceptionOnInvalidInput(bool value) { Change(FExceptionOnInvalidInput, value); }
  // The arrow and page keys step only with Ctrl.
  bool GetUseCtrlIncrement() const { return FUseCtrlIncrement; }
  void SetUseCtrlIncrement(bool value) { Change(FUseCtrlIncrement, value); }
  // Until it is set: floating point when the data source holds such numbers, or when there is no
  // data source at all.
  TcxSpinEditValueType GetValueType() const;
  void SetValueType(TcxSpinEditValueType value);

  // The rules for values.
  virtual bool ClampsAtBounds() const { return true; }
  TcxSpinBoundsMode GetBoundsMode() const;
  // The bounds in force, in the value type; the type's own limits where none is.
  virtual Variant GetMinEditValue() const;
  virtual Variant GetMaxEditValue() const;
  Variant GetValueTypeLimit(TcxValueBound bound) const;
  // A number below the minimum becomes it, else one above the maximum; anything else stays.
  Variant ClampValueToBounds(const Variant& value) const;
  // The number, in the value type; nothing when the text is not one.
  std::optional<Variant> TryTextToEditValue(std::wstring_view text) const;
  Variant VarToValueType(const Variant& value) const;
  // VarToValueType for numbers only.
  Variant SetVariantType(const Variant& value) const;
  virtual Variant ConvertEditValue(const Variant& value) const;
  virtual bool IsDisplayValueNumeric() const { return true; }
  // Whether a step keeps the selection.
  virtual bool PreserveSelection() const { return false; }
  // An integer in digits; a float in 15 significant digits with the locale's separator.
  std::wstring ValueToPlainText(const Variant& value) const;
  // Whether a value can be set; if so it becomes the number in the value type.
  bool AcceptValue(Variant& value) const;

  // TcxCustomTextEditProperties
  bool HasNumericDisplay() const override { return true; }
  bool IsEditValueValid(Variant& value) const override;
  Variant GetEmptyDisplayValue() const override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const override;
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  bool IsDisplayFormatDefault(bool editFocused) const override;
  bool IsValueSupported(const Variant& editValue) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;
  void Changed() override;
  Owned<TcxCustomEditViewData> CreateViewData(TcxCustomEditStyle* style, bool isInplace,
                                              bool previewMode = false) override;

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TcxSpinEditGetValueEvent OnGetValue;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsIncrementStored() const { return FIncrement != kDefaultIncrement; }
  bool IsLargeIncrementStored() const { return FLargeIncrement != kDefaultLargeIncrement; }
  bool IsValueTypeStored() const { return GetAssignedValues()->GetValueType(); }
  void DefineZeroStep(TFiler& filer, std::wstring_view name, double& step,
                      double Self::*ancestorStep);
  void SyncEditButtons();

  Owned<TcxSpinEditButtons> FSpinButtons;
  double FIncrement = kDefaultIncrement;
  double FLargeIncrement = kDefaultLargeIncrement;
  TcxSpinEditValueType FValueType = vtFloat;
  bool FCanEdit = true;
  bool FCircular = false;
  bool FExceptionOnInvalidInput = false;
  bool FUseCtrlIncrement = false;
};

// The settings of a spin editor, published.
class TcxSpinEditProperties : public TcxCustomSpinEditProperties {
  TROVANA_CLASS(TcxSpinEditProperties, TcxCustomSpinEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Numbers in a filter: the comparisons, and typing always allowed.
class TcxFilterSpinEditHelper : public TcxFilterMaskEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
  bool KeepsButtons() const override { return true; }
};

}  // namespace trovana::ui

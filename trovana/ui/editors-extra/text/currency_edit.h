#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

// Adds whether the number of decimals has been set.
class TcxCurrencyEditPropertiesValues : public TcxTextEditPropertiesValues {
  TROVANA_CLASS(TcxCurrencyEditPropertiesValues, TcxTextEditPropertiesValues)

 public:
  bool GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(bool value) { SetFlag(FDecimalPlaces, value); }

  // TcxCustomEditPropertiesValues
  void RestoreDefaults() override;
  void Assign(const TPersistent* source) override;

 private:
  bool FDecimalPlaces = false;
};

// The settings of an editor for amounts of money, shown in the locale's currency format.
//
// Its properties are offered, for descendants to expose.
class TcxCustomCurrencyEditProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TcxCustomCurrencyEditProperties, TcxCustomTextEditProperties)

 public:
  void Create(TPersistent* owner) override;

  TcxCurrencyEditPropertiesValues* GetAssignedValues() const {
    return static_cast<TcxCurrencyEditPropertiesValues*>(Inherited::GetAssignedValues());
  }

  // The most digits that can be typed after the separator; the locale's until it is set.
  int GetDecimalPlaces() const;
  void SetDecimalPlaces(int value);
  // An empty text is Null rather than 0.
  bool GetNullable() const { return FNullable; }
  void SetNullable(bool value) { Change(FNullable, value); }
  // What an unfocused editor shows for Null.
  const std::wstring& GetNullString() const { return FNullString; }
  void SetNullString(std::wstring_view value) { Change(FNullString, std::wstring(value)); }
  bool GetUseThousandSeparator() const { return FUseThousandSeparator; }
  void SetUseThousandSeparator(bool value) { Change(FUseThousandSeparator, value); }

  // The number of a text without its thousand separators; an empty text is 0.
  std::optional<double> TextToValue(std::wstring_view text) const;
  // Whether an edit format decides the text while it is edited.
  bool HasEditFormat() const;

  // TcxCustomTextEditProperties
  bool HasNumericDisplay() const override { return true; }
  bool IsEditValueValid(Variant& value) const override;
  bool UsesThousandSeparators(bool updatingFromValue) const override {
    return FUseThousandSeparator;
  }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const override;
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override {
    return {dfoDisplay, dfoKeepWhileEditing};
  }
  bool IsDisplayFormatDefault(bool editFocused) const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  // TcxCustomTextEditProperties
  std::wstring GetDefaultDisplayFormat() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsDecimalPlacesStored() const { return GetAssignedValues()->GetDecimalPlaces(); }

  std::wstring FNullString;
  int FDecimalPlaces = 2;
  bool FNullable = true;
  bool FUseThousandSeparator = false;
};

// The settings of a currency editor, published.
class TcxCurrencyEditProperties : public TcxCustomCurrencyEditProperties {
  TROVANA_CLASS(TcxCurrencyEditProperties, TcxCustomCurrencyEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// An amount of money, typed as a number with no more decimals than the settings allow.
//
// Value is offered.
class TcxCustomCurrencyEdit : public TcxCustomTextEdit {
  TROVANA_CLASS(TcxCustomCurrencyEdit, TcxCustomTextEdit)

 public:
  TcxCustomCurrencyEditProperties* GetProperties() const {
    return static_cast<TcxCustomCurrencyEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomCurrencyEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomCurrencyEditProperties*>(Inherited::GetActiveProperties());
  }

  // Kept within the bounds in force.
  double GetValue();
  void SetValue(double value);

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  Variant GetEditingValue() override;
  void PasteFromClipboard() override;
  bool IsValidChar(wchar_t ch) const override;

 protected:
  // TcxCustomTextEdit
  void DoValueRangeCheck() override;

  // TcxCustomEdit
  void DoEditKeyPress(wchar_t& key) override;
};

// A currency editor, published.
class TcxCurrencyEdit : public TcxCustomCurrencyEdit {
  TROVANA_CLASS(TcxCurrencyEdit, TcxCustomCurrencyEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Amounts in a filter: the comparisons, with no bounds and Null for blank.
class TcxFilterCurrencyEditHelper : public TcxFilterTextEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
};

// Settings that currency editors share.
class TcxEditRepositoryCurrencyItem : public RepositoryItemOf<TcxCurrencyEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryCurrencyItem, TcxEditRepositoryItem)
};

void RegisterCurrencyEdit(Startup& startup);

}  // namespace trovana::ui

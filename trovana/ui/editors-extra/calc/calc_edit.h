#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/calc/calculator.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"

namespace trovana::ui {

class TcxCustomCalcEdit;

// Adds whether the precision has been set.
class TcxCalcEditPropertiesValues : public TcxTextEditPropertiesValues {
  TROVANA_CLASS(TcxCalcEditPropertiesValues, TcxTextEditPropertiesValues)

 public:
  bool GetPrecision() const { return FPrecision; }
  void SetPrecision(bool value) { SetFlag(FPrecision, value); }

  // TcxCustomEditPropertiesValues
  void RestoreDefaults() override;
  void Assign(const TPersistent* source) override;

 private:
  bool FPrecision = false;
};

// The settings of a calc edit: a number, typed or worked out on the calculator in its popup.
//
// Its properties are offered, for descendants to expose.
class TcxCustomCalcEditProperties : public TcxCustomPopupEditProperties {
  TROVANA_CLASS(TcxCustomCalcEditProperties, TcxCustomPopupEditProperties)

 public:
  static constexpr int kMaxPrecision = 15;

  void Create(TPersistent* owner) override;

  TcxCalcEditPropertiesValues* GetAssignedValues() const {
    return static_cast<TcxCalcEditPropertiesValues*>(Inherited::GetAssignedValues());
  }

  // The data source's until it is set; never above 15.
  int GetPrecision() const;
  void SetPrecision(int value);
  // "=" on the calculator closes the popup and keeps the result.
  bool GetQuickClose() const { return FQuickClose; }
  void SetQuickClose(bool value) { Change(FQuickClose, value); }
  bool GetScientificFormat() const { return FScientificFormat; }
  void SetScientificFormat(bool value) { Change(FScientificFormat, value); }
  bool GetUseThousandSeparator() const { return FUseThousandSeparator; }
  void SetUseThousandSeparator(bool value) { Change(FUseThousandSeparator, value); }

  // TcxCustomTextEditProperties
  bool IsEditValueValid(Variant& value) const override { return true; }
  bool UsesThousandSeparators(bool updatingFromValue) const override;

  // TcxCustomDropDownEditProperties
  bool PostsValueAfterClose() const override { return true; }
  bool KeepsPopupInWorkArea() const override { return false; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const override;
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  bool IsDisplayFormatDefault(bool editFocused) const override;
  bool IsValueSupported(const Variant& editValue) const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsPrecisionStored() const { return GetAssignedValues()->GetPrecision(); }

  int FPrecision = kMaxPrecision;
  bool FQuickClose = false;
  bool FScientificFormat = false;
  bool FUseThousandSeparator = false;
};

// The settings of a calc edit, published.
class TcxCalcEditProperties : public TcxCustomCalcEditProperties {
  TROVANA_CLASS(TcxCalcEditProperties, TcxCustomCalcEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The calculator of a calc edit's popup. Its display is the edit's text.
class TcxPopupCalculator : public TcxCustomCalculator {
  TROVANA_CLASS(TcxPopupCalculator, TcxCustomCalculator)

 public:
  void Create(TComponent* owner) override;

  TcxCustomCalcEdit* GetEdit() const { return FEdit; }
  void SetEdit(TcxCustomCalcEdit* edit) { FEdit = edit; }
  // No key counts as held when the popup opens.
  virtual void ResetKeyState() { SetKeyPressedButton(cbNone); }

  // TcxCustomCalculator
  const TcxCustomLookAndFeelPainter& GetPainter() const override;
  std::wstring GetEditorValue() const override;
  void SetEditorValue(std::wstring_view text) override;
  void LockChange(bool lock, bool changed) override;

 protected:
  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;

 private:
  Link<TcxCustomCalcEdit> FEdit;
};

// Whether the text is a number that a calc edit takes, after its thousand separators are removed.
std::optional<Extended> TryParseCalcText(std::wstring_view text);

// A number, typed or worked out on a calculator that drops down.
//
// Value is offered.
class TcxCustomCalcEdit : public TcxCustomPopupEdit {
  TROVANA_CLASS(TcxCustomCalcEdit, TcxCustomPopupEdit)

 public:
  void Destroy() override;

  TcxCustomCalcEditProperties* GetProperties() const {
    return static_cast<TcxCustomCalcEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomCalcEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomCalcEditProperties*>(Inherited::GetActiveProperties());
  }
  TcxPopupCalculator* GetCalculator() const { return FCalculator.get(); }

  Extended GetValue() const;
  void SetValue(Extended value);

  // TcxCustomDropDownEdit
  bool CanDropDown() const override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  Variant GetEditingValue() override;
  void PasteFromClipboard() override;
  bool IsValidChar(wchar_t ch) const override;

  // TWinControl
  void DoEnter() override;
  void DoExit() override;

 protected:
  // TcxCustomTextEdit
  void FormatChanged() override;

  // TcxCustomDropDownEdit
  void CreatePopupWindow() override;
  void DoInitPopup() override;
  void InitializePopupWindow() override;
  void PopupWindowShowed(TObject* sender) override;
  void PopupWindowClosed(TObject* sender) override;

  // TcxCustomEdit
  void Initialize() override;
  void DoEditKeyPress(wchar_t& key) override;

 private:
  void HidePopupRequested(TObject* sender, TcxEditCloseReason reason) { ClosePopup(reason); }

  Owned<TcxPopupCalculator> FCalculator;
};

// A calc edit, published.
class TcxCalcEdit : public TcxCustomCalcEdit {
  TROVANA_CLASS(TcxCalcEdit, TcxCustomCalcEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Numbers in a filter, whose calculator closes on "=".
class TcxFilterCalcEditHelper : public TcxFilterDropDownEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
};

// Settings that calc edits share.
class TcxEditRepositoryCalcItem : public RepositoryItemOf<TcxCalcEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryCalcItem, TcxEditRepositoryItem)
};

void RegisterCalcEdit(Startup& startup);

}  // namespace trovana::ui

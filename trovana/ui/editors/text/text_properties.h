#pragma once

#include <bitset>

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/text/text_input_mode.h"

namespace trovana::ui {

class TcxCustomTextEditLookupData;
class TcxCustomTextEditProperties;

TROVANA_ENUM(TcxTextEditViewStyle, vsNormal, vsHideCursor, vsButtonsOnly, vsButtonsAutoWidth);

enum class TcxValueBound { kMin, kMax };

using TcxNewLookupDisplayTextEvent = Event<void(TObject* sender, const std::wstring& text)>;

// How a number is written while it is edited.
struct TcxEditFormat {
  std::wstring Format;
  // The data source wants the fixed form with the currency's decimals.
  bool UsesDefaultEditFormat = false;
  bool HasOwnConversion = false;
};

// Adds the flags of a text editor's properties.
class TcxTextEditPropertiesValues : public TcxCustomEditPropertiesValues {
  TROVANA_CLASS(TcxTextEditPropertiesValues, TcxCustomEditPropertiesValues)

 public:
  bool GetDisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(bool value) { SetFlag(FDisplayFormat, value); }
  bool GetEditFormat() const { return FEditFormat; }
  void SetEditFormat(bool value) { SetFlag(FEditFormat, value); }
  bool GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(bool value);

  // TcxCustomEditPropertiesValues
  void RestoreDefaults() override;
  void Assign(const TPersistent* source) override;

 private:
  friend class TcxCustomTextEditProperties;

  static void Publish(PropertyTable<Self>& table);

  TcxCustomTextEditProperties& TextProperties() const;
  bool IsDisplayFormatStored() const;
  bool IsEditFormatStored() const;

  bool FDisplayFormat = false;
  bool FEditFormat = false;
  bool FMaxLength = false;
};

// The settings of every editor that shows text, and the conversion of a value into that text.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomTextEditProperties : public TcxCustomEditProperties, public IcxFormatObserver {
  TROVANA_CLASS(TcxCustomTextEditProperties, TcxCustomEditProperties)

 public:
  static constexpr int kDefaultLookupPageSize = 8;

  void Create(TPersistent* owner) override;
  void Destroy() override;

  TcxTextEditPropertiesValues* GetAssignedValues() const {
    return static_cast<TcxTextEditPropertiesValues*>(Inherited::GetAssignedValues());
  }

  // The text.
  TEditCharCase GetCharCase() const { return FCharCase; }
  virtual void SetCharCase(TEditCharCase value) { Change(FCharCase, value); }
  TcxEditEchoMode GetEchoMode() const { return FEchoMode; }
  void SetEchoMode(TcxEditEchoMode value) { Change(FEchoMode, value); }
  // 0 stands for the asterisk.
  wchar_t GetPasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(wchar_t value) { Change(FPasswordChar, value); }
  // 0 is no limit. Comes from the data source until it is set.
  int GetMaxLength() const;
  void SetMaxLength(int value);
  virtual bool IsMultiLineText() const { return false; }
  virtual void ApplyEchoAndCharCase(std::wstring& text) const;
  // Whether the text may stand in the editor; if so it is given the right case.
  virtual bool IsEditValueValid(Variant& value) const;
  virtual Variant GetEmptyDisplayValue() const { return L""; }

  // Typing.
  bool GetHideCursor() const { return FHideCursor; }
  void SetHideCursor(bool value) { Change(FHideCursor, value); }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { Change(FHideSelection, value); }
  TImeMode GetImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode value) { Change(FImeMode, value); }
  const std::wstring& GetImeName() const { return FImeName; }
  void SetImeName(std::wstring_view value) { Change(FImeName, value); }
  bool GetOEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool value) { Change(FOEMConvert, value); }
  // Sums up HideCursor and ButtonsViewStyle.
  TcxTextEditViewStyle GetViewStyle() const;
  void SetViewStyle(TcxTextEditViewStyle value);
  virtual TcxTextInputMode GetInputMode() const { return FHideCursor ? timNoTyping : timTyping; }
  bool IsAllowedChar(wchar_t ch) const { return ch < AllowedChars.size() && AllowedChars[ch]; }

  // Numbers. The formats come from the data source until they are set.
  virtual bool HasNumericDisplay() const { return false; }
  std::wstring GetDisplayFormat() const;
  void SetDisplayFormat(std::wstring_view value);
  std::wstring GetEditFormat() const { return InternalGetEditFormat(nullptr).Format; }
  void SetEditFormat(std::wstring_view value);
  bool GetUseDisplayFormatWhenEditing() const { return FUseDisplayFormatWhenEditing; }
  void SetUseDisplayFormatWhenEditing(bool value) { Change(FUseDisplayFormatWhenEditing, value); }
  virtual TcxEditFormat InternalGetEditFormat(const TcxCustomEdit* edit) const;
  virtual bool UsesThousandSeparators(bool updatingFromValue) const { return false; }
  // Equal bounds are no range, unless only one of them is assigned.
  virtual bool IsValueBoundDefined(TcxValueBound bound) const;
  virtual bool IsValueRangeDefined() const;
  // True while a change of the regional settings is being reported.
  bool IsFormatChanging() const { return FFormatChanging; }

  // Lookup items, from which typed text is completed.
  TStringList& GetLookupItems() const { return *FLookupItems; }
  void SetLookupItems(const TStrings& value) { FLookupItems->Assign(&value); }
  bool GetLookupItemsSorted() const { return FLookupItems->GetSorted(); }
  void SetLookupItemsSorted(bool value) { FLookupItems->SetSorted(value); }
  bool GetIncrementalSearch() const { return FIncrementalSearch; }
  void SetIncrementalSearch(bool value) { Change(FIncrementalSearch, value); }
  // Whether a text names an item only when it is the whole item.
  bool GetExactLookupMatch() const { return FExactLookupMatch; }
  void SetExactLookupMatch(bool value) { Change(FExactLookupMatch, value); }
  // Whether an editor in timListOnly shows how much of the item has been typed.
  bool GetFixedListSelection() const { return FFixedListSelection; }
  void SetFixedListSelection(bool value);
  virtual ClassRef<TcxCustomTextEditLookupData> GetLookupDataClass() const;
  virtual bool UsesLookupData() const { return GetLookupDataClass() != nullptr; }
  virtual bool IsLookupItem(std::wstring_view text) const;
  virtual bool IsLookupListInPopup() const { return false; }
  virtual int GetLookupPageSize() const { return kDefaultLookupPageSize; }
  // Whether the key goes to the list while a popup is shown.
  virtual bool IsPopupKey(WORD key, TShiftState shift) const { return false; }

  // IcxFormatObserver
  void FormatSettingsChanged() final { FormatChanged(); }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const override;
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  void SetAlignment(const TcxEditAlignment* value) override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override { return dfoDisplay; }
  bool IsDisplayFormatDefault(bool editFocused) const override { return true; }
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  bool AreEditValuesEqual(const Variant& a, const Variant& b) const override;
  bool IsValueSupported(const Variant& editValue) const override;
  bool CanValidate() const override { return true; }
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;
  bool CanRestoreEditValue() const override { return GetInputMode() != timNoTyping; }
  bool ComparesEditValueOnSet() const override { return true; }
  bool SeparatesChangeEvents() const override { return true; }
  TcxEditOperations GetSupportedOperations() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // Characters that can be typed whatever the data source says.
  std::bitset<256> AllowedChars;
  // Whether stepping through a shown list changes the text at once.
  bool ImmediateUpdateText = false;

  // A text that is not among the lookup items has been accepted.
  TcxNewLookupDisplayTextEvent OnNewLookupDisplayText;

 protected:
  virtual void FormatChanged();
  virtual void RefreshChanged() { Changed(); }
  virtual void MaxLengthChanged() { Changed(); }
  virtual std::wstring GetDefaultDisplayFormat() const { return {}; }
  virtual int GetDefaultMaxLength() const;
  virtual void ValidateValueRange(const Variant& displayValue, std::wstring& errorText, bool& error,
                                  TcxCustomEdit* edit);

  bool IsDisplayFormatStored() const { return GetAssignedValues()->GetDisplayFormat(); }
  bool IsEditFormatStored() const { return GetAssignedValues()->GetEditFormat(); }
  bool IsMaxLengthStored() const { return GetAssignedValues()->GetMaxLength(); }

  // TcxCustomEditProperties
  void AlignmentChanged(TObject* sender) override;

 private:
  friend class TcxTextEditPropertiesValues;

  static void Publish(PropertyTable<Self>& table);

  void LookupItemsChanged(TObject* sender) { RefreshChanged(); }
  void SetFormat(bool& assigned, std::wstring& field, std::wstring_view value);
  std::wstring FormatEditedNumber(const Variant& value) const;
  void ApplyCharCase(std::wstring& text) const;

  Owned<TStringList> FLookupItems;
  std::wstring FDisplayFormat;
  std::wstring FEditFormat;
  std::wstring FImeName;
  int FMaxLength = 0;
  TEditCharCase FCharCase = ecNormal;
  TcxEditEchoMode FEchoMode = eemNormal;
  TImeMode FImeMode = imDontCare;
  wchar_t FPasswordChar = 0;
  bool FExactLookupMatch = false;
  bool FFixedListSelection = true;
  bool FFormatChanging = false;
  bool FHideCursor = false;
  bool FHideSelection = true;
  bool FIncrementalSearch = true;
  bool FOEMConvert = false;
  bool FUseDisplayFormatWhenEditing = false;
};

// What the published settings of text and mask editors end with.
inline constexpr std::string_view kTextPropertiesTail[] = {"MaxLength",
                                                           "OEMConvert",
                                                           "PasswordChar",
                                                           "ReadOnly",
                                                           "UseLeftAlignmentOnEditing",
                                                           "ValidateOnEnter",
                                                           "OnChange",
                                                           "OnEditValueChanged",
                                                           "OnNewLookupDisplayText",
                                                           "OnValidate"};

// The settings of a text editor, published.
class TcxTextEditProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TcxTextEditProperties, TcxCustomTextEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// What an editor or a cell shows for the value, before the echo mode and the case are applied.
Variant TextEditValueToDisplayValue(const TcxCustomTextEditProperties& properties,
                                    const Variant& editValue, bool editFocused);

// The character that stands for each one of a password.
constexpr wchar_t EchoCharOf(wchar_t passwordChar) { return passwordChar ? passwordChar : L'*'; }

}  // namespace trovana::ui

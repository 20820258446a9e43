#pragma once

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/properties/alignment.h"
#include "trovana/ui/editors/edit/properties/buttons.h"
#include "trovana/ui/editors/edit/properties/default_values_provider.h"
#include "trovana/ui/editors/edit/properties/properties_values.h"

namespace trovana {
class TComponent;
}

namespace trovana::ui {

class TcxCanvas;
class TcxFreeNotificator;
class TcxRegisteredClasses;

using TcxEditButtonClickEvent = Event<void(TObject* sender, int buttonIndex)>;
using TcxEditClosePopupEvent = Event<void(TObject* sender, TcxEditCloseReason reason)>;
using TcxEditValidateEvent =
    Event<void(TObject* sender, Variant& displayValue, std::wstring& errorText, bool& error)>;

// The settings of one kind of editor. The same object steers an editor control, measures and paints
// cells that have no control, and names the class of their in-place editor.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomEditProperties : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxCustomEditProperties, TcxInterfacedPersistent)

 public:
  static constexpr TShortCut kDefaultClickKey = scCtrl | VK_RETURN;

  void Create(TPersistent* owner) override;
  void Destroy() override;

  // Questions about the class.
  virtual ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const;
  virtual ClassRef<TcxEditButtons> GetButtonsClass() const;
  virtual ClassRef<TcxCustomEdit> GetEditControlClass() const;
  virtual ClassRef<TcxCustomEditStyle> GetStyleClass() const;
  virtual ClassRef<TcxCustomEditViewData> GetViewDataClass() const;
  virtual ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const;

  // Settings. The setters of objects copy.
  // Has the data source's alignment for a Horz that is not set; changing it changes the properties.
  TcxEditAlignment* GetAlignment() const;
  virtual void SetAlignment(const TcxEditAlignment* value);
  const TcxEditAlignment& GetStoredAlignment() const { return *FStoredAlignment; }
  // The horizontal part alone, for editors that publish only that.
  TAlignment GetHorzAlignment() const { return GetAlignment()->GetHorz(); }
  void SetHorzAlignment(TAlignment value) { GetAlignment()->SetHorz(value); }
  bool IsHorzAlignmentStored() const { return FStoredAlignment->IsHorzStored(); }
  TcxCustomEditPropertiesValues* GetAssignedValues() const { return FAssignedValues.get(); }
  void SetAssignedValues(const TcxCustomEditPropertiesValues* value);
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { Change(FAutoSelect, value); }
  bool GetBeepOnError() const { return FBeepOnError; }
  void SetBeepOnError(bool value) { FBeepOnError = value; }
  TcxEditButtons* GetButtons() const { return FButtons.get(); }
  void SetButtons(const TcxEditButtons* value) { FButtons->Assign(value); }
  TcxEditButtonsViewStyle GetButtonsViewStyle() const { return FButtonsViewStyle; }
  void SetButtonsViewStyle(TcxEditButtonsViewStyle value) { Change(FButtonsViewStyle, value); }
  TShortCut GetClearKey() const { return FClearKey; }
  void SetClearKey(TShortCut value) { FClearKey = value; }
  TShortCut GetClickKey() const { return FClickKey; }
  void SetClickKey(TShortCut value) { FClickKey = value; }
  bool GetImmediatePost() const { return FImmediatePost; }
  void SetImmediatePost(bool value) { FImmediatePost = value; }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value) { Change(FTransparent, value); }
  bool GetUseLeftAlignmentOnEditing() const { return FUseLeftAlignmentOnEditing; }
  void SetUseLeftAlignmentOnEditing(bool value) { Change(FUseLeftAlignmentOnEditing, value); }
  bool GetUseMouseWheel() const { return FUseMouseWheel; }
  void SetUseMouseWheel(bool value) { FUseMouseWheel = value; }
  bool GetValidateOnEnter() const { return FValidateOnEnter; }
  void SetValidateOnEnter(bool value) { FValidateOnEnter = value; }

  // Settings that come from the data source until they are set, even to their default.
  virtual double GetMaxValue() const;
  void SetMaxValue(double value);
  virtual double GetMinValue() const;
  void SetMinValue(double value);
  bool GetReadOnly() const;
  void SetReadOnly(bool value);
  virtual void RestoreDefaults();

  // The data source, which is borrowed and may be null.
  IcxEditDefaultValuesProvider* GetDefaultValuesProvider() const { return FProvider; }
  void SetDefaultValuesProvider(IcxEditDefaultValuesProvider* provider);
  virtual void DefaultValuesProviderDestroyed() { FProvider = nullptr; }
  virtual TcxEditDataFormatOptions GetDataFormatOptions() const { return {}; }
  virtual bool IsDisplayFormatDefault(bool editFocused) const { return false; }
  virtual bool UsesDataDisplayFormat(bool editFocused) const;
  bool IsDataDisplayFormatUsedForEditing() const;
  bool CanModify() const;

  // Changes. Those between BeginUpdate and the outermost EndUpdate are reported as one, or not at
  // all; those under LockUpdate are never reported.
  virtual void Changed();
  void BeginUpdate();
  void EndUpdate(bool invalidate = true);
  void LockUpdate(bool lock) { FChangesLocked = lock; }
  bool IsUpdateLocked() const { return FChangesLocked || FUpdateCount > 0; }
  // True while OnPropertiesChanged runs.
  bool IsChanging() const { return FChangeDepth > 0; }

  // Values.
  virtual Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const;
  // Without `fullText` a long text may be cut.
  virtual std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const {
    return {};
  }
  // Whether the two are shown alike.
  virtual bool AreEditValuesEqual(const Variant& a, const Variant& b) const;
  virtual bool IsValueSupported(const Variant& editValue) const { return true; }
  virtual bool CanValidate() const { return false; }
  virtual void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                                    TcxCustomEdit* edit);
  virtual std::wstring GetValidationErrorText(const TcxCustomEdit* edit) const;

  // How the editor control is to behave.
  virtual bool AcceptsTabKey() const { return false; }
  virtual bool CanRestoreEditValue() const { return false; }
  virtual bool ComparesEditValueOnSet() const { return false; }
  virtual bool HandlesActivationChar(wchar_t ch) const { return false; }
  virtual bool IsConversionFocusDependent() const { return true; }
  // True when a change of the content raises only OnChange, and OnEditValueChanged waits until the
  // edit value is set.
  virtual bool SeparatesChangeEvents() const { return false; }

  // Cells.
  virtual TcxEditOperations GetSupportedOperations() const;
  virtual TcxEditSpecialFeatures GetSpecialFeatures() const { return {}; }
  virtual Owned<TcxCustomEditViewData> CreateViewData(TcxCustomEditStyle* style, bool isInplace,
                                                      bool previewMode = false);
  TSize GetEditSize(TcxCanvas& canvas, TcxCustomEditStyle* style, bool isInplace,
                    const Variant& editValue, const TcxEditSizeProperties& limits = {});

  // Copies.
  virtual Owned<TcxCustomEditProperties> CreateSameClassInstance() const;
  // Hands on what an editor has gathered while in use.
  virtual void CopyRuntimeDataTo(TcxCustomEditProperties* properties) const {}

  // TPersistent
  void Assign(const TPersistent* source) override;

  TcxEditButtonClickEvent OnButtonClick;
  TNotifyEvent OnChange;
  TcxEditClosePopupEvent OnClosePopup;
  TNotifyEvent OnEditValueChanged;
  TcxEditValidateEvent OnValidate;
  // Belongs to the owner.
  TNotifyEvent OnPropertiesChanged;

 protected:
  // Stores another value and reports it.
  template <class Field, class Value>
  void Change(Field& field, Value value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  virtual void AlignmentChanged(TObject* sender);
  virtual void ButtonsChanged(TObject* sender) { Changed(); }
  virtual bool DefaultUseLeftAlignmentOnEditing() const { return true; }
  virtual TAlignment GetDefaultHorzAlignment() const;

  // FreeNotification hears of the end of each component that the notificator watches.
  TcxFreeNotificator& GetFreeNotificator() const { return *FFreeNotificator; }
  virtual void FreeNotification(TComponent* component) {}

  // Runs the editor's OnValidate handlers. True when they report an error and have changed the
  // text.
  bool DoValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                              TcxCustomEdit* edit);

  bool IsAlignmentStored() const;
  bool IsMaxValueStored() const { return FAssignedValues->GetMaxValue(); }
  bool IsMinValueStored() const { return FAssignedValues->GetMinValue(); }
  bool IsReadOnlyStored() const { return FAssignedValues->GetReadOnly(); }

 private:
  static void Publish(PropertyTable<Self>& table);

  template <class T>
  void SetAssigned(bool& assigned, T& field, T value);
  bool IsUseLeftAlignmentOnEditingStored() const;
  bool IsProviderFormatDefined() const;

  Owned<TcxEditAlignment> FAlignment;
  Owned<TcxEditAlignment> FStoredAlignment;
  Owned<TcxCustomEditPropertiesValues> FAssignedValues;
  Owned<TcxEditButtons> FButtons;
  Owned<TcxFreeNotificator> FFreeNotificator;
  IcxEditDefaultValuesProvider* FProvider = nullptr;
  const TComponent* FOwnerComponent = nullptr;
  double FMaxValue = 0;
  double FMinValue = 0;
  TcxEditButtonsViewStyle FButtonsViewStyle = bvsNormal;
  TShortCut FClearKey = scNone;
  TShortCut FClickKey = kDefaultClickKey;
  bool FAutoSelect = true;
  bool FBeepOnError = false;
  bool FImmediatePost = false;
  bool FReadOnly = false;
  bool FTransparent = false;
  bool FUseLeftAlignmentOnEditing = true;
  bool FUseMouseWheel = true;
  bool FValidateOnEnter = false;

  int FUpdateCount = 0;
  int FChangeDepth = 0;
  bool FChangesLocked = false;
  bool FChangedWhileLocked = false;
};

using TcxCustomEditPropertiesClass = ClassRef<TcxCustomEditProperties>;

// Makes all properties that use the provider drop it.
void DropDefaultValuesProvider(const TObject* provider);

// The kinds of editor that a column can choose from.
TcxRegisteredClasses& GetEditPropertiesRegistry();

}  // namespace trovana::ui

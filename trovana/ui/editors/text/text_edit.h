#pragma once

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/text/inner_edit_bridge.h"
#include "trovana/ui/editors/text/lookup_data.h"
#include "trovana/ui/editors/text/text_view_data.h"

namespace trovana::ui {

struct TcxSpellCheckerAutoCorrection;

enum class TcxLookupNavigation { kKeys, kMouseWheel };

// A selection in a text, from Start up to End.
struct TcxTextSelection {
  int Start = 0;
  int End = 0;

  bool operator==(const TcxTextSelection&) const = default;
};

// What a text would become, and where the caret would stand in it.
struct TcxTextChange {
  std::wstring Text;
  int Caret = 0;
};

// The base of every editor that is typed into. What is typed stays in the inner edit until it has
// been validated, and only then becomes the edit value.
//
// BeepOnEnter, Text and TextHint are offered; see also ExposeTextEditBasics.
class TcxCustomTextEdit : public TcxCustomEdit, public IcxFormatObserver {
  TROVANA_CLASS(TcxCustomTextEdit, TcxCustomEdit)

 public:
  void Destroy() override;

  TcxCustomTextEditProperties* GetProperties() const {
    return static_cast<TcxCustomTextEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomTextEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomTextEditProperties*>(Inherited::GetActiveProperties());
  }
  TcxCustomTextEditViewInfo* GetViewInfo() const {
    return static_cast<TcxCustomTextEditViewInfo*>(Inherited::GetViewInfo());
  }
  // Null only while the editor is made or freed.
  IcxInnerTextEdit* GetInnerTextEdit() const {
    return static_cast<IcxInnerTextEdit*>(GetInnerEdit());
  }

  // The text. GetText is what WM_GETTEXT answers; SetText goes to SetDisplayTextByMessage.
  virtual std::wstring GetText() const { return GetDisplayValue(); }
  // Sets the text as the user would, if editing is allowed.
  virtual void SetEditingText(std::wstring_view text);
  std::wstring GetTextHint() const;
  void SetTextHint(std::wstring_view value);

  // The selection. A text that is not typed into has none.
  int GetSelStart() const;
  void SetSelStart(int value);
  int GetSelLength() const;
  void SetSelLength(int value);
  TcxTextSelection GetSelection() const;
  void SetSelection(int start, int length);
  std::wstring GetSelText() const;
  // Replaces the selection, if the resulting text is acceptable.
  virtual void SetTextAsTyped(std::wstring_view text);
  virtual void ClearSelection();
  // At which end of the selection the caret stands; needs the focus.
  int GetCaretCharIndex() const;

  // Lookup items. The lookup data is null when the properties have no class for it.
  IcxTextEditLookupData* GetILookupData() const { return FLookupData.get(); }
  TcxCustomTextEditLookupData* GetLookupData() const { return FLookupData.get(); }
  virtual int GetItemIndex() const;
  virtual void SetItemIndex(int value);
  // The object of the current item.
  virtual TObject* GetLookupItemObject() const;
  // Whether the typed text has been completed, and the added tail is selected.
  bool IsCompletionShown() const { return FCompletionShown; }
  void SetCompletionShown(bool value);
  virtual void ResetCompletion();
  // While the guard lasts the lookup data need not follow the text, for it is the one changing it.
  ScopedValue<bool> GuardTextChange() { return {FTextChangeGuarded, true, this}; }
  bool IsTextChangeGuarded() const { return FTextChangeGuarded; }

  // For the inner edit: whether it is to drop this Enter or Esc, and that it has undone a change.
  bool SwallowsDialogChar(wchar_t ch);
  virtual void UndoPerformed() {}
  // For the inner edit: whether the text now set on its window is the editor's own. One that other
  // code has set there, another program for instance, is taken as the user's input and becomes the
  // value; `changed` says that the window reported it as a change, which is then handled as a
  // typed one's is. The answer is false when the editor refused the text.
  bool IsSettingInnerText() const { return FSettingInnerText; }
  bool TakeTextSetOnInnerEdit(bool changed);

  virtual bool CanCheckSpelling() const;

  // IcxFormatObserver
  void FormatSettingsChanged() final { FormatChanged(); }

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  std::optional<int> GetBaseline() const override { return GetViewInfo()->GetBaselineOffset(); }
  std::wstring GetDisplayValue() const override;
  void SetInnerEditDisplayValue(const Variant& value) override;
  void SynchronizeDisplayValue() override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override {
    return displayValue;
  }
  void ChangeHandler(TObject* sender) override;
  void CopyToClipboard() override;
  void CutToClipboard() override;
  void PasteFromClipboard() override;
  void SelectAll() override;
  bool UsesInnerEditBounds() const override;
  bool IsChildWindow(HWND window) const override;
  bool IsValidChar(wchar_t ch) const override;
  void Activate(Owned<TcxCustomEditData>& editData) override;

  // TcxContainer
  bool HandleInnerControlMessage(TMessage& message) override;

  // TWinControl
  void DoEnter() override;

  // TControl
  void Dispatch(TMessage& message) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;

  // TComponent
  void Loaded() override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;

  // When off, an Enter that nobody takes is swallowed silently.
  bool BeepOnEnter = true;

 protected:
  // The flow of the text. Both setters answer whether the text was acceptable.
  virtual bool SetDisplayText(std::wstring_view text);
  virtual bool SetDisplayTextByMessage(std::wstring_view text) { return SetDisplayText(text); }
  // The text with the selection replaced; nothing when that is not allowed.
  virtual std::optional<TcxTextChange> PrepareTextChange(std::wstring_view inserted);
  // Brings the text into line with changed properties.
  virtual void RevalidateText();
  virtual bool IsStandaloneOnData() const { return !IsInplace() && !IsBoundToDataStore(); }
  virtual void FormatChanged();
  virtual void CheckValueRange();
  virtual void DoValueRangeCheck() {}
  virtual void InnerSelectionChanged(TObject* sender) {}
  // True while the text is being rebuilt from the edit value.
  bool IsUpdatingFromValue() const { return FUpdatingFromValue; }

  // Lookup items.
  virtual bool IsLookupNavigationAllowed(TcxLookupNavigation kind) const { return false; }
  bool IsIncrementalSearchActive() const;
  bool IsNavigating() const { return FNavigating; }
  // Steps through the items as the user does: a new item is a click, and may be posted at once.
  void NavigateLookup(TcxLookupDirection direction, bool cycle);
  virtual void HandleSelectItem(TObject* sender);
  virtual void DoNewLookupDisplayText(const std::wstring& text);
  virtual Variant ItemIndexToLookupKey(int index) const { return index; }
  virtual int LookupKeyToItemIndex(const Variant& key) const { return key.ToInteger(); }
  virtual Variant LookupKeyToEditValue(const Variant& key);
  // While frozen, whether a completion is shown does not change.
  ScopedValue<bool> FreezeCompletion() { return {FCompletionFrozen, true, this}; }
  // Has the character of the Enter or Esc that has just closed a popup swallowed.
  void SetPopupClosedByKey(bool value) { FPopupClosedByKey = value; }

  // The inner edit.
  virtual int GetInnerEditHeight() const;
  virtual void UpdateInnerEditAppearance();
  // True when the message is to go no further.
  virtual bool HandleInnerEditMessage(TMessage& message);

  // What the spell checker is told, if there is one and CanCheckSpelling.
  virtual void CheckSpelling();
  virtual void SpellCheckerLayoutChanged();
  virtual void SpellCheckerSelectionChanged();
  virtual void SpellCheckerTextChanged();

  // TcxCustomEdit
  void Initialize() override;
  ClassRef<TWinControl> GetInnerEditClass() const override;
  Variant GetValueForValidation() override { return GetText(); }
  void InternalSetDisplayValue(const Variant& value) override;
  void SetInternalDisplayValue(const Variant& value) override;
  void SynchronizeEditValue() override;
  void RefreshAfterValidation() override;
  bool CanStartEditing() const override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  void DoEditKeyPress(wchar_t& key) override;
  bool IsEditorKey(WORD key, TShiftState shift) const override;
  bool IsValueChangingChar(wchar_t ch) const override;
  bool HandlesNavigationKeys() const override { return true; }
  void AdjustInnerEditPosition() override;
  // Whether the key is the properties' ClearKey or ClickKey.
  bool IsEditorShortCut(WORD key, TShiftState shift) const;
  // Gives the key to the editor's host, and takes it.
  void PassKeyToHost(WORD& key, TShiftState shift);

  // TcxContainer
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;
  std::optional<TRect> CalculateInnerControlBounds(const TRect& clientRect,
                                                   const TControl* control) const override;

 private:
  // The inner edit as the spell checker last heard of it.
  struct SpellCheckerView {
    int FirstVisibleChar = 0;
    TcxTextSelection Selection;
  };

  static void Publish(PropertyTable<Self>& table);

  TcxTextInputMode InputMode() const { return GetActiveProperties()->GetInputMode(); }
  bool HasSelection() const;
  Variant ValueToShow() const;
  void RegroupDigits();
  void ApplyPropertiesToInnerEdit();
  void UpdateListHighlight();

  bool CanNavigate(TcxLookupNavigation kind) const;
  void HandleCaretKey(WORD& key, TShiftState shift);
  void HandleNavigationKey(WORD& key, TShiftState shift);
  void CompleteBackspace(wchar_t& key);
  void CompleteTypedChar(wchar_t& key);
  bool LocateCandidate(const std::wstring& candidate);
  void PerformInnerClipboardOperation(UINT msg, std::wstring_view inserted);

  void AnswerText(TMessage& message) const;
  void HandleSetText(TMessage& message);
  void ReportCaretToSpellChecker();
  void AutoCorrect(const TcxSpellCheckerAutoCorrection& correction);

  Owned<TcxCustomTextEditLookupData> FLookupData;
  // Answers WM_GETTEXT once the editor is being freed.
  std::optional<std::wstring> FSavedText;
  SpellCheckerView FSpellCheckerView;
  bool FCompletionFrozen = false;
  bool FCompletionShown = false;
  bool FNavigating = false;
  bool FPopupClosedByKey = false;
  bool FPositioning = false;
  bool FSettingText = false;
  // While the editor's own text goes into the inner edit's window.
  bool FSettingInnerText = false;
  bool FTextChangeGuarded = false;
  bool FUpdatingFromValue = false;
};

// Publishes what the editors for one line of text have in common, Properties and Text among it.
void ExposeTextEditBasics(PropertyTable<TcxCustomTextEdit>& table);

// An editor for one line of text.
class TcxTextEdit : public TcxCustomTextEdit {
  TROVANA_CLASS(TcxTextEdit, TcxCustomTextEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui

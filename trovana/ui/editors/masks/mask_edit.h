#pragma once

#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

// A text editor that leaves its keys and its text to the mode of its mask, while it has a mask.
class TcxCustomMaskEdit : public TcxCustomTextEdit {
  TROVANA_CLASS(TcxCustomMaskEdit, TcxCustomTextEdit)

 public:
  void Destroy() override;

  TcxCustomMaskEditProperties* GetProperties() const {
    return static_cast<TcxCustomMaskEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomMaskEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomMaskEditProperties*>(Inherited::GetActiveProperties());
  }
  // Replaced when the kind of the mask changes.
  TcxMaskEditCustomMode* GetMode() const { return FMode.get(); }
  // Whether the mode has a mask to work by.
  bool IsMasked() const;
  // The value while nothing has been typed.
  std::wstring GetEmptyString() const;

  // For the mode.
  // May change the character, or refuse it. Positions count from 1.
  virtual bool IsCharAllowed(wchar_t& character, int position) { return true; }
  bool IsShiftHeld() const { return FShiftHeld; }
  // These two bypass the mode.
  void SelectSilently(int start, int length);
  void SendInnerKey(WORD key);
  void SendInnerChar(wchar_t character);
  // Changes the text as typing does, in one step.
  void ShowTypedText(std::wstring_view text, int caret);

  // TcxCustomTextEdit
  std::wstring GetText() const override;
  void SetTextAsTyped(std::wstring_view text) override;
  void ClearSelection() override;
  void UndoPerformed() override;
  bool CanCheckSpelling() const override { return !IsMasked() && Inherited::CanCheckSpelling(); }

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  void SynchronizeDisplayValue() override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  void CutToClipboard() override;
  void PasteFromClipboard() override;

  // TWinControl
  void DoEnter() override;

  // TControl
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

  // TComponent
  void Loaded() override;

 protected:
  virtual bool CanSyncModeText() const { return true; }
  // Shows the text through the mask anew.
  virtual void ReapplyDisplayValue();

  // TcxCustomTextEdit
  bool SetDisplayTextByMessage(std::wstring_view text) override;
  void InnerSelectionChanged(TObject* sender) override;

  // TcxCustomEdit
  void Initialize() override;
  void InternalSetDisplayValue(const Variant& value) override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  void DoEditKeyPress(wchar_t& key) override;

 private:
  void UpdateMode();
  void UpdateModeCharCase();
  void SyncModeText();
  void DeleteSelection(bool copy);
  void HandleMaskKey(WORD& key, TShiftState shift);
  void HandleArrowKey(WORD& key, TShiftState shift);

  Owned<TcxMaskEditCustomMode> FMode;
  bool FShiftHeld = false;
  bool FSelectingSilently = false;
};

// An editor for text of a prescribed form.
class TcxMaskEdit : public TcxCustomMaskEdit {
  TROVANA_CLASS(TcxMaskEdit, TcxCustomMaskEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui

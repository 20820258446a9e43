#pragma once

#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

TROVANA_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);

// A box in which a line of text is typed.
class TCustomEdit : public TBorderedControl {
  TROVANA_CLASS(TCustomEdit, TBorderedControl)

 public:
  void Create(TComponent* owner) override;

  // The selection. Setting the start leaves a caret with nothing selected.
  int GetSelStart() const { return GetSelection().Start; }
  void SetSelStart(int value) { Select(value, value); }
  int GetSelLength() const;
  void SetSelLength(int value);
  virtual std::wstring GetSelText() const;
  void SetSelText(std::wstring_view value);
  void Select(int start, int end);
  void SelectAll();
  void ClearSelection() { SetSelText({}); }

  virtual void Clear() { SetText({}); }
  void CopyToClipboard() { Send(WM_COPY); }
  void CutToClipboard() { Send(WM_CUT); }
  void PasteFromClipboard() { Send(WM_PASTE); }
  bool CanUndo() const { return HandleAllocated() && Send(EM_CANUNDO); }
  void Undo() { Tell(EM_UNDO); }
  void ClearUndo() { Tell(EM_EMPTYUNDOBUFFER); }
  // Whether the user has changed the text since it was set.
  bool GetModified() const;
  void SetModified(bool value);

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { SetAndRecreate(FAlignment, value); }
  // Whether the whole text is selected when the keyboard brings the focus.
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  TEditCharCase GetCharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value) { SetAndRecreate(FCharCase, value); }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { SetAndRecreate(FHideSelection, value); }
  // 0 is no limit.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  bool GetOEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool value) { SetAndRecreate(FOEMConvert, value); }
  wchar_t GetPasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(wchar_t value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  // Shown in grey while there is no text.
  const std::wstring& GetTextHint() const { return FTextHint; }
  void SetTextHint(std::wstring_view value);

  // TControl. With AutoSize a bordered box takes the height that suits each new font.
  void SetAutoSize(bool value) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change() { OnChange(this); }
  virtual const wchar_t* GetSystemClassName() const;
  virtual bool IsMultiLine() const { return false; }
  virtual void ApplyMaxLength() { Tell(EM_LIMITTEXT, FMaxLength); }

  // Publishes what the single-line and the multi-line boxes share.
  static void PublishEditProperties(PropertyTable<Self>& table);

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override { return true; }

 private:
  struct TSelection {
    int Start = 0;
    int End = 0;
  };

  TSelection GetSelection() const;
  void FitHeightToFont();

  std::wstring FTextHint;
  TSelection FSavedSelection;
  int FMaxLength = 0;
  TAlignment FAlignment = taLeftJustify;
  TEditCharCase FCharCase = ecNormal;
  wchar_t FPasswordChar = 0;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  bool FOEMConvert = false;
  bool FReadOnly = false;
  bool FSavedModified = false;
  bool FCreatingWindow = false;
};

// An edit box with its properties published.
class TEdit : public TCustomEdit {
  TROVANA_CLASS(TEdit, TCustomEdit)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana

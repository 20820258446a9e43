// How a text editor reaches the system's edit control inside it.
#pragma once

#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors/edit/inner_edit.h"
#include "trovana/ui/editors/text/text_input_mode.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomTextEdit;

// The inner edit of a text editor.
class IcxInnerTextEdit : public IcxCustomInnerEdit {
 public:
  virtual int GetSelStart() const = 0;
  virtual void SetSelStart(int value) = 0;
  virtual int GetSelLength() const = 0;
  virtual void SetSelLength(int value) = 0;
  virtual std::wstring GetSelText() const = 0;
  virtual void SetSelText(std::wstring_view value) = 0;
  virtual void SelectAll() = 0;
  virtual void ClearSelection() = 0;
  virtual void CopyToClipboard() = 0;
  virtual void SetOnSelChange(const TNotifyEvent& handler) = 0;
  virtual int GetFirstVisibleCharIndex() const = 0;

  // Whether the editor has taken the last key for itself.
  virtual bool GetKeyHandled() const = 0;
  virtual void SetKeyHandled(bool value) = 0;

  virtual TAlignment GetAlignment() const = 0;
  virtual void SetAlignment(TAlignment value) = 0;
  virtual void SetAutoSelect(bool value) = 0;
  virtual void SetCharCase(TEditCharCase value) = 0;
  virtual void SetEcho(TcxEditEchoMode mode, wchar_t passwordChar) = 0;
  virtual void SetHideSelection(bool value) = 0;
  virtual void SetImeMode(TImeMode value) = 0;
  virtual void SetImeName(std::wstring_view value) = 0;
  virtual void SetMaxLength(int value) = 0;
  virtual void SetOEMConvert(bool value) = 0;
  virtual std::wstring GetTextHint() const = 0;
  virtual void SetTextHint(std::wstring_view value) = 0;

 protected:
  ~IcxInnerTextEdit() = default;
};

// Answers IcxInnerTextEdit for any edit control, of one line or of many, whose owner is the editor.
class TcxInnerEditBridge : public TcxInterfacedPersistent, public IcxInnerTextEdit {
  TROVANA_CLASS(TcxInnerEditBridge, TcxInterfacedPersistent)

 public:
  // The owner is the edit control.
  void Create(TPersistent* owner) override;

  TcxCustomTextEdit* GetEditor() const;
  // For the edit control, which keeps its bounds while they are locked and reports each EM_SETSEL.
  bool IsBoundsLocked() const { return FBoundsLockCount > 0; }
  void SelectionChanged() { FOnSelChange(FControl); }

  // IcxContainerInnerControl
  TWinControl* GetHostedControl() override { return FControl; }
  TcxContainer* GetContainer() const override;

  // IcxCustomInnerEdit
  LRESULT CallDefWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  Variant GetEditValue() const override { return FControl->GetText(); }
  void SetEditValue(const Variant& value) override { FControl->SetText(value.ToString()); }
  TNotifyEvent GetOnChange() const override { return FControl->OnChange; }
  void SetOnChange(const TNotifyEvent& handler) override { FControl->OnChange = handler; }
  bool GetReadOnly() const override { return FControl->GetReadOnly(); }
  void SetReadOnly(bool value) override { FControl->SetReadOnly(value); }
  void SetParent(TWinControl* parent) override { FControl->SetParent(parent); }
  void LockBounds(bool lock) override;
  void FocusKeepingSelection() override;

  // IcxInnerTextEdit
  int GetSelStart() const override { return FControl->GetSelStart(); }
  void SetSelStart(int value) override { FControl->SetSelStart(value); }
  int GetSelLength() const override { return FControl->GetSelLength(); }
  void SetSelLength(int value) override { FControl->SetSelLength(value); }
  std::wstring GetSelText() const override { return FControl->GetSelText(); }
  void SetSelText(std::wstring_view value) override { FControl->SetSelText(value); }
  void SelectAll() override { FControl->SelectAll(); }
  void ClearSelection() override { FControl->ClearSelection(); }
  void CopyToClipboard() override { CallDefWndProc(WM_COPY, 0, 0); }
  void SetOnSelChange(const TNotifyEvent& handler) override { FOnSelChange = handler; }
  int GetFirstVisibleCharIndex() const override { return LOWORD(FControl->Send(EM_CHARFROMPOS)); }
  bool GetKeyHandled() const override { return FKeyHandled; }
  void SetKeyHandled(bool value) override { FKeyHandled = value; }
  TAlignment GetAlignment() const override { return FControl->GetAlignment(); }
  void SetAlignment(TAlignment value) override { FControl->SetAlignment(value); }
  void SetAutoSelect(bool value) override { FControl->SetAutoSelect(value); }
  void SetCharCase(TEditCharCase value) override { FControl->SetCharCase(value); }
  void SetEcho(TcxEditEchoMode mode, wchar_t passwordChar) override {}
  void SetHideSelection(bool value) override { FControl->SetHideSelection(value); }
  void SetImeMode(TImeMode value) override { FControl->SetImeMode(value); }
  void SetImeName(std::wstring_view value) override { FControl->SetImeName(value); }
  void SetMaxLength(int value) override { FControl->SetMaxLength(value); }
  void SetOEMConvert(bool value) override { FControl->SetOEMConvert(value); }
  std::wstring GetTextHint() const override { return FControl->GetTextHint(); }
  void SetTextHint(std::wstring_view value) override { FControl->SetTextHint(value); }

 protected:
  TCustomEdit& Control() const { return *FControl; }

 private:
  TCustomEdit* FControl = nullptr;
  TNotifyEvent FOnSelChange;
  int FBoundsLockCount = 0;
  bool FKeyHandled = false;
};

// What an inner edit was like before a key, to tell afterwards whether the key did anything.
struct TcxCustomInnerTextEditPrevState {
  int SelStart = 0;
  int SelLength = 0;
  std::optional<std::wstring> Text;
};

TcxCustomInnerTextEditPrevState SaveTextEditState(IcxInnerTextEdit& innerEdit, bool saveText);
bool IsTextEditStateChanged(IcxInnerTextEdit& innerEdit,
                            const TcxCustomInnerTextEditPrevState& state);

}  // namespace trovana::ui

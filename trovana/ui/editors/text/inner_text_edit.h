#pragma once

#include "trovana/ui/editors/text/inner_edit_bridge.h"

namespace trovana::ui {

class TcxTimer;

// The bridge to a single-line inner edit, which can hide a password and turns left to be edited.
class TcxCustomInnerTextEditHelper : public TcxInnerEditBridge {
  TROVANA_CLASS(TcxCustomInnerTextEditHelper, TcxInnerEditBridge)

 public:
  // True while the window is being replaced by one of another alignment.
  bool IsAlignmentLocked() const { return FAlignmentLocked; }
  // Between the two a new selection is held back, so as not to disturb the input method.
  void BeginImeChar();
  void EndImeChar();

  // IcxInnerTextEdit
  int GetSelStart() const override;
  void SetSelStart(int value) override;
  int GetSelLength() const override;
  void SetSelLength(int value) override;
  void SetAlignment(TAlignment value) override;
  void SetEcho(TcxEditEchoMode mode, wchar_t passwordChar) override;

 private:
  struct Selection {
    int Start = 0;
    int Length = 0;
  };

  std::optional<Selection> FHeldSelection;
  bool FTypingImeChar = false;
  bool FAlignmentLocked = false;
};

// The system's edit control inside a text editor. Its owner is the editor, which gets nearly all of
// its input first and performs its clipboard operations.
class TcxCustomInnerTextEdit : public TCustomEdit,
                               public IcxContainerInnerControl,
                               public IcxInnerEditSource {
  TROVANA_CLASS(TcxCustomInnerTextEdit, TCustomEdit)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomTextEdit* GetEditor() const { return FEditor; }

  // IcxContainerInnerControl
  TWinControl* GetHostedControl() override { return this; }
  TcxContainer* GetContainer() const override;

  // IcxInnerEditSource
  IcxCustomInnerEdit* GetInnerEdit() const override { return FHelper.get(); }

  // TWinControl
  bool CanFocus() const override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TControl
  void SetBounds(int left, int top, int width, int height) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override { return false; }
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

  // TComponent
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;

 protected:
  virtual void UpdateAlignmentOnFocus();
  virtual void SetMargins();
  // Whether a key that moved and changed nothing goes on to the editor's host.
  virtual bool PassesUnusedKey(WORD key) const { return true; }

  // TCustomEdit
  void Change() override;

  // TWinControl
  void CreateHandle() override;
  void CreateWindowHandle(const TCreateParams& params) override;

 private:
  // Whether the editor is whole: neither half made nor being freed.
  bool IsServing() const;
  bool InterceptLeftButton(TMessage& message);
  void RestartClickTimer();
  void HandleKeyDown(TMessage& message);
  void HandleChar(TMessage& message);
  void HandleGetDlgCode(TMessage& message);
  void HandleFocusMessage(TMessage& message);
  void HandleClipboardMessage(TMessage& message);
  void HandleSetText(TMessage& message);

  TcxCustomTextEdit* FEditor = nullptr;
  Owned<TcxCustomInnerTextEditHelper> FHelper;
  // Runs for the time of a double click whose first click has replaced the window.
  Owned<TcxTimer> FClickTimer;
  bool FCreating = true;
  // While a text set from outside the editor goes into the window, or gives way again, the window's
  // report of the change is held back.
  bool FHoldingChange = false;
  bool FChangeHeld = false;
};

}  // namespace trovana::ui

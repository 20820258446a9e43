#pragma once

#include "trovana/platform/standard/lists/list_control.h"

namespace trovana {

TROVANA_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
             csOwnerDrawVariable);

// A box that shows one line of a list that drops down, or in two of its styles any typed text.
class TCustomComboBox : public TCustomListControl {
  TROVANA_CLASS(TCustomComboBox, TCustomListControl)

 public:
  static constexpr int kDefaultDropDownCount = 8;

  void Create(TComponent* owner) override;

  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle value) { SetAndRecreate(FStyle, value); }
  bool HasEditBox() const { return FStyle == csDropDown || FStyle == csSimple; }
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value) { SetAndRecreate(FDropDownCount, std::max(value, 1)); }
  bool GetDroppedDown() const { return HandleAllocated() && Send(CB_GETDROPPEDSTATE); }
  void SetDroppedDown(bool value) { Send(CB_SHOWDROPDOWN, value); }
  // 0 is no limit.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);

  // TCustomListControl
  void SetItemIndex(int value) override;

  // TWinControl
  bool Focused() const override;
  void Dispatch(TMessage& message) override;

  // The user has changed the text, by typing or by choosing a line.
  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  virtual void Change() { OnChange(this); }

  // TCustomListControl
  Owned<TWindowItems> CreateItems() override;
  bool IsOwnerDrawn() const override { return FStyle >= csOwnerDrawFixed; }

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;

 private:
  void HandleCommand(WORD code);
  void ShowCurrentLine();
  void HookEditBox();
  void EditWndProc(TMessage& message);
  bool TakesEditMessage(TMessage& message);

  TWindowProcThunk FEditThunk;
  HWND FEditBox = nullptr;
  WNDPROC FDefEditProc = nullptr;
  DWORD FSavedSelection = 0;
  int FDropDownCount = kDefaultDropDownCount;
  int FMaxLength = 0;
  TComboBoxStyle FStyle = csDropDown;
};

// A combo box with its properties published.
class TComboBox : public TCustomComboBox {
  TROVANA_CLASS(TComboBox, TCustomComboBox)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
